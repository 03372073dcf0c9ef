/*
 * Works the rider control window of a running client against the test server. A rider is selected
 * in the grid, which loads the rider's own map in Chromium2; Chromium1 shows all riders. Requests
 * and held orders stand in two further grids, and their pins are filed on the rider's map under
 * the order's daily sequence. Changes are made through server commands and show up after pass().
 * The tests then compare the grids, the requests sent, the message boxes and the page's own
 * markers, lines and calls.
 */
#include "support/Browsers.h"
#include "support/ProgramTest.h"

#include "core/records/Store.h"
#include "core/records/User.h"
#include "core/records/Worker.h"
#include "dispatchmap/WORK_CONTROLU.h"
#include "orderboard/ORDU.h"
#include "session/Settings.h"
#include "widgets/BrowserView.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int PatienceMs = 20'000;

/// The rider control window of the running client, on the stand-in's map page.
class RiderMapTest : public ProgramTest {
protected:
    // Without a changed option the button opens FRM_WORK_CONTROL. The user matters to the tests
    // that check requests, as the login is part of what is sent.
    void open(const QString& user = "head")
    {
        start(user);
        click(window(), "cxButton5");
        click(window(), "btnMainTopWorkControl");
        map = window().findChild<QWidget*>("FRM_WORK_CONTROL");
        ASSERT_NE(map, nullptr);
        awaitLoad(browser("Chromium1"));
    }

    /// With the requests left of the map, where their search row stands.
    void openSecondLayout()
    {
        start();
        // Set after start(), which opens the session, and before the window is made. Unlike
        // open(), this does not wait for the map, so a test that reads the page has to do so
        // itself.
        session::setOption(USER_SET.WorkWkControlView, 2);
        click(window(), "cxButton5");
        click(window(), "btnMainTopWorkControl");
        map = window().findChild<QWidget*>("FRM_WORK_CONTROL");
        ASSERT_NE(map, nullptr);
    }

    BrowserView* browser(const QString& name) const { return child<BrowserView>(*map, name); }
    GridDriver riders() const { return {*map, "CTV_DVRY"}; }
    GridDriver requests() const { return {*map, "cxGridDvryMultiOrder"}; }
    GridDriver held() const { return {*map, "CTV_WK_ORD"}; }

    // These two hide the global helpers of the same name, so the global ones are called with ::
    // and given the longer wait.
    static void awaitLoad(BrowserView* page) { ::awaitLoad(page, PatienceMs); }
    static QString evaluate(BrowserView* page, const QString& expression)
    {
        return ::evaluate(page, expression, PatienceMs);
    }

    /// A rider of the user's branches who is on duty.
    QString riderOnDuty()
    {
        // Takes the first match in the server's list, and gives an empty text when nobody in B0001
        // is on duty.
        for (const QJsonValue& rider : server.command("riders").toArray()) {
            if (rider["attendance"] == "0001" && rider["branch"] == "B0001")
                return rider["rider"].toString();
        }
        return {};
    }

    /// Another rider of the user's branches who is on duty.
    QString otherRiderOnDuty(const QString& rider)
    {
        // Keeps the last match rather than the first; empty when the given rider is the only one
        // on duty in the branch.
        QString other;
        for (const QJsonValue& candidate : server.command("riders").toArray()) {
            if (candidate["attendance"] == "0001" && candidate["branch"] == "B0001" && candidate["rider"] != rider)
                other = candidate["rider"].toString();
        }
        return other;
    }

    /// Opens the window, selects a rider on duty and dispatches a new order to the rider; gives the order.
    QString openWithHeldOrder(const QString& user = "head")
    {
        open(user);
        // The rider is selected before the order is dispatched, so the order arrives as a change
        // to a list already on show. selectRider() also sets the member that the dispatch below
        // names.
        selectRider(riderOnDuty());
        const QString order = server.command("addOrder", {{"status", 2001}}).toString();
        server.command("dispatch", {{"order", order}, {"rider", selected}});
        pass(3s);
        return order;
    }

    /// Opens the window, selects a rider on duty and lets a new request arrive; gives the order.
    QString openWithRequest()
    {
        open();
        selectRider(riderOnDuty());
        const QString order = server.command("addOrder", {{"status", 2001}}).toString();
        pass(3s);
        // When the request did not come into the list, requestSequence stays empty, which tests
        // can assert on before they look for a pin.
        if (const int row = requests().rowOf("DMO_ORD_NO", order); row >= 0)
            requestSequence = requests().text(row, "DMO_ORD_TODAY_ALL_NO");
        return order;
    }

    struct NewStoreOrder {
        QString store;
        QString order;
        QString sequence; ///< Empty when the order did not come into the rider's list.
    };

    /// Opens the window, selects a rider on duty and lets the given number of requests of a new store arrive, the
    /// last one dispatched to the rider.
    NewStoreOrder openWithOrderOfNewStore(int orders)
    {
        open();
        selectRider(riderOnDuty());
        NewStoreOrder made{.store = server.command("addStore", {{"name", "외딴 분식"}}).toString()};
        // Each round overwrites the order, so the last one is dispatched and the earlier ones stay
        // requests. At least one is needed, or the dispatch would name no order.
        for (int added = 0; added < orders; ++added)
            made.order = server.command("addOrder", {{"status", 2001}, {"store", made.store}}).toString();
        server.command("dispatch", {{"order", made.order}, {"rider", selected}});
        pass(3s);
        if (const int row = held().rowOf("CTV_WK_ORD_ORD_NO", made.order); row >= 0)
            made.sequence = held().text(row, "CTV_WK_ORD_TODAY_ALL_NO");
        return made;
    }

    void selectRider(const QString& code)
    {
        // The click on the name selects the rider and starts the load of the rider's map, which is
        // awaited so that callers can question the page at once.
        selected = code;
        riders().click(riders().rowOf("CTV_DVRY_WK_CODE", code), "CTV_DVRY_WK_NAME");
        awaitLoad(browser("Chromium2"));
    }

    /// Saves the window once the page has painted what it was told.
    void shoot(const QString& name)
    {
        // A frame callback runs before its frame is painted, so the second, nested one shows that
        // the first frame is done. Hidden pages are skipped, because a browser may hold back their
        // frames and the promise would not be kept.
        for (const char* page : {"Chromium1", "Chromium2"}) {
            if (browser(page)->isVisible())
                evaluate(browser(page),
                         "new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)))");
        }
        QTest::qWait(300);
        saveScreenshot(*map, name);
    }

    board::BoardFeed& feedOf() const { return child<TFRM_ORD>(window(), "FRM_ORD")->feed(); }

    QWidget* map = nullptr;
    QString selected;        ///< The rider last selected.
    QString requestSequence; ///< The daily sequence of the request that openWithRequest() let in.
};

TEST_F(RiderMapTest, ARequestIsDispatchedByAClickOnTheMapAndFollowsItsRider)
{
    open();
    const QString rider = riderOnDuty();
    ASSERT_FALSE(rider.isEmpty());
    // Riders are filed on the map under their code, whereas orders go by their sequence.
    EXPECT_EQ(evaluate(browser("Chromium1"), QString("markers.has('%1')").arg(rider)), "true");
    shoot("dispatchmap-all-riders");

    server.command("moveRider", {{"rider", rider}, {"latitude", 37.5012}, {"longitude", 127.0391}});
    pass(3s);
    EXPECT_EQ(evaluate(browser("Chromium1"), QString("markers.get('%1').lat").arg(rider)), "37.5012")
        << "A rider who moved is moved on the map without a reload.";

    selectRider(rider);
    const QString order = server.command("addOrder", {{"status", 2001}}).toString();
    pass(3s);
    const int row = requests().rowOf("DMO_ORD_NO", order);
    ASSERT_GE(row, 0);
    const QString sequence = requests().text(row, "DMO_ORD_TODAY_ALL_NO");
    BrowserView* riderMap = browser("Chromium2");
    EXPECT_THAT(evaluate(riderMap, QString("markers.get('%1').picture").arg(sequence)).toStdString(),
                HasSubstr("READY/"));
    // A mark on the window object is lost when a document is loaded anew. The check near the end
    // finds it again only if every update came by script.
    riderMap->runScript("window.sameDocument = true");
    evaluate(
        riderMap,
        QString("document.querySelector('.pin[data-id=\"%1\"]').dispatchEvent(new MouseEvent('click'))").arg(sequence));
    // The click travels from the page back to the client in its own time, so the grid is polled
    // instead of read at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests().text(0, "DMO_ORD_NO") == order; }, PatienceMs))
        << "A click on its pin ticks the request and moves it to the top.";
    EXPECT_EQ(requests().text(0, "DMO_ORD_CHK"), "Y");
    shoot("dispatchmap-rider");

    evaluate(riderMap,
             QString("document.querySelector('.pin[data-id=\"%1\"]').dispatchEvent(new MouseEvent('dblclick'))")
                 .arg(sequence));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests("CS01_18_V03").isEmpty(); }, PatienceMs));
    // The value names the order, the login and, in piece 3, the selected rider.
    EXPECT_EQ(server.lastRequest("CS01_18_V03").val, order + "│head│7│" + rider + "││1│");
    EXPECT_THAT(boxes.take(), ElementsAre("배차되었습니다."));

    pass(3s);
    // After the refresh the order has changed lists: it heads the rider's orders and is gone from
    // the requests.
    EXPECT_EQ(held().rowOf("CTV_WK_ORD_ORD_NO", order), 0);
    EXPECT_EQ(requests().rowOf("DMO_ORD_NO", order), -1);
    // The pin keeps its id and only its picture changes, from READY/ to ACTION/.
    EXPECT_THAT(evaluate(riderMap, QString("markers.get('%1').picture").arg(sequence)).toStdString(),
                HasSubstr("ACTION/"));
    EXPECT_EQ(evaluate(riderMap, QString("lines.get('%1').hidden").arg(sequence)), "false");
    EXPECT_EQ(evaluate(riderMap, "window.sameDocument"), "true") << "The page must not be loaded again.";
    // The label is the name with the dispatched and the departed count: a rider with one
    // dispatched order and none departed reads "name 1/0".
    const TMyWorker& holder = *MY_WORKER.find(rider);
    EXPECT_EQ(evaluate(riderMap, QString("markers.get('%1').info").arg(rider)),
              QString("%1 %2/%3").arg(holder.WkName).arg(holder.Wk3001Cnt).arg(holder.Wk3003Cnt));
    shoot("dispatchmap-dispatched");
}

TEST_F(RiderMapTest, TheMapOfAllRidersMovesToTheFirstRiderOnceItHasLoaded)
{
    // The head office has no store of its own, so the page opens on no place and only the move shows the riders.
    open();
    pass(1s);
    BrowserView* allRiders = browser("Chromium1");
    ASSERT_EQ(evaluate(allRiders, "markers.size > 0"), "true");
    // Counts the moves that end exactly on a marker. One is expected: none would leave the map
    // away from the riders, and more would mean that it jumps from rider to rider.
    EXPECT_EQ(evaluate(allRiders, "calls.filter(call => call[0] == 'moveMap' && [...markers.values()].some("
                                  "pin => pin.lng == call[1] && pin.lat == call[2])).length"),
              "1");
}

TEST_F(RiderMapTest, TheSelectedRiderIsFollowedOnBothMaps)
{
    open();
    const QString rider = riderOnDuty();
    ASSERT_FALSE(rider.isEmpty());
    selectRider(rider);
    BrowserView* riderMap = browser("Chromium2");
    // Makes sure that the rider is on the map before the move, as the checks below read the
    // marker's fields.
    ASSERT_EQ(evaluate(riderMap, QString("markers.has('%1')").arg(rider)), "true");

    server.command("moveRider", {{"rider", rider}, {"latitude", 37.5012}, {"longitude", 127.0391}});
    pass(3s);
    for (const char* page : {"Chromium1", "Chromium2"})
        EXPECT_EQ(evaluate(browser(page), QString("markers.get('%1').lat").arg(rider)), "37.5012") << page;
    // Moving the marker is not enough on this page; the view has to move as well, so the page's
    // calls are searched for the new longitude.
    EXPECT_EQ(evaluate(riderMap, "calls.some(call => call[0] == 'moveMap' && call[1] == '127.0391')"), "true")
        << "The selected rider's map follows its rider.";
}

TEST_F(RiderMapTest, ARequestTickedAndUntickedOnTheMapKeepsItsPin)
{
    const QString order = openWithRequest();
    const QString sequence = requestSequence;
    ASSERT_FALSE(sequence.isEmpty());
    BrowserView* riderMap = browser("Chromium2");
    // The first click ticks the request and the second unticks it. Each is awaited in the grid, so
    // that the second does not overtake the first.
    for (const char* tick : {"Y", "N"}) {
        evaluate(riderMap,
                 QString("document.querySelector('.pin[data-id=\"%1\"]').dispatchEvent(new MouseEvent('click'))")
                     .arg(sequence));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return requests().text(requests().rowOf("DMO_ORD_NO", order), "DMO_ORD_CHK") == tick; }, PatienceMs));
    }
    // Lets script calls that the untick has queued reach the page before its pin is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(evaluate(riderMap, QString("markers.get('%1').hidden").arg(sequence)), "false");
}

TEST_F(RiderMapTest, ANameArrivesInThePageAsItsText)
{
    // A quote, a backslash and a closing script tag each have a meaning of their own in a page's
    // script, so the name arrives whole only if it is escaped on the way.
    const QString name = R"(김"철\수</script>)";
    open();
    const QString rider = riderOnDuty();
    server.command("renameRider", {{"rider", rider}, {"name", name}});
    pass(3s);
    click(*map, "btnWorkAllView");
    selectRider(rider);
    // The 0/0 are the rider's counts of dispatched and departed orders; none has been given out in
    // this test.
    EXPECT_EQ(evaluate(browser("Chromium2"), QString("markers.get('%1').info").arg(rider)), name + " 0/0");
    EXPECT_EQ(evaluate(browser("Chromium2"), "loadError"), "");
}

TEST_F(RiderMapTest, ARiderWhoIsNotConnectedIsSentOffDuty)
{
    open();
    const QString rider = riderOnDuty();
    MY_WORKER.find(rider)->ConnectYN = "N"; // as when the rider's phone has lost its connection
    selectRider(rider);
    click(*map, "btnLeave");
    // The position sent is the one on the client's own record, latitude first. 0002 takes the
    // place of the attendance 0001 that marks a rider on duty.
    const TMyWorker& record = *MY_WORKER.find(rider);
    EXPECT_EQ(server.lastRequest("CS07_39_V01").val, rider + "│0002│" + record.WkLatY + "│" + record.WkLanX + "│");
    // The button goes as soon as the server has agreed, before any refresh.
    EXPECT_FALSE(child(*map, "btnLeave")->isVisible());
    pass(3s);
    EXPECT_EQ(riders().rowOf("CTV_DVRY_WK_CODE", rider), -1) << "Riders off duty are not listed at first.";
    // The rider was hidden by the list's filter, not removed, so this button brings the row back
    // with its new state.
    click(*map, "btnWkStatusOut");
    EXPECT_EQ(riders().text(riders().rowOf("CTV_DVRY_WK_CODE", rider), "CTV_DVRY_ATTEND_VIEW"), "퇴근");
}

TEST_F(RiderMapTest, AnOrderGivenToAnotherRiderLeavesTheListWithItsPinAndLine)
{
    const QString order = openWithHeldOrder();
    const QString rider = selected;
    ASSERT_EQ(held().rowOf("CTV_WK_ORD_ORD_NO", order), 0);
    const QString sequence = held().text(0, "CTV_WK_ORD_TODAY_ALL_NO");
    EXPECT_EQ(evaluate(browser("Chromium2"), QString("lines.has('%1')").arg(sequence)), "true");

    // Either of two known riders will do, as long as it is not the one who holds the order now.
    const QString other = rider == "W00001" ? "W00002" : "W00001";
    server.command("dispatch", {{"order", order}, {"rider", other}});
    pass(3s);
    EXPECT_EQ(held().rowOf("CTV_WK_ORD_ORD_NO", order), -1);
    // The page hides a pin or line and keeps it under its id, so the entry can still be read
    // afterwards.
    EXPECT_EQ(evaluate(browser("Chromium2"), QString("markers.get('%1').hidden").arg(sequence)), "true");
    EXPECT_EQ(evaluate(browser("Chromium2"), QString("lines.get('%1').hidden").arg(sequence)), "true");
}

TEST_F(RiderMapTest, AnOrderLeavingTheRiderHidesItsStoresPinBeforeItsOwn)
{
    // The store is new and has this one order, so nothing else keeps its pin on the map when the
    // order goes.
    const auto [store, order, sequence] = openWithOrderOfNewStore(1);
    ASSERT_FALSE(sequence.isEmpty());
    BrowserView* page = browser("Chromium2");
    // The number of calls made so far serves as the start of the slice below, which leaves out
    // those from setting up.
    const QString before = evaluate(page, "calls.length");

    server.command("dispatch", {{"order", order}, {"rider", selected == "W00001" ? "W00002" : "W00001"}});
    pass(3s);
    // A refresh redraws the order's line before the order leaves; what counts is from its first hidden pin on.
    const QString hides =
        evaluate(page, QString("(() => { const hides = calls.slice(%1).filter(call =>"
                               " call[0].startsWith('hide') && ['%2', '%3'].includes(call[1]));"
                               " return hides.slice(hides.findIndex(call => call[0] == 'hideMarkers'))"
                               ".join(' '); })()")
                           .arg(before, store, sequence));
    // Each call is written with commas and the calls are parted by blanks. Expected are the
    // store's pin, the order's pin and the order's line, in that order, with nothing else hidden
    // between them.
    EXPECT_EQ(hides, QString("hideMarkers,%1 hideMarkers,%2 hidePolyLine,%2").arg(store, sequence));
}

TEST_F(RiderMapTest, AnOrderThatIsRequestedAgainKeepsItsPinBehindAnotherRequestOfItsStore)
{
    // Two orders of one store: the first stays a request and the second is dispatched to the
    // rider.
    const auto [store, order, sequence] = openWithOrderOfNewStore(2);
    ASSERT_FALSE(sequence.isEmpty());

    // Back among the requests, behind an earlier request of its store, the order keeps the pin that it has there.
    server.command("setStatus", {{"order", order}, {"status", 2001}});
    pass(3s);
    EXPECT_EQ(held().rowOf("CTV_WK_ORD_ORD_NO", order), -1);
    const int request = requests().rowOf("DMO_ORD_NO", order);
    // At least row 1, so that a row above exists; the next check reads it to show that the earlier
    // request of the store stands there.
    ASSERT_GE(request, 1);
    ASSERT_EQ(requests().text(request - 1, "DMO_ST_CODE"), store);
    EXPECT_EQ(evaluate(browser("Chromium2"), QString("markers.get('%1').hidden").arg(sequence)), "false");
    // The store's pin has to stay too, since both requests still lead to it.
    EXPECT_EQ(evaluate(browser("Chromium2"), QString("markers.get('%1').hidden").arg(store)), "false");
}

TEST_F(RiderMapTest, ARequestWhoseCustomerMovesNorthIsMovedOnTheMap)
{
    const QString order = openWithRequest();
    const board::Order& cached = *feedOf().orders().find(order);
    // A changed copy of the cached order in which the latitude alone differs. The longitude stays
    // the same, so a comparison that looked at it only would miss the move.
    const board::Order moved(cached.row().with(board::OrderField::DestinationLatitude, "37.5123"));
    // The change is handed to the window directly, without the server, with the order as it was
    // before beside the new one.
    static_cast<TFRM_WORK_CONTROL*>(map)->applyOrderChange(
        {.order = moved, .place = board::Place::Live, .before = cached, .placeBefore = board::Place::Live});
    QCoreApplication::processEvents();
    EXPECT_EQ(evaluate(browser("Chromium2"), QString("markers.get('%1').lat").arg(requestSequence)), "37.5123");
}

TEST_F(RiderMapTest, ARequestThatTheBoardNoLongerHoldsLeavesTheListAndTheMap)
{
    const QString order = openWithRequest();
    const QString sequence = requestSequence;
    ASSERT_FALSE(sequence.isEmpty());
    // The server replaces the day's orders by none, as after the business day has turned.
    server.script("CS01_01_V05", {.message = "A", .value = "2099-12-31T23:59:59.000"});
    pass(3s);
    EXPECT_EQ(requests().rowOf("DMO_ORD_NO", order), -1);
    EXPECT_EQ(evaluate(browser("Chromium2"), QString("markers.get('%1').hidden").arg(sequence)), "true");
}

TEST_F(RiderMapTest, RidersOfBranchesThatAreNotTickedStayOffTheMap)
{
    open();
    QString outside;
    // Picks a rider of B0002 who is on duty, so that the branch is the only reason for staying off
    // the map.
    for (const QJsonValue& rider : server.command("riders").toArray()) {
        if (rider["attendance"] == "0001" && rider["branch"] == "B0002")
            outside = rider["rider"].toString();
    }
    ASSERT_FALSE(outside.isEmpty());
    feedOf().selectBranches({"B0001"});
    // The choice of branches loads the map of all riders again, and the marker check must not read
    // the old page.
    awaitLoad(browser("Chromium1"));
    EXPECT_EQ(evaluate(browser("Chromium1"), QString("markers.has('%1')").arg(outside)), "false");
    server.command("moveRider", {{"rider", outside}, {"latitude", 37.49}, {"longitude", 127.03}});
    pass(3s);
    // Looks through all calls and not only the markers, so that even an attempt to move the
    // missing rider would be found.
    EXPECT_EQ(evaluate(browser("Chromium1"), QString("calls.some(call => call.includes('%1'))").arg(outside)), "false");
}

TEST_F(RiderMapTest, TheRiderOfAnOrderIsChangedAndAnotherIsCancelledWithAReason)
{
    open("branch");
    const QString rider = riderOnDuty();
    const QString other = otherRiderOnDuty(rider);
    ASSERT_FALSE(other.isEmpty());
    selectRider(rider);
    QStringList orders;
    for (int count = 0; count < 2; ++count) {
        orders << server.command("addOrder", {{"status", 2001}}).toString();
        server.command("dispatch", {{"order", orders.last()}, {"rider", rider}});
    }
    pass(3s);
    auto* menu = child<QMenu>(*map, "PPM_LIST");

    // The menu is filled by the right click, for the order under it, which is why each action here
    // starts with a new one.
    held().rightClick(held().rowOf("CTV_WK_ORD_ORD_NO", orders[0]), "CTV_WK_ORD_ADDR4");
    EXPECT_THAT(itemTexts(menu), ElementsAre("---- 관제업무 -----------", "배송원변경", "배차취소", "주문취소",
                                             "주문수정", "배송원메세지"));
    // Closing the popup leaves its actions in place, so an item can still be triggered by name.
    menu->close();
    trigger(*menu, "NChgDvry" + other);
    // Piece 3 is the new rider, whose code is also the end of the menu item's name.
    EXPECT_EQ(server.lastRequest("CS01_18_V03").val, orders[0] + "│branch│5│" + other + "││2│");
    EXPECT_THAT(boxes.take(), ElementsAre("배차되었습니다."));
    // No time has passed since the click, so the window removes the order on the server's answer
    // and not on the next refresh.
    EXPECT_EQ(held().rowOf("CTV_WK_ORD_ORD_NO", orders[0]), -1);

    held().rightClick(held().rowOf("CTV_WK_ORD_ORD_NO", orders[1]), "CTV_WK_ORD_ADDR4");
    menu->close();
    // The confirmation comes up while the item is being triggered, so its answer must be waiting
    // already.
    boxes.answer("예");
    trigger(*map, "배차 지연");
    // The value carries the status that the order leaves, 3001, followed by the one it gets, 4002.
    EXPECT_EQ(server.lastRequest("CS01_11_V02").val, orders[1] + "│branch│5│3001│4002│1003│││");
    EXPECT_THAT(boxes.take(), ElementsAre("상태를 변경하시겠습니까?", "성공했습니다."));
    pass(3s);
    EXPECT_EQ(held().rowCount(), 0);
}

TEST_F(RiderMapTest, TheTickedOrdersGoToAnotherRiderLastFirstAndAFailedOneStays)
{
    open("branch");
    const QString rider = riderOnDuty();
    const QString other = rider == "W00001" ? "W00002" : "W00001";
    selectRider(rider);
    QStringList orders;
    for (int count = 0; count < 2; ++count) {
        orders << server.command("addOrder", {{"status", 2001}}).toString();
        server.command("dispatch", {{"order", orders.last()}, {"rider", rider}});
    }
    pass(3s);
    for (const QString& order : orders)
        held().click(held().rowOf("CTV_WK_ORD_ORD_NO", order), "CTV_WK_ORD_CHK");
    ASSERT_THAT(held().texts("CTV_WK_ORD_CHK"), testing::Each(QString("Y")));
    auto* menu = child<QMenu>(*map, "PPM_LIST");
    // The right click comes after the ticks, because the menu offers the item for several orders
    // according to what is ticked at that moment.
    held().rightClick(0, "CTV_WK_ORD_ADDR4");
    menu->close();
    auto* ticked = child<QMenu>(*menu, "NEtcChkChgDvry");
    ASSERT_NE(ticked, nullptr) << "Offered when more than one order is ticked.";

    server.clearRequests();
    // The refusal meets the first request sent, and that is the last order's, so it is this order
    // that stays in the list.
    server.script("CS01_18_V03", {.code = "9", .message = "배차할 수 없는 주문입니다."});
    trigger(*ticked, "NChkChgDvry" + other);
    const auto sent = server.requests("CS01_18_V03");
    ASSERT_EQ(sent.size(), 2);
    const QString last = orders[1];
    EXPECT_EQ(sent[0].val, last + "│branch│5│" + other + "││2│") << "The last ticked order goes first.";
    EXPECT_EQ(sent[1].val, orders[0] + "│branch│5│" + other + "││2│");
    // First comes the server's code and message, then a line that names the order which was not
    // dispatched.
    EXPECT_THAT(boxes.take(), ElementsAre("9\n배차할 수 없는 주문입니다.", last + " 주문 배차에 실패하였습니다."));
    EXPECT_THAT(held().texts("CTV_WK_ORD_ORD_NO"), ElementsAre(last)) << "The order sent away leaves the list.";

    // Only one order is left after the first round, and the item for ticked orders wants more than
    // one.
    orders << server.command("addOrder", {{"status", 2001}}).toString();
    server.command("dispatch", {{"order", orders.last()}, {"rider", rider}});
    pass(3s);
    for (const QString& order : {last, orders.last()}) {
        // A click turns the tick over, so an order that is still ticked from before must not be
        // clicked again.
        if (held().text(held().rowOf("CTV_WK_ORD_ORD_NO", order), "CTV_WK_ORD_CHK") != "Y")
            held().click(held().rowOf("CTV_WK_ORD_ORD_NO", order), "CTV_WK_ORD_CHK");
    }
    server.clearRequests();
    // The connection ends before a byte of the answer, so the client cannot know whether the
    // dispatch was made.
    server.fault("CS01_18_V03", {.cutAfter = 0});
    held().rightClick(0, "CTV_WK_ORD_ADDR4");
    menu->close();
    trigger(*child<QMenu>(*menu, "NEtcChkChgDvry"), "NChkChgDvry" + other);
    EXPECT_EQ(server.requests("CS01_18_V03").size(), 2) << "An order in doubt is not sent again.";
    EXPECT_THAT(boxes.take(), ElementsAre("인터넷 연결이 원활하지 정보 요청에 실패했습니다."))
        << "A dispatch with no reply may have been made; it is not told as refused.";
}

TEST_F(RiderMapTest, TheOrderMenuIsOnlyForThoseWhoMayDispatch)
{
    const QString order = openWithHeldOrder("branch");
    // Changed after the window has opened, so the right has to be looked up at the right click.
    // Grade 5 gets no menu.
    USER_INFO.UserAuthGrade = 5;
    auto* menu = child<QMenu>(*map, "PPM_LIST");
    held().rightClick(held().rowOf("CTV_WK_ORD_ORD_NO", order), "CTV_WK_ORD_ADDR4");
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(menu->actions().isEmpty());
}

TEST_F(RiderMapTest, AnOrderOfTheRiderIsOpenedForModifying)
{
    const QString order = openWithHeldOrder("branch");
    auto* menu = child<QMenu>(*map, "PPM_LIST");
    held().rightClick(held().rowOf("CTV_WK_ORD_ORD_NO", order), "CTV_WK_ORD_ADDR4");
    menu->close();
    // Leaves only the requests of the modify window to be counted.
    server.clearRequests();
    trigger(*menu, "NEtcOrderModify");
    QCoreApplication::processEvents();
    ASSERT_EQ(server.requests("CS01_13_V01").size(), 1) << "The modify window loads the order.";
    EXPECT_EQ(server.lastRequest("CS01_13_V01").val, order + "│branch│1│") << "As opened from today's board.";
    const auto entries = window().findChildren<QWidget*>("FRM_ACCEPT");
    // There may be several windows of this name, hidden ones among them; it is enough that one is
    // on show.
    EXPECT_TRUE(std::ranges::any_of(entries, &QWidget::isVisible));
    EXPECT_THAT(boxes.take(), testing::IsEmpty());
}

TEST_F(RiderMapTest, TheInfoBoxesOpenAndCloseTheOverlaysOfTheirKind)
{
    const QString order = openWithHeldOrder();
    const QString rider = selected;
    const QString sequence = held().text(held().rowOf("CTV_WK_ORD_ORD_NO", order), "CTV_WK_ORD_TODAY_ALL_NO");
    BrowserView* riderMap = browser("Chromium2");
    // Looks in the page's record for a call of the function with the id. A null flag leaves the
    // third item unchecked, while an empty one would be compared.
    const auto called = [&](BrowserView* page, const QString& function, const QString& id, const QString& flag) {
        QCoreApplication::processEvents();
        const QString test = flag.isNull() ? QString() : QString(" && call[2] == '%1'").arg(flag);
        return evaluate(page,
                        QString("calls.some(call => call[0] == '%1' && call[1] == '%2'%3)").arg(function, id, test))
               == u"true";
    };
    click(*map, "chkMapInfoST");
    EXPECT_TRUE(called(riderMap, "showMarkers_V02", "S000004", "Y"));
    // With a null flag this finds any call for the order's pin, whatever it was told.
    EXPECT_FALSE(called(riderMap, "showMarkers_V02", sequence, {})) << "Stores only.";
    click(*map, "chkMapInfoST");
    EXPECT_TRUE(called(riderMap, "closeOverlay", "S000004", {}));
    click(*map, "chkMapInfoCU");
    EXPECT_TRUE(called(riderMap, "showMarkers_V02", sequence, "Y"));
    // This box starts ticked, unlike the two above, so its first click already closes the
    // overlays. Riders stand on both maps, and both are told.
    click(*map, "chkMapInfoWK");
    EXPECT_TRUE(called(riderMap, "closeOverlay", rider, {}));
    EXPECT_TRUE(called(browser("Chromium1"), "closeOverlay", rider, {}));
}

TEST_F(RiderMapTest, TheRiderOfAnOrderGetsAFixedMessageAndAWrittenOne)
{
    const QString order = openWithHeldOrder("branch");
    const QString rider = selected;
    auto* menu = child<QMenu>(*map, "PPM_LIST");
    // The menu is built anew for each message, and the caption is looked up in its submenu for
    // messages only.
    const auto pick = [&](const QString& caption) {
        held().rightClick(held().rowOf("CTV_WK_ORD_ORD_NO", order), "CTV_WK_ORD_ADDR4");
        menu->close();
        trigger(*child<QMenu>(*menu, "NEtcDvryMsg"), caption);
    };

    pick("안전운행해주세요.");
    EXPECT_THAT(boxes.take(), ElementsAre("성공했습니다."));
    // Reads a field of the latest message request when called, so the same helper serves every
    // message below.
    const auto sent = [&](int field) { return server.lastRequest("MG00_03_V01").text(field); };
    EXPECT_EQ(sent(3), "안전운행해주세요.");
    // The first six characters of the order number are dropped and the rest is read as a number,
    // which removes its zeros: 26032800001 is shown as 1.
    EXPECT_EQ(sent(4), "안전운행해주세요.\n주문번호 : [ " + QString::number(order.mid(6).toLongLong()) + " ]\n관리자["
                           + USER_INFO.GRP_NAME + "]");
    EXPECT_EQ(sent(6), order);
    EXPECT_EQ(sent(15), "W");
    EXPECT_EQ(sent(16), rider);

    pick("제휴본사/총판으로 전화주세요.");
    // Empties the boxes, so that the later check of the written message finds its own box alone.
    boxes.take();
    EXPECT_EQ(sent(3), "[제휴본사/총판으로 전화주세요.]");
    // A message that asks for a call carries the number to ring in field 7: the user's own here,
    // the store's further down.
    EXPECT_EQ(sent(7), USER_INFO.AUTH_TEL);
    EXPECT_TRUE(sent(4).startsWith("제휴본사/총판으로 전화주세요.\n"));

    // A reference into the client's own list, so the change of the phone below is what the next
    // message sees.
    TST_LIST& store = *ST_LIST.find("S000004");
    ASSERT_FALSE(store.ST_TEL.trimmed().isEmpty());
    pick("발주가맹점으로 전화주세요.");
    boxes.take();
    EXPECT_EQ(sent(3), "[가맹점으로 전화주세요.]");
    EXPECT_EQ(sent(7), store.ST_TEL);
    EXPECT_EQ(sent(16), rider);
    // A blank counts as no number. The list does not have to be empty for the message to be held
    // back.
    store.ST_TEL = " ";
    server.clearRequests();
    pick("발주가맹점으로 전화주세요.");
    EXPECT_TRUE(server.requests("MG00_03_V01").isEmpty()) << "A store without a phone gets no call asked for.";

    pick("직접입력");
    // The written message opens a window of its own, which has to be sent from there; the rider of
    // the clicked order must still be the one addressed.
    QWidget* compose = topLevel("FRM_SEND_MSG");
    ASSERT_TRUE(compose);
    ASSERT_TRUE(compose->isVisible());
    child<QPlainTextEdit>(*compose, "CMM_BODY")->setPlainText("도착하면 전화주세요");
    click(*compose, "cxButton1");
    EXPECT_THAT(boxes.take(), ElementsAre("성공했습니다."));
    EXPECT_EQ(server.lastRequest("MG00_03_V01").text(4), "도착하면 전화주세요");
    EXPECT_EQ(server.lastRequest("MG00_03_V01").text(16), rider);
}

TEST_F(RiderMapTest, AnOrderWithoutAPositionIsPinnedBesideItsStore)
{
    open();
    const QString rider = riderOnDuty();
    selectRider(rider);
    // The order comes without a position, so the pin has to be placed from the store's.
    const QString order = server.command("addOrder", {{"status", 2001}, {"located", false}}).toString();
    server.command("dispatch", {{"order", order}, {"rider", rider}});
    pass(3s);
    ASSERT_EQ(held().rowOf("CTV_WK_ORD_ORD_NO", order), 0);
    const QString sequence = held().text(0, "CTV_WK_ORD_TODAY_ALL_NO");
    const TST_LIST& store = *ST_LIST.find("S000004");
    BrowserView* page = browser("Chromium2");
    EXPECT_EQ(evaluate(page, QString("markers.get('%1').picture").arg(sequence)), "ACTION/loop.png");
    // The pin stands 0.001128 degrees east of the store, clear of the store's own pin. The small
    // tolerance allows for the way through text and back.
    EXPECT_NEAR(evaluate(page, QString("markers.get('%1').lng").arg(sequence)).toDouble(),
                store.ST_LNG_X.toDouble() + 0.001128, 1e-9);
    EXPECT_EQ(evaluate(page, QString("lines.get('%1').points.length").arg(sequence)), "2")
        << "The line runs from the pin to the store.";
}

TEST_F(RiderMapTest, TheRequestsStandLeftOfTheMapInTheSecondLayout)
{
    openSecondLayout();
    awaitLoad(browser("Chromium1"));
    EXPECT_TRUE(child(*map, "pnlReadyOrderTop")->isVisible());
    // The button for dispatching several orders exists twice, once for each layout, and only the
    // one that belongs to the layout may show.
    EXPECT_FALSE(child(*map, "btnWorkMultiBaecha")->isVisible());
    EXPECT_TRUE(child(*map, "btnWorkMultiBaecha2")->isVisible());
    map->resize(1200, 768);
    shoot("dispatchmap-second-layout");
}

TEST_F(RiderMapTest, TheDestinationAndTheStoreSearchesAreAlternatives)
{
    // Only the grid is read here, so the map's load is not awaited.
    openSecondLayout();
    const QString order = server.command("addOrder", {{"status", 2001}}).toString();
    pass(3s);
    const int row = requests().rowOf("DMO_ORD_NO", order);
    ASSERT_GE(row, 0);
    const QString address = requests().text(row, "DMO_CU_ADDR");
    const QString store = requests().text(row, "DMO_ST_NAME");
    // Fills both fields, runs the search and tells whether the order is still listed. Every call
    // sets both, so nothing is left over from the one before.
    const auto search = [&](const QString& destination, const QString& storeName) {
        child<QLineEdit>(*map, "edtWorkControlEaAddr")->setText(destination);
        child<QLineEdit>(*map, "edtWorkControlStName")->setText(storeName);
        click(*map, "btnReadySearch");
        return requests().rowOf("DMO_ORD_NO", order) >= 0;
    };
    EXPECT_TRUE(search(address, "없는 가맹점")) << "The destination alone finds it.";
    EXPECT_TRUE(search("없는 주소", store)) << "The store alone finds it.";
    // A request is dropped only when neither field matches: the two are joined by "or".
    EXPECT_FALSE(search("없는 주소", "없는 가맹점"));
    click(*map, "btnReadyReset");
    // The search before has emptied the order from the list, so this shows that the reset clears
    // the filter and fills the list again.
    EXPECT_GE(requests().rowOf("DMO_ORD_NO", order), 0);
}

/// A whole last packet with the body, as an answer sent twice would be.
QByteArray packetOf(const QByteArray& body)
{
    QByteArray packet(4, '\0');
    // The length covers the five characters of "10001" and the body, but not its own four bytes. A
    // body of 42 bytes gives 47, in a packet of 51 bytes.
    qToLittleEndian(quint32(body.size() + 5), packet.data());
    return packet + "10001" + body;
}

TEST_F(RiderMapTest, DispatchesAndStatusChangesInDoubtAreToldAsUnansweredAndSentOnce)
{
    const QString netFail = "인터넷 연결이 원활하지 정보 요청에 실패했습니다.";
    const QString asked = "상태를 변경하시겠습니까?";
    // The map's actions show their result: the code of no reply and its text.
    const QString noReply = "999│" + netFail + "│";
    open("branch");
    const QString rider = riderOnDuty();
    const QString other = otherRiderOnDuty(rider);
    ASSERT_FALSE(other.isEmpty());
    selectRider(rider);
    QWidget& board = *child(window(), "FRM_ORD");
    GridDriver orders(board, "CTV_MAIN");
    // The orders of every store on the board, not only those of the user's own.
    click(board, "CBT_ORD_IN");
    // Right-clicks the order on the board and triggers an item. The menu is closed first, as its
    // actions outlast the popup.
    const auto fromBoard = [&](const QString& order, const QString& item) {
        orders.rightClick(orders.rowOf("CTV_MAIN_ORD_NO", order), "CTV_MAIN_STATUS_CD");
        auto* menu = child<QMenu>(board, "PPM_LIST");
        menu->close();
        trigger(*menu, item);
    };
    // The same for the rider's list in the map window, whose menu has the same name but belongs to
    // the other window.
    const auto fromMap = [&](const QString& order, const QString& item) {
        held().rightClick(held().rowOf("CTV_WK_ORD_ORD_NO", order), "CTV_WK_ORD_ADDR4");
        auto* menu = child<QMenu>(*map, "PPM_LIST");
        menu->close();
        trigger(*menu, item);
    };
    const QJsonObject waiting{{"status", 2001}};
    struct Action {
        std::string name;
        QString id;
        QJsonObject added; ///< The order that it acts on, as the server adds it.
        bool dispatched;   ///< Whether the order goes to the selected rider first.
        bool asks;         ///< Whether the operator is asked first, and answers "예".
        std::function<void(const QString&)> act;
        QString told; ///< What the operator is told when no answer counts.
    };
    // Five ways to change an order, each run against every fault below. The callbacks hold
    // references to the helpers and riders above, so they are good only within this test.
    const QList<Action> actions{
        {"the board's dispatch", "CS01_18_V03", waiting, false, false,
         [&](const QString& order) {
             fromBoard(order, "배송원배차");
             GridDriver(board, "CTV_DVRY_VIEW").click(0, "CDV_SELECT_BAECHA");
         },
         netFail},
        {"the board's status change", "CS01_11_V02", waiting, true, true,
         [&](const QString& order) { fromBoard(order, "완료변경"); }, netFail},
        {"the map's change of rider", "CS01_18_V03", waiting, true, false,
         [&](const QString& order) { fromMap(order, "NChgDvry" + other); }, noReply},
        {"the map's status change", "CS01_11_V02", waiting, true, true,
         [&](const QString& order) { fromMap(order, "NEtcDvryCancel"); }, noReply},
        {"the new order alarm's confirmation",
         "CS01_12_V02",
         {{"path", "1003"}},
         false,
         false,
         [&](const QString& order) {
             // This action opens the alarm window over the board; the button in it sends the
             // confirmation.
             fromBoard(order, "접수확인");
             click(*child(board, "FRM_ALAM_ORDER"), "CBT_60");
         },
         netFail},
    };
    const QByteArray accepted = R"({"OUT_CODE":"1","OUT_MSG":"","OUT_VAL":""})";
    const QByteArray refused = R"({"OUT_CODE":"0","OUT_MSG":"처리할 수 없는 주문입니다.","OUT_VAL":""})";
    // The first two put a whole, well-formed packet in front of the real answer, the third sends
    // one after it and the last gives no answer. An acceptance and a refusal are both tried, since
    // neither may be taken for the answer.
    const QList<std::pair<std::string, standin::Fault>> faults{
        {"an acceptance ahead", {.ahead = packetOf(accepted)}},
        {"a refusal ahead", {.ahead = packetOf(refused)}},
        {"an answer after", {.stray = packetOf(accepted)}},
        {"no answer", {.cutAfter = 0}},
    };
    for (const Action& action : actions) {
        for (const auto& [faultName, fault] : faults) {
            SCOPED_TRACE(action.name + ", " + faultName);
            // A new order for every round, so that what one fault leaves behind does not touch the
            // next.
            const QString order = server.command("addOrder", action.added).toString();
            if (action.dispatched)
                server.command("dispatch", {{"order", order}, {"rider", rider}});
            pass(3s);
            boxes.take();
            // Requests of earlier rounds are not cleared, so this round is measured by the
            // difference.
            const qsizetype sentBefore = server.requests(action.id).size();
            server.fault(action.id, fault);
            if (action.asks)
                boxes.answer("예");
            action.act(order);
            // In all rounds the operator reads the same text for no answer, even where a packet
            // said accepted or refused.
            EXPECT_THAT(boxes.take(),
                        ElementsAreArray(action.asks ? QStringList{asked, action.told} : QStringList{action.told}));
            EXPECT_THAT(server.requests(action.id), SizeIs(sentBefore + 1));
            // A further wait gives a repeated request or a late box time to appear; neither may.
            pass(3s);
            EXPECT_THAT(boxes.take(), IsEmpty());
            EXPECT_THAT(server.requests(action.id), SizeIs(sentBefore + 1));
            // The alarm window can still be open when its confirmation was not answered, and it is
            // closed so that the next round starts from the board.
            if (QWidget* alarm = board.findChild<QWidget*>("FRM_ALAM_ORDER"); alarm && alarm->isVisible())
                alarm->close();
        }
    }
}

} // namespace
