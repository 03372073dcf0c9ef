/*
 * Drives the same-day views of the order board against a scripted server and checks the requests
 * sent, the rows, the counters and the log. A test prepares a server command or a scripted reply,
 * calls poll(), and then reads the last request by its id. Menu actions need a right click on a
 * row first, since confirm() works on the menu this opens.
 */
#include "BoardTest.h"
#include "support/Rows.h"
#include "widgets/grid/GridFooter.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SameDayTest : public BoardTest {
protected:
    void SetUp() override { open("branch"); }

    GridDriver turnTo(const QString& tab, const QString& grid)
    {
        child<QTabWidget>(*board, "cxPageControl1")->setCurrentWidget(child(*board, tab));
        return {*board, grid};
    }

    QString count(const QString& group) const { return child<QLabel>(*board, "edSameDay" + group)->text(); }
    QMenu& menu() const { return *child<QMenu>(*board, "mnSameDay"); }

    // A failed assertion here leaves only this helper, not the test that called it. The answer is
    // queued before the item is triggered, so that it is ready when the question comes up.
    void confirm(const QString& item)
    {
        ASSERT_TRUE(menu().isVisible());
        menu().close();
        boxes.answer("예");
        trigger(menu(), item);
        poll();
    }

    static QStringList parcelRow(const QString& number, const QString& status, const QString& stamp)
    {
        // Cut to 86 fields, the row length that the log message in the last test gives for
        // CS01_32_V01.
        return orderRow(0, {{0, number}, {5, status}, {36, "B0001"}, {68, stamp}}).mid(0, 86);
    }
};

TEST_F(SameDayTest, BothViewsHaveAFooterRow)
{
    for (const auto& [tab, grid] : {std::pair{"tbA3SameDay", "grdA3View"}, std::pair{"tbHUBSameDay", "grdHUBView"}}) {
        // Qt counts a widget on a page that is not current as not visible, so the tab must be
        // turned before the footer is checked.
        turnTo(tab, grid);
        const auto* footer = child<GridView>(*board, grid)->findChild<GridFooter*>();
        ASSERT_NE(footer, nullptr);
        EXPECT_TRUE(footer->isVisible()) << grid;
        EXPECT_GT(footer->height(), 0) << grid;
    }
}

TEST_F(SameDayTest, AParcelMovesThroughItsLegs)
{
    const QString parcel = server.command("addParcel").toString();
    poll();
    EXPECT_EQ(server.lastRequest("CS01_32_V01").val, "branch│5│H0001│B0001│3││1│││");
    EXPECT_EQ(server.lastRequest("CS01_43_V01").val, "branch│5│H0001│B0001│S000001││1│││");
    GridDriver line = turnTo("tbA3SameDay", "grdA3View");
    // The texts are joined, not added: "110" is 1 in Total, 1 in Reg and 0 in 6101. After the
    // change the same parcel gives "101".
    EXPECT_EQ(count("Total") + count("Reg") + count("6101"), "110");
    line.rightClick(0, "grdA3Col_ORD_NO");
    EXPECT_THAT(itemTexts(&menu()), ElementsAre("집하요청 변경", "취소 변경"));
    confirm("집하요청 변경");
    EXPECT_EQ(server.lastRequest("CS01_34_V01").val, parcel + "│branch│5│1001│6101││││");
    EXPECT_EQ(count("Total") + count("Reg") + count("6101"), "101");
    saveScreenshot(*board, "same-day-line");

    GridDriver hub = turnTo("tbHUBSameDay", "grdHUBView");
    // Each pass sets a status on the server and confirms the item that goes with it. Afterwards
    // "2110" reads as 2 in Total, 1 each in 6301 and 7301, and 0 in 7203.
    for (const auto& [status, item] : {std::pair{6203, "집화하차"}, {7203, "간선하차"}}) {
        server.command("setStatus", {{"order", parcel}, {"status", status}});
        poll();
        hub.rightClick(hub.rowCount() - 1, "grdHUBCol_ORD_NO");
        confirm(item);
    }
    EXPECT_EQ(server.lastRequest("CS01_45_V01").val, parcel + "│branch│5││││");
    EXPECT_EQ(count("Total") + count("6301") + count("7301") + count("7203"), "2110");
    saveScreenshot(*board, "same-day-hub");
    click(*board, "btnSameDay6301");
    EXPECT_THAT(hub.texts("grdHUBCol_ORD_STATUS_CD"), ElementsAre("간선하차"));

    board::OrderOpening opened;
    QObject::connect(board.get(), &TFRM_ORD::modifyRequested, [&](const auto& opening) { opened = opening; });
    hub.doubleClick(0, "grdHUBCol_ORD_NO");
    EXPECT_EQ(opened, (board::OrderOpening{.orderNumber = parcel, .status = "7301", .orderType = "1009"}));
}

TEST_F(SameDayTest, AStrayLastPacketBetweenThePagesLeavesALoadIncompleteAndItsKeyWhereItWas)
{
    for (const QString id : {"CS01_32_V01", "CS01_43_V01"}) {
        SCOPED_TRACE(id.toStdString());
        server.script(id, {.value = "k1"});
        poll();
        server.scriptPackets(id, {{.value = "after the pages"},
                                  {.value = "after the pages", .kind = PacketKind::Last},
                                  {.value = "after the pages"}});
        poll();
        // The first poll takes in the broken load and this one sends the request that is examined.
        // Without it the last request would date from before that load, and its "k1" would prove
        // nothing.
        poll();
        EXPECT_EQ(server.lastRequest(id).text(5), "k1");
        EXPECT_THAT(installation.log(), Contains(HasText(id + " Reply In Doubt ")));
    }
}

TEST_F(SameDayTest, NoRowIsLostAndNoActionSlips)
{
    const QString id = "CS01_32_V01";
    GridDriver line = turnTo("tbA3SameDay", "grdA3View");
    // "k1" comes with a row that is too short, and the next request still carries an empty key.
    // Order 1 is in both replies but takes one row, so with order 2 the grid holds two.
    server.scriptPackets(id, {{.value = "k1", .rows1 = {{"short"}, parcelRow("1", "1002", later(5))}}, {.code = "0"}});
    poll();
    server.script(id, {.value = "k2", .rows1 = {parcelRow("1", "4002", later(5)), parcelRow("2", "8101", later(0))}});
    poll();
    EXPECT_EQ(server.lastRequest(id).text(5), "");
    EXPECT_EQ(line.rowCount(), 2);
    EXPECT_EQ(count("Total") + count("Wait") + count("Cancel"), "110");

    line.rightClick(0, "grdA3Col_ORD_NO");
    // Order 3 arrives while the question is open. The request must still name order 1, whose row
    // was clicked before.
    boxes.duringNext([&](QDialog&) {
        server.script(id, {.message = "A", .rows1 = {parcelRow("3", "1001", later(9))}});
        poll();
    });
    server.script("CS01_34_V01", {});
    confirm("고객 취소");
    EXPECT_EQ(server.lastRequest("CS01_34_V01").val, "1│branch│5│1002│4002│1001│││");
}

TEST_F(SameDayTest, ARowWhoseFreeTextsHoldTheSeparatorIsReadWholeOrNamedInTheLog)
{
    GridDriver line = turnTo("tbA3SameDay", "grdA3View");
    const auto branchLineRow = [](const QString& number, const QString& memo, const QString& customer) {
        return rowWith(86, {{{0, number},
                             {5, "1001"},
                             {22, memo},
                             {24, "1"},
                             {25, "1003"},
                             {27, "S000001"},
                             {29, "8001"},
                             {36, "B0001"},
                             {68, later(1)},
                             {85, customer}}});
    };
    // The first memo adds one separator, which gives 87 fields and can be put back together. The
    // second row has one too many in the memo and one in the customer, 86 + 1 + 1 = 88, and stays
    // out of the grid.
    server.script("CS01_32_V01", {.value = "k1",
                                  .rows1 = {branchLineRow("260302000101", "경비실│맡겨주세요", "홍길동"),
                                            branchLineRow("260302000102", "문│앞", "홍│길동")}});
    poll();

    EXPECT_THAT(line.texts("grdA3Col_ORD_NO"), ElementsAre("260302000101"));
    EXPECT_THAT(line.texts("grdA3Col_ORD_MEMO"), ElementsAre("경비실│맡겨주세요"));
    EXPECT_THAT(installation.log(),
                Contains("CS01_32_V01 Exception Err Order No is 260302000102 not shown: its row has 88 fields, not 86, "
                         "and no single reading of the surplus fits"));
    // The log may name the order but must not hold the customer's name.
    EXPECT_THAT(installation.log(), Not(Contains(HasText("길동"))));
}

} // namespace
