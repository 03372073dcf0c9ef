/*
 * Works the order control window as an operator would. Ctrl+clicks on the board put orders into
 * the window's own list, and a card's button, a key or a cell of the list view then dispatches
 * them to a rider. Each test calls open() first and lets pass(3s) go by before it looks for what
 * the server has changed. Outcomes are read from the grids, the message boxes, the requests that
 * the server received and the calls that the map page recorded.
 */
#include "support/Browsers.h"
#include "support/ProgramTest.h"

#include "core/records/User.h"
#include "core/records/Worker.h"
#include "dispatchmap/order/CardBoard.h"
#include "orderboard/ORDU.h"
#include "session/Settings.h"
#include "widgets/CheckCombo.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QTest>

using testing::ElementsAre;

namespace {

constexpr int PatienceMs = 20'000;

/// The order control window of the running client, fed by the board's Ctrl+clicks.
class OrderMapTest : public ProgramTest {
protected:
    // The option needs the session that start() opens, and it must be set before
    // btnMainTopWorkControl is clicked: with "1" that button opens FRM_WORK_CONTROL_O. The map
    // stays null until here, and picked(), cards() and cardOf() dereference it.
    void open()
    {
        start();
        session::setOption(USER_SET.ViewWorkControlType, "1");
        click(window(), "cxButton5");
        click(window(), "btnMainTopWorkControl");
        map = window().findChild<QWidget*>("FRM_WORK_CONTROL_O");
        ASSERT_NE(map, nullptr);
        awaitLoad(child<BrowserView>(*map, "Chromium1"), PatienceMs);
    }

    GridDriver board() const { return {*child(window(), "FRM_ORD"), "CTV_MAIN"}; }
    GridDriver picked() const { return {*map, "cxGridDvryMultiOrder"}; }
    dispatchmap::CardBoard& cards() const { return *child<dispatchmap::CardBoard>(*map, "CTV_DVRY_CARD"); }
    // The rider must be among riders(). The index counts in riders(), which is also what shown()
    // holds, so a rider's place among the visible cards is a different number.
    const dispatchmap::CardRider& cardOf(const QString& rider) const
    {
        return cards().riders().at(cards().indexOf(rider));
    }

    /// Ctrl+clicks the order's row on the board.
    void pick(const QString& order) const
    {
        // The row is looked up for each click, as rows can shift when the board refreshes. The
        // same click on an order already picked removes it from the list.
        board().click(board().rowOf("CTV_MAIN_ORD_NO", order), "CTV_MAIN_STATUS_CD", Qt::ControlModifier);
    }

    QWidget* map = nullptr;
};

TEST_F(OrderMapTest, PickedOrdersGoToTheRiderOfACardAndARefusedOneStaysTicked)
{
    open();
    QStringList orders;
    for (int count = 0; count < 3; ++count)
        orders << server.command("addOrder", {{"status", 2001}}).toString();
    pass(3s);
    for (const QString& order : orders)
        pick(order);
    // The list keeps the order of the clicks, and a picked order comes in ticked.
    EXPECT_THAT(picked().texts("DMO_ORD_NO"), ElementsAre(orders[0], orders[1], orders[2]));
    EXPECT_THAT(picked().texts("DMO_ORD_CHK"), ElementsAre("Y", "Y", "Y"));
    pick(orders[1]);
    EXPECT_THAT(picked().texts("DMO_ORD_NO"), ElementsAre(orders[0], orders[2])) << "A second click lets it go.";
    // Picked again, this order goes to the end, so the list reads 0, 2, 1 and the order stands in
    // row 2.
    pick(orders[1]);

    // One of the three requests meets this refusal, and it is that of the last row: the list is
    // sent from its end upwards.
    server.script("CS01_18_V03", {.code = "9", .message = "배차할 수 없는 주문입니다."});
    const QString sequence = picked().text(2, "DMO_ORD_TODAY_ALL_NO");
    const int first = cards().shown().front();
    QTest::mouseClick(cards().viewport(), Qt::LeftButton, {}, cards().buttonRect(first).center());

    // The box lists the refused order alone; the two that went through are not reported beside it.
    EXPECT_THAT(boxes.take(), ElementsAre("순번:" + sequence + " 9│배차할 수 없는 주문입니다.\r\n"));
    EXPECT_EQ(server.requests("CS01_18_V03").size(), 3);
    EXPECT_THAT(picked().texts("DMO_ORD_NO"), ElementsAre(orders[1])) << "The refused order stays, ticked.";
    EXPECT_THAT(picked().texts("DMO_ORD_CHK"), ElementsAre("Y"));
    settle(child<BrowserView>(*map, "Chromium1"));
    saveScreenshot(*map, "dispatchmap-order-window");
}

TEST_F(OrderMapTest, APickedOrderLeavesWhenCancelledButStaysWhenDispatched)
{
    open();
    const QString waiting = server.command("addOrder", {{"status", 2001}}).toString();
    const QString taken = server.command("addOrder", {{"status", 2001}}).toString();
    pass(3s);
    pick(waiting);
    pick(taken);
    // Both changes are made before the client looks again, so one refresh has to tell them apart:
    // status 4002 removes its order from the list, a dispatch does not.
    server.command("dispatch", {{"order", taken}, {"rider", "W00001"}});
    server.command("setStatus", {{"order", waiting}, {"status", 4002}});
    pass(3s);
    EXPECT_THAT(picked().texts("DMO_ORD_NO"), ElementsAre(taken));
}

TEST_F(OrderMapTest, ADispatchThatNeedsConfirmingCountsOnlyWhenItIsConfirmedAndSent)
{
    open();
    const QString order = server.command("addOrder", {{"status", 2001}}).toString();
    pass(3s);
    pick(order);
    // Code "5" turns the message into a question to the operator instead of a failure.
    server.script("CS01_18_V03", {.code = "5", .message = "이미 배차가 많은 기사입니다. 배차할까요?"});
    // The answer is laid ready before the click, because the question comes up while the click is
    // still being handled.
    boxes.answer("아니오");
    const int first = cards().shown().front();
    QTest::mouseClick(cards().viewport(), Qt::LeftButton, {}, cards().buttonRect(first).center());
    const QStringList shown = boxes.take();
    // The question is followed by one result box, which must not report success after a refusal to
    // confirm.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], "이미 배차가 많은 기사입니다. 배차할까요?");
    EXPECT_NE(shown[1], "성공했습니다.");
    EXPECT_THAT(picked().texts("DMO_ORD_NO"), ElementsAre(order)) << "A declined dispatch keeps its order.";
}

TEST_F(OrderMapTest, AnOrderThatTheRiderHoldsByNowIsNotSentAgain)
{
    open();
    const QString order = server.command("addOrder", {{"status", 2001}}).toString();
    pass(3s);
    pick(order);
    const int first = cards().shown().front();
    // The card's index is also the rider's record in the CTV_DVRY grid, which gives the code that
    // the server needs.
    const QString rider = child<GridView>(*map, "CTV_DVRY")->displayText(first, "CTV_DVRY_WK_CODE");
    server.command("dispatch", {{"order", order}, {"rider", rider}});
    pass(3s);
    // Cleared so that the check below sees only what the card's button sends. The order is still
    // picked at this point, since a dispatch made elsewhere does not remove it.
    server.clearRequests();
    QTest::mouseClick(cards().viewport(), Qt::LeftButton, {}, cards().buttonRect(first).center());
    EXPECT_TRUE(server.requests("CS01_18_V03").isEmpty());
    EXPECT_TRUE(boxes.take().isEmpty());
}

TEST_F(OrderMapTest, AnOrderThatTheBoardNoLongerHoldsLeavesTheList)
{
    open();
    const QString order = server.command("addOrder", {{"status", 2001}}).toString();
    pass(3s);
    pick(order);
    // Without this check the empty list at the end would also pass if the order had never been
    // picked.
    ASSERT_THAT(picked().texts("DMO_ORD_NO"), ElementsAre(order));
    // The server replaces the day's orders by none, as after the business day has turned.
    server.script("CS01_01_V05", {.message = "A", .value = "2099-12-31T23:59:59.000"});
    pass(3s);
    EXPECT_TRUE(picked().texts("DMO_ORD_NO").isEmpty());
}

TEST_F(OrderMapTest, ACardShowsTheLastNineOfTwelveDispatchedOrders)
{
    open();
    const int first = cards().shown().front();
    const QString rider = child<GridView>(*map, "CTV_DVRY")->displayText(first, "CTV_DVRY_WK_CODE");
    // Twelve orders overfill the nine slots of a card, so the oldest must drop out.
    for (int count = 0; count < 12; ++count) {
        const QString order = server.command("addOrder", {{"status", 2001}}).toString();
        server.command("dispatch", {{"order", order}, {"rider", rider}});
    }
    // A thirteenth order goes on to 3003. Though it is the newest, it must not take a slot from
    // the dispatched ones.
    const QString departed = server.command("addOrder", {{"status", 2001}}).toString();
    server.command("dispatch", {{"order", departed}, {"rider", rider}});
    server.command("setStatus", {{"order", departed}, {"status", 3003}});
    pass(3s);
    click(*map, "chk4001"); // completed orders are taken too, but only after the dispatched ones

    // The rider's orders, last first, of one status.
    const auto lastFirst = [&](const QString& status) {
        // WkOrders is walked from its start and each address is put in front, which turns the
        // order round: the last order held comes out at index 0.
        QStringList addresses;
        for (const WorkerOrder& held : MY_WORKER.find(rider)->WkOrders) {
            if (held.WkOrderStatusCD == status)
                addresses.prepend(held.WkOrderEAddr);
        }
        return addresses;
    };
    const QStringList dispatched = lastFirst("3001");
    // At least twelve, not exactly, as the rider may have held orders before the test added its
    // own.
    ASSERT_GE(dispatched.size(), 12);
    // Slot 0 shows the last dispatched order. With the twelve added here, slot 8 shows the fourth,
    // and the first three are not shown.
    for (int slot = 0; slot < 9; ++slot) {
        const dispatchmap::CardSlot& shown = cardOf(rider).addresses.at(slot);
        EXPECT_EQ(shown.address, dispatched.at(slot)) << "slot " << slot + 1;
        EXPECT_EQ(shown.status, "3001");
        // The minutes are written with two digits, and less than one has passed.
        EXPECT_EQ(shown.time, "00");
    }
    // This click unticks the box for dispatched orders, which leaves the departed and the
    // completed ones to fill the card.
    click(*map, "chk3001");
    EXPECT_EQ(cardOf(rider).addresses.at(0).address, lastFirst("3003").front())
        << "Without 배차 the departed orders come first.";
    const QStringList completed = lastFirst("4001");
    const int afterDeparted = static_cast<int>(lastFirst("3003").size());
    // Completed orders start right behind the departed ones: with two departed, at slot index 2.
    // There is nothing to check when the rider has none or when departed orders fill all nine
    // slots.
    if (!completed.isEmpty() && afterDeparted < 9) {
        EXPECT_EQ(cardOf(rider).addresses.at(afterDeparted).status, "4001");
        EXPECT_TRUE(cardOf(rider).addresses.at(afterDeparted).time.isEmpty()) << "A completed order shows no time.";
    }
}

TEST_F(OrderMapTest, UntickingTheStartBoxClosesStoreOverlaysOnTheRiderMapAndSaysNOnTheOther)
{
    open();
    const QString order = server.command("addOrder", {{"status", 2001}, {"store", "S000005"}}).toString();
    pass(3s);
    pick(order);
    const int first = cards().shown().front();
    // A point 8 pixels inside the card's lower left corner selects the rider without pressing the
    // card's dispatch button.
    QTest::mouseClick(cards().viewport(), Qt::LeftButton, {}, cards().cardRect(first).bottomLeft() + QPoint(8, -8));
    BrowserView* riderMap = child<BrowserView>(*map, "Chromium2");
    awaitLoad(riderMap, PatienceMs);
    // Searches the page's record of calls, where item 0 is the function, item 1 the id and item 2
    // the flag. An empty flag leaves item 2 unchecked. Pending events are run first so that calls
    // still queued in the client reach the page.
    const auto called = [&](BrowserView* page, const QString& function, const QString& flag) {
        QCoreApplication::processEvents();
        const QString test = flag.isEmpty() ? QString() : QString(" && call[2] == '%1'").arg(flag);
        return evaluate(page,
                        QString("calls.some(call => call[0] == '%1' && call[1] == 'S000005'%2)").arg(function, test))
               == u"true";
    };
    click(*map, "chkMapInfoST");
    EXPECT_TRUE(called(riderMap, "changeImgMarkers_v02", "ST_02.png")) << "A picked store keeps its picture.";
    EXPECT_TRUE(called(riderMap, "showMarkers_V02", "Y"));
    // The second click unticks the box. The two pages are told differently: the rider's map closes
    // the overlay, the other shows the marker again with "N".
    click(*map, "chkMapInfoST");
    EXPECT_TRUE(called(riderMap, "closeOverlay", {}));
    EXPECT_TRUE(called(child<BrowserView>(*map, "Chromium1"), "showMarkers_V02", "N"));
}

TEST_F(OrderMapTest, TheCardsAreWorkedFromTheKeyboard)
{
    open();
    const QString order = server.command("addOrder", {{"status", 2001}}).toString();
    pass(3s);
    pick(order);
    // The keys below move to a second card, so there must be one.
    ASSERT_GE(cards().shown().size(), 2u);
    cards().setFocus();
    QTest::keyClick(&cards(), Qt::Key_Right); // the first card
    QTest::keyClick(&cards(), Qt::Key_Right);
    const int second = cards().shown().at(1);
    EXPECT_EQ(cards().focusedRider(), second);
    QTest::keyClick(&cards(), Qt::Key_Space);
    // Piece 3 of the value, counted from 0 between the bars, is the rider's code. It proves that
    // Space acted on the focused card and not on the first.
    EXPECT_EQ(server.lastRequest("CS01_18_V03").val.section(u'│', 3, 3), cards().riders().at(second).CTV_DVRY_WK_CODE);
    EXPECT_THAT(boxes.take(), ElementsAre("성공했습니다."));
    map->resize(1200, 768);
    settle(child<BrowserView>(*map, "Chromium1"));
    saveScreenshot(*map, "dispatchmap-order-window-small");
}

TEST_F(OrderMapTest, TheCardsFollowTheFiltersWhenARiderChanges)
{
    open();
    const int first = cards().shown().front();
    const QString rider = cards().riders().at(first).CTV_DVRY_WK_CODE;
    const QString name = cards().riders().at(first).CTV_DVRY_WK_NAME;
    auto* search = child<QLineEdit>(*map, "edtWorkControlWkName");
    search->setText(name);
    click(*map, "btnWkControlWkNameSearch");
    // The name has to single out one rider; otherwise the later check for no cards could not hold.
    ASSERT_THAT(cards().shown(), ElementsAre(first));
    // The search text stays as it is, so the change of name alone has to make the window filter
    // again.
    server.command("renameRider", {{"rider", rider}, {"name", "다른이름"}});
    pass(3s);
    EXPECT_TRUE(cards().shown().empty()) << "The renamed rider no longer matches the search.";
    EXPECT_EQ(GridDriver(*map, "CTV_DVRY").rowCount(), 0);
}

TEST_F(OrderMapTest, TwoPickedOrdersOfAStoreShareItsPin)
{
    open();
    const QString first = server.command("addOrder", {{"status", 2001}, {"store", "S000005"}}).toString();
    const QString second = server.command("addOrder", {{"status", 2001}, {"store", "S000005"}}).toString();
    pass(3s);
    pick(first);
    pick(second);
    BrowserView* page = child<BrowserView>(*map, "Chromium1");
    // The pin is filed under the store's code and not the order's, so both orders lead to the same
    // marker.
    EXPECT_EQ(evaluate(page, "markers.get('S000005').picture"), "ST_02.png");
    // Item 5 of an addmapMarkers_V02 call is the marker's id. One call for two picks shows that
    // the second pick did not add the pin again.
    EXPECT_EQ(evaluate(page, "calls.filter(call => call[0] == 'addmapMarkers_V02' && call[5] == 'S000005').length"),
              "1");
    // Letting the first order go must leave the pin, which the second still needs. Only when that
    // one goes too is the pin hidden.
    pick(first);
    EXPECT_EQ(evaluate(page, "markers.get('S000005').picture + markers.get('S000005').hidden"), "ST_02.pngfalse");
    pick(second);
    EXPECT_EQ(evaluate(page, "markers.get('S000005').hidden"), "true");
}

TEST_F(OrderMapTest, TheListViewDispatchesAndTheBranchChoiceGoesBothWays)
{
    open();
    click(*map, "radList");
    // The status boxes choose what the cards show, so they are hidden with them.
    EXPECT_FALSE(child(*map, "chk3001")->isVisible());
    const QString order = server.command("addOrder", {{"status", 2001}}).toString();
    pass(3s);
    pick(order);
    GridDriver riders(*map, "CTV_DVRY");
    const QString rider = riders.text(0, "CTV_DVRY_WK_CODE");
    riders.click(0, "CTV_DVRY_WK_BAECHA");
    EXPECT_EQ(server.lastRequest("CS01_18_V03").val.section(u'│', 3, 3), rider);
    EXPECT_THAT(boxes.take(), ElementsAre("성공했습니다."));

    auto* mapBranches = child<CheckCombo>(*map, "cccbBrName");
    auto* boardBranches = child<CheckCombo>(*child(window(), "FRM_ORD"), "cccbBrName");
    // The choice is made in the board's feed, not in either combo box, so both have to take it
    // over from there.
    child<TFRM_ORD>(window(), "FRM_ORD")->feed().selectBranches({"B0001"});
    EXPECT_EQ(mapBranches->summary(), boardBranches->summary());
    EXPECT_EQ(mapBranches->summary(), "강남총판");
    EXPECT_THAT(riders.texts("CTV_DVRY_BR_CODE"), testing::Each(QString("B0001")));
}

TEST_F(OrderMapTest, TheSelectedRiderIsFollowedOnBothMaps)
{
    open();
    const int first = cards().shown().front();
    const QString rider = cards().riders().at(first).CTV_DVRY_WK_CODE;
    QTest::mouseClick(cards().viewport(), Qt::LeftButton, {}, cards().cardRect(first).bottomLeft() + QPoint(8, -8));
    BrowserView* riderMap = child<BrowserView>(*map, "Chromium2");
    awaitLoad(riderMap, PatienceMs);
    // The next steps read the marker's fields, which needs the marker to be on the page.
    ASSERT_EQ(evaluate(riderMap, QString("markers.has('%1')").arg(rider), PatienceMs), "true");

    server.command("moveRider", {{"rider", rider}, {"latitude", 37.5012}, {"longitude", 127.0391}});
    pass(3s);
    // The position is compared as text, so it must reach the page with its digits unchanged.
    for (const char* page : {"Chromium1", "Chromium2"})
        EXPECT_EQ(evaluate(child<BrowserView>(*map, page), QString("markers.get('%1').lat").arg(rider), PatienceMs),
                  "37.5012")
            << page;
    EXPECT_EQ(evaluate(riderMap, "calls.some(call => call[0] == 'moveMap' && call[1] == '127.0391')", PatienceMs),
              "true")
        << "The selected rider's map follows its rider.";
}

} // namespace
