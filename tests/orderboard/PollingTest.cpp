/*
 * Checks what the order board does on its own as the seconds pass: which requests it sends, and
 * how the replies change the shared lists, the counts and the notice line. A test that opens a
 * board scripts the server's replies, then moves the clock or calls a feed method, and reads the
 * requests, MY_WORKER, HD_LIST, ST_LIST or the widgets. A reply has to be scripted before the step
 * that asks for it. The last two tests use a rider counter and a step log of their own and open no
 * board.
 */
#include "BoardTest.h"

#include "core/uTcpClient.h"
#include "orderboard/panels/NoticeTicker.h"
#include "orderboard/sync/StepLog.h"
#include "widgets/CheckCombo.h"

#include <QSignalSpy>

using namespace testing;

namespace {

using Polling = BoardTest;

// Attendance is field 4, the position fills both coordinates, fields 9 and 10, and the name is
// field 11. The resize must come before field 25, the dispatched count, is set, because the list
// has only twelve fields until then.
QStringList riderRow(const QString& attendance, const QString& position, const QString& dispatched = "0")
{
    QStringList row{"W00099", "H0001", "B0001", "S000001", attendance, "1", "", "", "", position, position, "새기사"};
    row.resize(29);
    row[25] = dispatched;
    return row;
}

} // namespace

// Orders and cash are asked for under the same id, so the two scripts for OrdersId are used up in
// the order of the calls: orderKey goes to the orders (N), cashKey to the cash (C). The next poll
// must hand each key back with its own kind of request.
TEST_F(Polling, EveryThirdSecondAsksForRidersOrdersAndCash)
{
    open("branch");
    advance(2s);
    EXPECT_THAT(server.requestIds(), IsEmpty());
    server.script("CSDVRY", {.value = "riderKey"});
    server.script(OrdersId, {.value = "orderKey"});
    server.script(OrdersId, {.value = "cashKey"});
    advance(1s);
    EXPECT_EQ(server.lastRequest(OrdersId).text(6), "");
    server.clearRequests();
    poll();

    QStringList sent;
    for (const standin::Request& request : server.requests())
        sent << QStringList{request.id, request.callType, request.json["PAGECOUNT"].toString(), request.val}.join(u' ');
    EXPECT_THAT(sent, ElementsAre("CSDVRY SWK2 3000 branch│5│H0001│B0001││Y│riderKey│",
                                  "CS01_01_V05 ADM5 3000 branch│5000│H0001│B0001│││orderKey│1│││N│",
                                  HasText("CS01_32_V01 ADM7 3000 "), HasText("CS01_43_V01 ADM8 3000 "),
                                  "CS01_01_V05 ADM5 3000 branch│5000│H0001│B0001│││cashKey│1│││C│"));
}

// The numbers are seconds since the start. The messages call at 6 throws, so it is repeated at 7
// instead of waiting out its period, and the five seconds run on from there: 12, 17, 22. The
// groups come at 11 and 21, the waiting times at 11 and 22.
TEST_F(Polling, TheSlowerStepsKeepTheirPeriodsAndRetryAfterAFailure)
{
    open();
    QStringList calls;
    const auto note = [&](const QString& name) { calls << name + QString::number(TestStart.secsTo(platform::now())); };
    board->polling().steps.groupStates = [&] { note("groups"); };
    // The call is noted before the throw, so the size is 1 in the first call alone and the failed
    // call still stands in the list.
    board->polling().steps.messages = [&] {
        note("messages");
        if (calls.size() == 1)
            throw std::runtime_error("broken");
    };
    QObject::connect(&board->feed(), &board::BoardFeed::waitingTimesDue, [&] { note("waiting"); });

    advance(22s);
    EXPECT_THAT(calls, ElementsAre("messages6", "messages7", "waiting11", "groups11", "messages12", "messages17",
                                   "groups21", "waiting22", "messages22"));
    EXPECT_THAT(installation.log(), Contains("TMR_SEARCHTimer FRM_MAIN.proc_CHECK_Message Err:broken"));
}

// Clearing the steps leaves the board nothing to poll for. After 60 seconds nothing has gone out;
// one request 999 follows within the next two.
TEST_F(Polling, ASilentMinuteSendsTheKeepAlive)
{
    open();
    board->polling().steps = {};
    advance(60s);
    EXPECT_THAT(server.requestIds(), IsEmpty());
    advance(2s);
    EXPECT_THAT(server.requestIds(), ElementsAre("999"));
}

// An unfinished start-up and a search edit in use stop polling altogether; the nine seconds given
// to each would hold three polls. An open branch list holds back the order list alone: the other
// requests still go out, and field 10 of the one OrdersId request is C, for cash, not N.
TEST_F(Polling, WaitsForTheStartUpASearchEditAndTheBranchList)
{
    open();
    GB_INIT_DONE = false;
    advance(9s);
    GB_INIT_DONE = true;
    type(*board, "CTE_CU_NAME", "a");
    advance(9s);
    EXPECT_THAT(server.requestIds(), IsEmpty());

    live().grid().setFocus();
    child<CheckCombo>(*board, "cccbBrName")->showPopup();
    poll();
    EXPECT_THAT(server.requestIds(), ElementsAre("CSDVRY", "CS01_32_V01", "CS01_43_V01", OrdersId));
    EXPECT_EQ(server.lastRequest(OrdersId).text(10), "C");
}

TEST_F(Polling, RiderReportsMoveMarkersAndCounts)
{
    open("branch");
    board::BoardFeed& feed = board->feed();
    const board::RiderCounts start = feed.riderCounts();
    EXPECT_EQ(start.riders(), 6);
    // Sums up one report as the mark before, the mark now, the latitude, and "listed" if the rider
    // is among the changed markers. The change lists are emptied first, so that an entry from an
    // earlier report cannot count.
    const auto report = [&](const QStringList& row) {
        feed.changeLists() = {};
        // W00098 comes without head, branch and store codes. It must not become a rider, nor keep
        // the row behind it from being read.
        server.script("CSDVRY", {.value = "key", .rows1 = {{"W00098", "", "", "", "", "1"}, row}});
        feed.proc_Dvry_List();
        const TMyWorker& rider = *MY_WORKER.find("W00099");
        const bool listed = feed.changeLists().GSL_WK_MARK_CHANGED.contains("W00099");
        return rider.WkMapMarkBef + rider.WkMapMark + " " + rider.WkLatY + (listed ? " listed" : "");
    };

    EXPECT_EQ(report(riderRow("0001", "0")), "NN ");
    EXPECT_EQ(MY_WORKER.find("W00099")->StName, "강남총판 직영점");
    EXPECT_EQ(feed.riderCounts().waiting, start.waiting + 1);
    EXPECT_EQ(report(riderRow("0001", "37.5")), "NS 37.5 listed");
    // A position of 0 counts as none, so the 37.5 of the report before stays. Two dispatched
    // orders turn attendance 0001 from waiting into working.
    EXPECT_EQ(report(riderRow("0001", "0", "2")), "NS 37.5");
    EXPECT_TRUE(feed.changeLists().GSL_WK_CNT_CHANGED.contains("W00099"));
    EXPECT_EQ(feed.riderCounts().working, start.working + 1);
    EXPECT_EQ(feed.riderCounts().dispatched, start.dispatched + 2);
    EXPECT_EQ(report(riderRow("0002", "37.5")), "SH 37.5 listed");
    EXPECT_EQ(feed.riderCounts().out, start.out + 1);
    EXPECT_EQ(report(riderRow("0001", "37.5")), "HS 37.5 listed");
    EXPECT_FALSE(MY_WORKER.contains("W00098"));

    // The second packet fails, so the key "lost" from the first must not be kept: the next call
    // asks with "key" again.
    server.scriptPackets("CSDVRY", {{.value = "lost"}, {.code = "0"}});
    feed.proc_Dvry_List();
    feed.proc_Dvry_List();
    EXPECT_EQ(server.lastRequest("CSDVRY").text(6), "key");
}

// 4294967301 is 2^32 + 5 and would wrap to 5 in 32 bits; it is read as 0 instead. 2147483647 is
// the largest int and is kept, but two of them make 4294967294, which 32 signed bits would turn
// into -2, so the sum needs 64 bits.
TEST_F(Polling, ARidersCountThatNoIntegerHoldsIsRefusedAndTheSumsOfCountsNeverWrap)
{
    open("branch");
    board::BoardFeed& feed = board->feed();
    const board::RiderCounts start = feed.riderCounts();
    const QStringList first = riderRow("0001", "0", "2147483647");
    QStringList second = first;
    second[0] = "W00097";
    QStringList third = first;
    third[0] = "W00096";
    third[25] = "4294967301";
    server.script("CSDVRY", {.value = "key", .rows1 = {first, second, third}});
    feed.proc_Dvry_List();
    EXPECT_EQ(MY_WORKER.find("W00099")->Wk3001Cnt, 2147483647);
    EXPECT_EQ(MY_WORKER.find("W00096")->Wk3001Cnt, 0);
    EXPECT_EQ(feed.riderCounts().dispatched - start.dispatched, Q_INT64_C(4294967294));
}

// Comparing constData() compares addresses, not letters. Copies of a QString share their memory,
// so equal addresses prove that the second report left a text alone instead of storing an equal
// new one. Texts that did change, such as field 9 from 37.5 to 37.6, must still be taken.
TEST_F(Polling, ARiderReportedAgainKeepsTheTextsThatItBringsAgainAndTakesTheOthers)
{
    open("branch");
    const auto report = [&](const QStringList& row) {
        server.script("CSDVRY", {.value = "key", .rows1 = {row}});
        board->feed().proc_Dvry_List();
        return *MY_WORKER.find("W00099");
    };
    QStringList row = riderRow("0001", "37.5");
    row[14] = "010-1234-5678-9012-3456"; // longer than the phone's 20 characters
    const TMyWorker first = report(row);
    EXPECT_EQ(first.WkTel, "010-1234-5678-9012-3");

    row[9] = "37.6";
    row[25] = "2";
    // The copies hold the first report's texts, so that their memory stays theirs while the second comes.
    const TMyWorker second = report(row);
    for (const auto& [kept, now] : {std::pair{first.WkCode, second.WkCode},
                                    {first.HdCode, second.HdCode},
                                    {first.BrCode, second.BrCode},
                                    {first.StCode, second.StCode},
                                    {first.WkAttendCD, second.WkAttendCD},
                                    {first.DataStatus, second.DataStatus},
                                    {first.WkName, second.WkName},
                                    {QString(first.WkLanX), QString(second.WkLanX)}})
        EXPECT_EQ(kept.constData(), now.constData()) << now.toStdString();
    EXPECT_EQ(second.WkLatY, "37.6");
    EXPECT_EQ(second.WkLanX, "37.5");
    EXPECT_EQ(second.WkTel, "010-1234-5678-9012-3");
    EXPECT_EQ(second.Wk3001Cnt, 2);
    EXPECT_EQ(second.WkAttendWorkWait, WorkWait::Working);
}

// The fields are read by position, so a shift by one place would put a text into its neighbour.
// One row is edited and sent again, so whatever is not touched is reported unchanged.
TEST_F(Polling, EachFieldOfARidersReportLandsInItsOwnPlaceAndFollowsItsChanges)
{
    open("branch");
    const auto report = [&](const QStringList& row) {
        server.script("CSDVRY", {.value = "key", .rows1 = {row}});
        board->feed().proc_Dvry_List();
        return *MY_WORKER.find("W00099");
    };
    QStringList row = riderRow("0001", "37.5");
    row[5] = "1";
    row[6] = "";
    row[9] = "37.51";
    row[10] = "127.02";
    row[12] = "123-45-67890";
    row[14] = "010-1234-5678-9012-3456"; // longer than the phone's 20 characters
    row[23] = "12.5";
    row[24] = "Y";
    row[25] = "2";
    row[26] = "1";
    row[27] = "7";
    row[28] = "on";
    const TMyWorker first = report(row);
    EXPECT_EQ(first.WkCode, "W00099");
    EXPECT_EQ(first.HdCode, "H0001");
    EXPECT_EQ(first.BrCode, "B0001");
    EXPECT_EQ(first.StCode, "S000001");
    EXPECT_EQ(first.WkAttendCD, "0001");
    EXPECT_EQ(first.DataStatus, "1");
    EXPECT_EQ(first.WkCash, "");
    EXPECT_FALSE(first.WkCash.isNull()); // an empty text, as every other field that the report brings
    EXPECT_EQ(first.WkLatY, "37.51");
    EXPECT_EQ(first.WkLanX, "127.02");
    EXPECT_EQ(first.WkName, "새기사");
    EXPECT_EQ(first.WkBizNum, "123-45-67890");
    EXPECT_EQ(first.WkTel, "010-1234-5678-9012-3");
    EXPECT_EQ(first.GPSAccuracy, "12.5");
    EXPECT_EQ(first.GPSUseYN, "Y");
    EXPECT_EQ(first.ConnectYN, "on");
    EXPECT_EQ(first.Wk3001Cnt, 2);
    EXPECT_EQ(first.Wk3003Cnt, 1);
    EXPECT_EQ(first.Wk4001Cnt, 7);

    // A text that goes, one that comes back, and one that stays too long while others change.
    row[6] = "15000";
    row[11] = "다른기사";
    // An empty field has to clear the text held before it. With both counts at 0 the rider waits
    // again.
    row[12] = "";
    row[25] = "0";
    row[26] = "0";
    const TMyWorker second = report(row);
    EXPECT_EQ(second.WkCash, "15000");
    EXPECT_EQ(second.WkName, "다른기사");
    EXPECT_EQ(second.WkBizNum, "");
    EXPECT_EQ(second.WkTel, "010-1234-5678-9012-3");
    EXPECT_EQ(second.WkAttendWorkWait, WorkWait::Waiting);
    row[11] = "새기사";
    row[6] = "";
    const TMyWorker third = report(row);
    EXPECT_EQ(third.WkName, "새기사");
    EXPECT_EQ(third.WkCash, "");
    EXPECT_EQ(third.WkBizNum, "");
    EXPECT_EQ(third.WkTel, "010-1234-5678-9012-3");
}

TEST_F(Polling, CashRowsReachTheirHolders)
{
    open();
    board::BoardFeed& feed = board->feed();
    const QSignalSpy loaded(&feed, &board::BoardFeed::cashLoaded);
    const qint64 before = server.command("balance", {{"account", "B0002"}}).toInteger();
    server.command("transfer", {{"from", "H0001"}, {"to", "B0002"}, {"amount", 5000}});
    feed.proc_Load_Cash();
    EXPECT_EQ(USER_INFO.GRP_CASH, "12495000");
    EXPECT_EQ(HD_LIST.find("H0001")->CASH_HD, "12495000");
    EXPECT_EQ(HD_LIST.find("H0001")->BR_LIST.find("B0002")->CASH_BR.toLongLong(), before + 5000);
    EXPECT_EQ(loaded.size(), 1);

    const QStringList storeRow{"3", "S000004", "9", "-70", "10", "", "20", "Y", "500", "122959"};
    // The bare {"3"} has no store code and must be passed over without losing the full row behind
    // it. The rows of the first packet count although the second fails, but its key does not: the
    // next request must not carry "lost".
    server.scriptPackets(OrdersId, {{.value = "lost", .rows2 = {{"3"}, storeRow}}, {.code = "0"}});
    feed.proc_Load_Cash();
    const TST_LIST& store = *ST_LIST.find("S000004");
    EXPECT_EQ((QStringList{store.DATA_STAUS, store.CASH_ST, store.CASH_DEPOSIT, store.CASH_OSTD, store.ADD_EX_YN,
                           store.ADD_EX_CHARGE, store.ST_CONN_TIME}),
              (QStringList{"9", "-70", "10", "20", "Y", "500", "122959"}));

    server.fault(OrdersId, {.requestLost = true});
    feed.proc_Load_Cash();
    EXPECT_NE(server.lastRequest(OrdersId).text(6), "lost");
    EXPECT_FALSE(GB_CONNECTED);
    EXPECT_THAT(installation.log(), Contains("CS01_01_V05 Cash Info ERR[NO RESULT]"));
}

// The surcharge runs from 2200 to 1300, so it ends on the day after it starts. The test's clock
// stands at about 12:30, which is inside only when the span is read across midnight; then
// [할증-500원] appears.
TEST_F(Polling, TheStatusLineDescribesTheOneTickedGroup)
{
    open();
    TDVRY_GRP_INFO& group = DVRY_GRP_INFO.findOrAdd("8001");
    group = {.EX_YN = "Y",
             .EX_CHARGE = "500",
             .EX_S_TIME = "2200",
             .EX_E_TIME = "1300",
             .STATUS_TYPE = "1",
             .ST_2001 = 1,
             .WK_3001 = 2,
             .WK_3003 = 3,
             .WK_ATT_CNT = 4,
             .DELAY_TIME = 10,
             .MNG_YN = true};
    const auto line = [&] {
        board->ticker().proc_Dvry_Display();
        return child<QLabel>(*board, "LB_NOTICE")->text();
    };
    EXPECT_EQ(line(), "");
    EXPECT_FALSE(board->ticker().isVisible());

    toggleBranches({2});
    EXPECT_EQ(line(), "  요청:1 배차:2 출발:3 출근:4 [지연-10분] [할증-500원]");
    // Assigning a whole new value resets every member that is not named, so none of the counts
    // above is carried over.
    group = {.STATUS_TYPE = "0"};
    EXPECT_EQ(line(), "  [영업상태 : 배차불가][배송원 콜 보기 : 배송원 콜 안보임]");
}

// A notice shows for two seconds and hides for one, twice over, before the next takes its turn, so
// the seventh second is the first of 둘. Opening it stops the blinking and the turns. After
// viewerClosed() it goes on where it stood: one more second, the gap, and its second round.
TEST_F(Polling, NoticesBlinkAndTakeTurnsUntilOneIsOpened)
{
    open();
    board->ticker().setNotices({{"하나", 11}, {"둘", 12}});
    const auto* wheel = child<QPushButton>(*board, "dxWheelPicker1");
    const auto watch = [&](int seconds) {
        QStringList shown;
        for (; seconds > 0; --seconds) {
            advance(1s);
            shown << (wheel->isVisible() ? wheel->text() : "-");
        }
        return shown.join(u' ');
    };
    EXPECT_EQ(watch(7), "하나 하나 - 하나 하나 - 둘");

    const QSignalSpy clicked(&board->ticker(), &board::NoticeTicker::noticeClicked);
    click(*board, "dxWheelPicker1");
    EXPECT_EQ(clicked.value(0).value(0), 12);
    EXPECT_EQ(watch(3), "둘 둘 둘");
    board->ticker().viewerClosed();
    EXPECT_EQ(watch(6), "둘 - 둘 둘 - 하나");
}

// One counter is asked throughout while the lists change without any notice to it, some texts by a
// single letter. Whatever it keeps between calls must not outlive such a change. Attendance 0002
// is out, 0003 rests, and 0001 works or waits by whether orders are dispatched.
TEST_F(Polling, RiderCountsFollowEveryChangeOfBranchAttendanceAndTickedBranches)
{
    MY_WORKER.clear();
    const auto addRider = [](const QString& code, const QString& branch, const QString& attendance, int dispatched) {
        TMyWorker& rider = MY_WORKER.findOrAdd(code);
        rider.WkCode = code;
        rider.BrCode = branch;
        rider.WkAttendCD = attendance;
        rider.Wk3001Cnt = dispatched;
    };
    addRider("W1", "B1", "0001", 1);
    addRider("W2", "B1", "0001", 0);
    addRider("W3", "B2", "0003", 0);
    addRider("W4", "B2", "0002", 2);
    GSL_SEL_BR_CODE = {"B1"};
    board::RiderCounter counter;
    // out, rest, working, waiting, dispatched
    const auto counts = [&] {
        const board::RiderCounts c = counter.proc_Chk_WkCnt();
        return QList<qint64>{c.out, c.rest, c.working, c.waiting, c.dispatched};
    };
    EXPECT_EQ(counts(), QList<qint64>({0, 0, 1, 1, 1}));

    // In B2, W3 rests and W4 is out; W4's two orders still count as dispatched, so 1 + 2 = 3.
    GSL_SEL_BR_CODE.append("B2");
    EXPECT_EQ(counts(), QList<qint64>({1, 1, 1, 1, 3}));
    GSL_SEL_BR_CODE[0] = "B3"; // changed where it stands
    EXPECT_EQ(counts(), QList<qint64>({1, 1, 0, 0, 2}));
    GSL_SEL_BR_CODE = {"B1", "B2"};

    MY_WORKER[1].WkAttendCD[3] = u'3'; // changed where it stands: resting
    MY_WORKER[2].WkAttendCD = QString("0001");
    MY_WORKER[3].Wk3001Cnt = 0;
    EXPECT_EQ(counts(), QList<qint64>({1, 1, 1, 1, 1}));
    MY_WORKER[0].BrCode[1] = u'9';
    MY_WORKER[3].BrCode = "B9";
    EXPECT_EQ(counts(), QList<qint64>({0, 1, 0, 1, 0}));

    // The riders read again, others in the same places.
    MY_WORKER.clear();
    addRider("W5", "B2", "0002", 0);
    addRider("W6", "B1", "0003", 0);
    EXPECT_EQ(counts(), QList<qint64>({1, 1, 0, 0, 0}));
    addRider("W7", "B1", "0001", 4);
    EXPECT_EQ(counts(), QList<qint64>({1, 1, 1, 0, 4}));
}

// One second is quick and 2.25 seconds are slow, so the limit lies between them. The line gives
// the time at which each step was reached: 12:30:01 after the quick poll, and 12:30:03.250 when
// 2.25 seconds more have passed. In edition 1 even five seconds add no line.
TEST_F(Polling, ThePollsStepsAreLoggedWithTheirTimesOnlyWhenThePollTookLongInTheTestEdition)
{
    setEdition(0);
    const auto slowLines = [&] {
        QStringList lines;
        for (const QString& line : installation.log()) {
            if (line.startsWith("WriteTimeGapOver"))
                lines << line;
        }
        return lines;
    };
    const auto poll = [&](std::chrono::milliseconds took, const QString& prefix) {
        board::StepLog steps;
        steps.reached(1);
        advance(took);
        steps.reached(7);
        steps.finish(prefix);
    };
    poll(1s, "quick:");
    EXPECT_THAT(slowLines(), IsEmpty());
    poll(2'250ms, "slow:");
    EXPECT_THAT(slowLines(), ElementsAre("WriteTimeGapOver(1):slow:Step1 : 12:30:01.000,Step7 : 12:30:03.250"));
    setEdition(1);
    poll(5s, "product:");
    EXPECT_EQ(slowLines().size(), 1);
}
