/*
 * Runs the program against a test server whose clock differs from the computer's by the test
 * parameter, and checks the elapsed, remaining and printed times that it shows. The tests move
 * time on with pass() and compare exact texts, so the seconds spent in helpers count in the
 * expected values. A program that measured the server's stamps against the computer's clock could
 * pass at offset 0 and still fail at -10 or 10.
 */
#include "core/ugnl.h"
#include "platform/Cp949.h"
#include "support/ProgramTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

/// The server's clock runs the parameter's minutes ahead of this computer's: behind it, level with it and ahead of it.
/// Whatever the program shows that ages with the clock is the same in all three runs.
class ServerClockTest : public ProgramTest, public testing::WithParamInterface<int> {
protected:
    ServerClockTest()
        : ProgramTest({}, std::chrono::minutes(GetParam()))
    {
    }

    void startOnTheBoard()
    {
        start();
        click(window(), "cxButton5");
    }

    QWidget& board() const { return *child(window(), "FRM_ORD"); }

    QString addOrder(const QJsonObject& arguments)
    {
        const QString order = server.command("addOrder", arguments).toString();
        pass(3s);
        return order;
    }

    /// The texts of one order's columns on the live board.
    QStringList boardTexts(const QString& order, const QStringList& columns) const
    {
        const GridDriver orders(board(), "CTV_MAIN");
        const int row = orders.rowOf("CTV_MAIN_ORD_NO", order);
        QStringList texts;
        for (const QString& column : columns)
            texts << orders.text(row, column);
        return texts;
    }

    /// The server's time, as the test keeps it.
    QDateTime serverTime() const { return platform::systemNow().addSecs(serverAhead.count()); }
};

std::string offsetName(const testing::TestParamInfo<int>& info)
{
    // Test names have to be unique within a suite, so a second offset of the same sign would
    // clash: 5 and 10 would both give "Ahead".
    return info.param < 0 ? "Behind" : info.param > 0 ? "Ahead" : "Level";
}

INSTANTIATE_TEST_SUITE_P(ServerClock, ServerClockTest, testing::Values(-10, 0, 10), offsetName);

TEST_P(ServerClockTest, TheBoardsMinutesCountFromTheServersStamps)
{
    startOnTheBoard();
    const QString requested = addOrder({{"status", 2001}});
    // With the 3 s that pass in addOrder the order is 128 s old, which shows as 2 whole minutes.
    pass(125s);
    const QStringList columns{"CTV_MAIN_ADD_TIME", "CTV_MAIN_ADD_TIME_ALL"};
    EXPECT_THAT(boardTexts(requested, columns), ElementsAre("2분", "2분"));
    EXPECT_EQ(platform::now(), serverTime());
}

TEST_P(ServerClockTest, RequestedOrdersWaitAsLongAsTheyWaited)
{
    startOnTheBoard();
    const QString requested = addOrder({{"status", 2001}});
    click(window(), "btnMainTopWorkControl");
    QWidget* map = window().findChild<QWidget*>("FRM_WORK_CONTROL");
    ASSERT_NE(map, nullptr);
    const GridDriver requests(*map, "cxGridDvryMultiOrder");
    const int row = requests.rowOf("DMO_ORD_NO", requested);
    EXPECT_EQ(requests.text(row, "DMO_ADD_TIME"), "0");
    pass(185s);
    // 3 s + 185 s = 188 s, so 3 whole minutes. The row is looked up afresh, since it may have
    // moved meanwhile.
    EXPECT_EQ(requests.text(requests.rowOf("DMO_ORD_NO", requested), "DMO_ADD_TIME"), "3");
}

TEST_P(ServerClockTest, StoresThatJustPolledAreConnected)
{
    start("branch");
    pass(3s);
    click(window(), "atStoreStatusTab");
    const GridDriver stores(window(), "CTV_STLIST_VIEW");
    // Each also matches an empty list, so the size check keeps a grid without stores from passing.
    EXPECT_THAT(stores.texts("CTV_STLIST_VIEW_CONN_YN"), testing::AllOf(SizeIs(testing::Gt(0)), Each("접속중")));
}

TEST_P(ServerClockTest, TheAlarmCountsDownFromTheServersOrderTime)
{
    startOnTheBoard();
    const QString order = addOrder({{"status", 1001}, {"path", "1003"}});
    // Received a minute ago by telephone, whose orders are cancelled five minutes after they came in.
    QStringList header(65);
    header[2] = "1001";
    header[3] = "1001";
    // Of the 300 s, 60 are gone, so 240 remain and one more second leaves 3분 59초. Against the
    // computer's clock this stamp would look 11 minutes old at offset -10, already past the limit,
    // and 9 minutes in the future at offset 10.
    header[11] = serverTime().addSecs(-60).toString("yyyy-MM-dd HH:mm:ss");
    server.script("CS01_13_V01", {.rows1 = {header}});
    GridDriver orders(board(), "CTV_MAIN");
    auto* menu = child<QMenu>(board(), "PPM_LIST");
    orders.rightClick(orders.rowOf("CTV_MAIN_ORD_NO", order), "CTV_MAIN_STATUS_CD");
    menu->close();
    trigger(*menu, "접수확인");
    QWidget* alarm = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "FRM_ALAM_ORDER")
            alarm = widget;
    }
    ASSERT_NE(alarm, nullptr);
    pass(1s);
    EXPECT_EQ(child<QLineEdit>(*alarm, "CTE_WAIT_TIME")->text(), "3분 59초");
}

TEST_P(ServerClockTest, TheTestReceiptPrintsTheServersTime)
{
    startOnTheBoard();
    QTcpServer network;
    // No port is named, so the system picks a free one, which serverPort() gives for the form
    // below.
    ASSERT_TRUE(network.listen(QHostAddress::LocalHost));
    PRINT_SET[0].USE_YN = true;
    PRINT_SET[0].ITYPE = 1;
    click(window(), "cxButton7");
    auto* pages = child<QTabWidget>(window(), "pgcConfig");
    pages->setCurrentWidget(child<QWidget>(*pages, "tabPrinters"));
    QWidget& frame = *child<QWidget>(window(), "FRM_PRINT_SET1");
    type(frame, "CTE_IP", "127.0.0.1");
    type(frame, "CCE_PORT", QString::number(network.serverPort()));
    click(frame, "CBT_CU_TEL");
    ASSERT_TRUE(network.waitForNewConnection(1000));
    QTcpSocket* socket = network.nextPendingConnection();

    // Taken before the clock moves, so the second that pass(1s) adds is already counted in here.
    const QString time = serverTime().addSecs(1).toString("yyyy-MM-dd HH:mm:ss");
    pass(1s);
    // The receipt may come in several pieces; the loop ends once 200 ms bring nothing more or the
    // connection closes.
    while (socket->waitForReadyRead(200)) {
    }
    EXPECT_THAT(platform::fromCp949(socket->readAll()), HasText("인쇄일시 : " + time));
}

} // namespace
