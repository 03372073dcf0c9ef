/*
 * Drives the past-orders page through its widgets and checks what reaches the test server and what
 * comes back to the grid, message boxes, log and saved file. Tests log in, build the page and
 * click a button; the click sends the request, either to the server's own orders or to a reply
 * scripted beforehand. One group replaces the server with a peer that floods the client, and
 * measures the peak memory of the search. Replies, faults and dialog answers must be set before
 * the click that uses them.
 */
#include "BoardTest.h"
#include "core/uTcpClient.h"
#include "core/ugnl.h"
#include "orderboard/past/ORD_OLDU.h"
#include "support/FloodPeer.h"

#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QMenu>

#include <iostream>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The inherited constructors let a derived fixture start the session with other store, rider and
// order counts.
class PastOrdersTest : public SessionTest {
protected:
    using SessionTest::SessionTest;

    void open(const QString& user)
    {
        logIn(user);
        reopen();
    }

    // Builds a new page without logging in again, so a test can change USER_INFO in between.
    void reopen()
    {
        page = std::make_unique<TFRM_ORD_OLD>();
        page->resize(1130, 680);
        page->show();
    }

    void search(const QList<QStringList>& rows)
    {
        server.script(OrdersId, {.rows1 = rows});
        click(*page, "CBT_SEARCH");
    }

    GridDriver grid() const { return {*page, "CTV_MAIN"}; }
    QStringList numbers() const { return grid().texts("CTV_MAIN_ORD_NO"); }
    // Empty parameters show as adjacent bars, so one text can check a run of neighbouring
    // parameters.
    QString sent() { return server.lastRequest(OrdersId).params.join(u'|'); }

    // As a member of the derived fixture, the page is destroyed before the SessionTest members.
    std::unique_ptr<TFRM_ORD_OLD> page;
};

TEST_F(PastOrdersTest, AWeekIsSearchedFilteredAndExported)
{
    open("head");
    trigger(*page, "최근일주일");
    // 22 February to 1 March is seven days back, so eight dates with both ends counted.
    EXPECT_THAT(sent(), HasText("||2|20260222|20260301|N"));
    const int all = grid().rowCount();
    saveScreenshot(*page, "past-orders");

    // Clicked first so that the status chosen next is the only one left showing.
    click(*page, "CBT_ST_ALL");
    click(*page, "CBT_ST_END");
    EXPECT_LT(grid().rowCount(), all);
    // Each also passes on an empty list, hence the second condition.
    EXPECT_THAT(grid().texts("CTV_MAIN_STATUS_CD"), testing::AllOf(testing::Each("완료"), testing::Not(IsEmpty())));
    EXPECT_EQ(child<QLabel>(*page, "CLB_TOTAL_CNT")->text().toInt(), grid().rowCount());

    // The file goes to this answered path; the name made from the dates is only the proposal.
    dialogs.answer(installation.path("week.xlsx"));
    click(*page, "btnOrdOldExcelSave");
    EXPECT_THAT(dialogs.takeProposedNames(), ElementsAre("20260222_20260301내역.xlsx"));
    EXPECT_TRUE(QFile::exists(installation.path("week.xlsx")));
}

TEST_F(PastOrdersTest, RowsAreWrittenAndSummedInTheirOwnWay)
{
    open("branch");
    search({orderRow(1, {{5, "4001"},
                         {10, "2026-03-02 12:40:00"},
                         {19, "3"},
                         {40, "1002"},
                         {49, "5"},
                         {51, later(0)},
                         {78, "05041234567"}}),
            {"too", "short"},
            orderRow(2, {{5, "2002"}, {47, "B0001"}}),
            orderRow(3, {{5, "4001"}, {71, "W00001"}})});
    // The two-field row is dropped and logged under its first field, and the rows after it are
    // still listed.
    EXPECT_THAT(numbers(), ElementsAre("1", "2", "3"));
    EXPECT_THAT(
        installation.log(),
        testing::Contains("CS01_01_V05 Exception Err Order No is too not shown: its row has 2 fields, not 100"));
    QStringList cells;
    for (const QString suffix : {"READY_TIME", "ADD_TIME", "CTH_WK_ARR_TIME", "ORG_PAY_TYPE", "CU_050_NUM"})
        cells << grid().text(0, "CTV_MAIN_" + suffix);
    EXPECT_THAT(cells, ElementsAre("12:20", "25분", "00:05", "출발지-카드", "05041234567"));
    EXPECT_EQ(grid().footer("CTV_MAIN_ADDR4"), "선결제(1):15,000 현금(1):15,000 현금(P)(0):0 카드(0):0");

    // Rows count from 0, so this is order 3, whose W00001 must appear in the request.
    grid().rightClick(2, "CTV_MAIN_STATUS_CD");
    trigger(*child<QMenu>(*page, "PPM_LIST"), "배송원배차제한");
    EXPECT_THAT(server.lastRequest("CS07_33_V01").params, ElementsAre("W00001", "S000004"));

    // Orders 1 and 3 have status 4001 and order 2 has 2002, so the first two buttons must leave
    // order 2 in.
    click(*page, "CBT_ORD_IN");
    click(*page, "CBT_CTH_WK_OUT");
    click(*page, "CBT_ST_ALL");
    click(*page, "CBT_ST_READY");
    EXPECT_THAT(numbers(), ElementsAre("2"));
}

TEST_F(PastOrdersTest, TheWaitingButtonKeepsBothWaitingStatuses)
{
    open("head");
    search({orderRow(1, {{5, "1002"}}), orderRow(2, {{5, "2001"}}), orderRow(3, {{5, "1007"}})});
    click(*page, "CBT_ST_ALL");
    click(*page, "CBT_ST_WAIT");
    EXPECT_THAT(numbers(), ElementsAre("1", "3"));
}

TEST_F(PastOrdersTest, AFailedOrOverlongSearchIsTold)
{
    open("head");
    search({orderRow(1)});
    // A lost request keeps the rows already listed, whereas the reply with code 0 below empties
    // the grid.
    server.fault(OrdersId, {.requestLost = true});
    click(*page, "CBT_SEARCH");
    EXPECT_THAT(numbers(), ElementsAre("1"));
    server.script(OrdersId, {.code = "0", .message = "점검 중"});
    click(*page, "CBT_SEARCH");
    EXPECT_THAT(numbers(), IsEmpty());

    // 28 January to 1 March is 32 days, over the 31 named in the message; the start date then
    // moves to 1 March.
    child<QDateEdit>(*page, "CDE_FROM")->setDate({2026, 1, 28});
    click(*page, "CBT_SEARCH");
    EXPECT_EQ(child<QDateEdit>(*page, "CDE_FROM")->date(), QDate(2026, 3, 1));
    EXPECT_THAT(boxes.take(), ElementsAre(HasText("인터넷 연결"), HasText("점검 중"), HasText("한달(31일)")));
}

namespace {

constexpr qint64 MiB = 1 << 20;

/// A packet of ten thousand past orders, as the server sends them, some 5.6 MiB.
QByteArray packetOfOrders()
{
    QByteArray rows;
    for (int number = 1; number <= 10'000; ++number) {
        // Rows go into the JSON unescaped, so no field may hold a quote or backslash.
        const QString address = "서울 강남구 역삼동 601-1 " + QString(120, u'가');
        rows += (number > 1 ? ",\"" : "\"") + (orderRow(number, {{13, address}}).join(u'│') + "│").toUtf8() + "\"";
    }
    return morePacketOf(R"({"OUT_CODE":"1","OUT_MSG":"","OUT_VAL":"","OUT_ROW1":[)" + rows + "]}");
}

/// A packet with nothing but a message as long as a packet of this request may be.
QByteArray packetOfMessage()
{
    // The JSON around the filler takes 29 of the 64 bytes, leaving 35 for what morePacketOf adds.
    return morePacketOf(R"({"OUT_CODE":"1","OUT_MSG":")" + QByteArray(16 * MiB - 64, 'x') + R"("})");
}

} // namespace

TEST_F(PastOrdersTest, ASearchAnsweredWithoutEndCostsLittleMoreThanTheLargestRealOneAndIsToldAsNoReply)
{
    open("head");
    search({orderRow(1)});
    // A real search of six days of the largest agency, 108,000 orders, costs some 270 MiB, and one of seven days 315.
    struct Case {
        const char* name;
        QByteArray packet;
        int days;
        double mostRiseMiB;
        // The end of the log line tells the two limits apart, since " bytes held" does not end
        // with " bytes".
        const char* logged;
    };
    const Case cases[] = {
        {"long messages", packetOfMessage(), 1, 80, " bytes"},
        {"orders again and again", packetOfOrders(), 1, 96, " bytes held"},
        {"orders again and again, for a week", packetOfOrders(), 7, 380, " bytes held"},
    };
    // The order now listed; each case leaves a new one, so the next case checks for its own
    // predecessor's row.
    int number = 1;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Both ends count: 1 day gives 1 March itself, 7 days give 23 February.
        child<QDateEdit>(*page, "CDE_FROM")->setDate(QDate(2026, 3, 1).addDays(1 - each.days));
        const FloodPeer hostile(FloodPeer::isWholeFrame, {{.filler = each.packet, .length = 1024 * MiB}});
        TCP_CLIENT->close();
        ASSERT_TRUE(ConnectServer(*TCP_CLIENT, "127.0.0.1", hostile.port()));

        // Created after the packets are built, so that their memory is not part of the rise.
        const PeakMemory memory;
        click(*page, "CBT_SEARCH");
        std::cout << "peak rise, a past-orders search of " << each.days << " days answered with " << each.name
                  << " without end: " << memory.riseMiB() << " MiB" << std::endl;

        EXPECT_LT(memory.riseMiB(), each.mostRiseMiB);
        EXPECT_THAT(boxes.take(), ElementsAre("인터넷 연결이 원활하지 정보 요청에 실패했습니다."));
        EXPECT_THAT(installation.log(), testing::Contains(testing::Truly([&](const QString& line) {
                        return line.startsWith("CS01_01_V05 Reply Too Large ") && line.endsWith(each.logged);
                    })));
        // The orders of the last search stay, and the next search is answered as ever.
        EXPECT_THAT(numbers(), ElementsAre(QString::number(number)));
        search({orderRow(++number)});
        EXPECT_THAT(numbers(), ElementsAre(QString::number(number)));
    }
}

namespace {

/// The agency of the board benchmark: 20,000 orders a day.
class LargestPastOrdersTest : public PastOrdersTest {
protected:
    LargestPastOrdersTest()
        : PastOrdersTest({.stores = 2126, .riders = 600, .orders = 20'000, .liveOrders = 2000})
    {
    }
};

} // namespace

TEST_F(LargestPastOrdersTest, AWeekOfTheLargestAgencyIsListedWhole)
{
    open("head");
    child<QDateEdit>(*page, "CDE_FROM")->setDate({2026, 2, 23});
    const PeakMemory memory;
    click(*page, "CBT_SEARCH");
    std::cout << "peak rise, a search of 7 days of the largest agency: " << memory.riseMiB() << " MiB" << std::endl;
    EXPECT_THAT(boxes.take(), IsEmpty());
    // Seven days of 18,000, which fits 20,000 orders a day less the 2,000 live ones.
    EXPECT_EQ(grid().rowCount(), 126'000);
}

TEST_F(PastOrdersTest, TheFirstBranchIsNotTakenForAll)
{
    logIn("head");
    for (const auto& [managesAll, office] : {std::pair{"Y", "head|7000|H0001|"}, {"N", "head|5|H0001|B0001|"}}) {
        // Set before the page is rebuilt, so that the new page starts with this value.
        USER_INFO.DVRY_MNG_YN = managesAll;
        reopen();
        click(*page, "CBT_SEARCH");
        EXPECT_THAT(sent(), HasText(office));
    }
}

} // namespace
