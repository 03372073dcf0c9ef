/*
 * Opens existing orders in a change window and checks what it shows, which buttons it offers and
 * what it sends back. Most orders are added by server command or entered through the window first;
 * odd field values come from a scripted CS01_13_V01 reply, the request that loads an order. The
 * window works from the status it loaded, so tests reopen an order after its status has moved on.
 * Requests are compared as whole strings or by position, which makes the order of fields part of
 * what is tested.
 */
#include "core/ugnl.h"
#include "intake/window/EntryTest.h"
#include "support/Rows.h"
#include "support/Screenshot.h"

#include <QMenu>

using namespace std::chrono_literals;
using intake::OrderSource;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ModifyOrderTest : public EntryTest {
protected:
    /// Enters NextOrder with one line of goods.
    void enterOrder(const QString& saveButton, const QString& kindButton = "CRB_ORD")
    {
        // The customer has to be known before the call comes in, and the past goods come with that
        // customer. The requests are cleared at the end so that a test sees only what follows the
        // entry.
        knowCustomer();
        takeCall(Chicken);
        addPastGoods();
        click(kindButton);
        click(saveButton);
        server.clearRequests();
    }

    void cancelWith(const QString& button, const QString& reason)
    {
        click(button);
        // The button only opens the menu of reasons; the cancellation goes out when a reason is
        // triggered.
        auto* menu = child<QMenu>(window(), "PPM_CANCEL");
        EXPECT_TRUE(menu->isVisible());
        menu->hide();
        trigger(*menu, reason);
    }

    void dispatchToFirstRider() { grid("CTV_DVRY").click(0, "CTV_DVRYColumn1"); }

    QString completedOrder()
    {
        // The steps are made on the server directly, so no window is open and no request of a
        // window is recorded for them. The dispatch comes first, so the completed order has a
        // rider.
        const QString orderNo = addOrder(2001);
        server.command("dispatch", {{"order", orderNo}, {"rider", "W00001"}});
        server.command("setStatus", {{"order", orderNo}, {"status", 4001}});
        return orderNo;
    }

    /// The header of a plain delivery order with some fields changed.
    static QStringList header(const std::map<int, QString>& changes)
    {
        // Column numbers with their values. An entry in changes replaces the one here, so
        // header({{13, ""}}) blanks the N of column 13.
        std::map<int, QString> fields{
            {1, "1001"}, {2, "1001"},  {3, "1001"}, {4, "S000004"}, {11, "2026-03-02 12:10:00"},
            {13, "N"},   {30, "37.5"}, {31, "127"}, {38, "8001"},   {40, "1"},
            {60, "N"},   {70, "0"}};
        return rowWith(74, {fields, changes});
    }
};

TEST_F(ModifyOrderTest, AnOrderIsChangedRequestedDispatchedCompletedAndCancelled)
{
    enterOrder("CBT_ACCEPT");
    openOrder(NextOrder, {.status = "1001", .todayNumber = "31"});
    EXPECT_THAT(openTabs(), ElementsAre("수정[접수-31]"));
    EXPECT_EQ(sent("CS01_13_V01"), "260302000031|head|1|");
    EXPECT_EQ(sent("CS01_17_V01"), "S000004|7000|H0001||||260302000031|");
    // Opening an order must not ask for the fee again; the fee it was saved with stands.
    EXPECT_THAT(server.requests("CS01_09_V03"), IsEmpty());
    EXPECT_EQ(buttons(), "수정 배달요청 대기 취소 닫기");
    saveScreenshot(host, "modify-received");
    type("CM_ETC", "빨리");
    server.clearRequests();
    click("cxButton86");
    // The button saves the changes first and only then moves the order on, from 1001 to 2001.
    EXPECT_THAT(server.requestIds(), ElementsAre("CS01_22_V07", "CS01_19_V01", "CS01_11_V02"));
    EXPECT_EQ(
        sent("CS01_22_V07"),
        "260302000031|head|1001|1001|1001|1001|N||8001|3500|1|15|역삼동|서울 강남구 역삼동 12-3|301호|37.5|127.03|"
        "빨리|01011112222|20500|0|0|1|1002|20500|0|1|후라이드 치킨(순살,매운맛)|서울 강남구 테헤란로 10|10|서울|"
        "강남구||N|7|역삼1동|테헤란로|한빛타워|12-3|10||");
    EXPECT_EQ(sent("CS01_11_V02"), "260302000031|head|7|1001|2001||||");

    openOrder(NextOrder);
    // With no rider chosen yet, this button only leads to the page of riders. The request goes out
    // on the click in the list.
    click("CBT_22001");
    EXPECT_EQ(pageInFront(), "배송원배차");
    saveScreenshot(host, "modify-riders");
    // The search narrows the list, so that the first row is W00002 and not the rider who would
    // otherwise head it.
    type("CTE_DVLY_SEARCH", "기사7000-0002");
    press(window(), "CTE_DVLY_SEARCH", Qt::Key_Return);
    dispatchToFirstRider();
    EXPECT_EQ(sent("CS01_18_V03"), "260302000031|head|7|W00002||1|");

    // The order is opened anew for each button, as every step needs the status that the one before
    // it left.
    for (const char* button : {"CBT_33003", "CBT_44001"}) {
        openOrder(NextOrder);
        click(button);
    }
    // Read after completion and before the cancellation, so the difference below is what the
    // cancelled settlement gives back: the fee of 3500.
    const qint64 storeCash = server.command("balance", {{"account", Chicken}}).toInteger();
    openOrder(NextOrder);
    EXPECT_EQ(buttons(), "수정 수정정산 취소 취소+정산취소 닫기");
    turnTo("페이송금");
    saveScreenshot(host, "modify-completed");
    cancelWith("CBT_540021", "주소 오류");
    EXPECT_EQ(sent("CS01_11_V02"), "260302000031|head|7|4001|4002|1004|||");
    EXPECT_EQ(sent("CS01_27_V01"), "260302000031|head|7|4002|");
    EXPECT_EQ(server.command("balance", {{"account", Chicken}}).toInteger(), storeCash + 3500);

    openOrder(NextOrder);
    EXPECT_EQ(buttons(), "수정 취소건신규접수 (준비) (정산취소) 닫기");
    // Drops the boxes of the steps so far, so that the next check sees the one from this click
    // alone.
    boxes.take();
    click("CBT_71001");
    EXPECT_EQ(sent("CS01_30_V01"), "260302000031|head|7|1|");
    EXPECT_THAT(boxes.take(), ElementsAre("신규로 접수되었습니다.\r\n"));
    EXPECT_THAT(openTabs(), IsEmpty());
}

TEST_F(ModifyOrderTest, PayIsSentToAPartyOfTheOrder)
{
    const QString orderNo = completedOrder();
    openOrder(orderNo);
    turnTo("페이송금");
    grid("CTV_SEND_CASH").click(1, "NAME");
    // The half goes to the even number, so 5000 is sent.
    type("cxCurrencyEdit1", "5000.5");
    type("cxTextEdit3", "1234");
    click("cxButton29");
    EXPECT_THAT(sent("CS01_21_V01"), HasText("|1005|5000|" + orderNo));
    EXPECT_THAT(boxes.take(), ElementsAre("송금했습니다."));
}

TEST_F(ModifyOrderTest, ChangedGoodsAreSentAgainAndAFailureKeepsTheWindow)
{
    // The goods come to 39,600: (8000 + 500 + 300) x 2 = 17600 for 치킨, 7000 for 양념 and 5000 x 3 =
    // 15000 for 치즈볼. 치즈볼 names 7, the mark of the first line; 남의 것 names 9, which neither line
    // carries, so its 1 is left out. The 100 typed as service amount is not part of the sum
    // either.
    server.script("CS01_13_V01",
                  {.rows1 = {header({})},
                   .rows2 = {QString("|401|치킨|2|9000|8000|2|순살|500||0|7|2|0||0|0|소스|300|9").split('|'),
                             QString("|402|양념|x|7000|1|3||0||0|8|0|0||0|0||0|0").split('|')},
                   .rows3 = {{"7", "", "치즈볼", "5000", "3", "", "406"}, {"9", "", "남의 것", "1", "1", "", "1"}}});
    const QString orderNo = addOrder(1001);
    openOrder(orderNo);
    type("CCR_SRV_AMT", "100");
    EXPECT_EQ(text("CCR_GOODS_AMT"), "39,600");

    // Only the added item 치즈볼 is refused. The second line of goods must still be sent after it,
    // and the box names just the item that failed.
    server.script("CS01_08_V02", {.code = "0"});
    server.clearRequests();
    click("CBT_10009");
    EXPECT_THAT(server.requestIds(),
                ElementsAre("CS01_22_V07", "CS01_23_V01", "CS01_06_V04", "CS01_08_V02", "CS01_06_V04", "CS01_19_V01"));
    EXPECT_EQ(sent("CS01_08_V02"), "S000004|head|" + orderNo + "|1|401|406|치즈볼|5000|3|||");
    // The text is the first line's name and the number of further lines, here one.
    EXPECT_EQ(server.lastRequest("CS01_22_V07").text(27), "치킨외 1건");
    EXPECT_THAT(boxes.take(), ElementsAre(HasText("치즈볼")));

    // A line whose answer never came may be saved: it is told as unanswered, and nothing is sent again.
    server.fault("CS01_06_V04", {.cutAfter = 0});
    server.clearRequests();
    click("CBT_10009");
    // CS01_08_V02 is absent this time: 치즈볼 hangs on the line of 치킨, whose answer never came, so it
    // is not sent and is told as not saved. The other line still goes out.
    EXPECT_THAT(server.requestIds(),
                ElementsAre("CS01_22_V07", "CS01_23_V01", "CS01_06_V04", "CS01_06_V04", "CS01_19_V01"));
    EXPECT_THAT(boxes.take(), ElementsAre("인터넷 연결이 원활하지 정보 요청에 실패했습니다.\r\n치킨",
                                          "주문은 저장되었으나 다음 상품은 저장되지 않았습니다.\r\n치즈볼"));

    // When the order itself is refused, no goods may follow. The reply serves once and the window
    // stays open, so the second click saves.
    server.script("CS01_22_V07", {.code = "0", .message = "안 됨"});
    server.clearRequests();
    click("CBT_10009");
    EXPECT_THAT(server.requestIds(), ElementsAre("CS01_22_V07", "CS01_19_V01"));
    click("CBT_10009");
    EXPECT_THAT(boxes.take(), ElementsAre("실패했습니다.\n안 됨", "수정했습니다."));
}

TEST_F(ModifyOrderTest, AnUntouchedPickupTimeStaysAndCookingCountsFromItsStart)
{
    enterOrder("CBT_ACCEPT", "CRG_TAKEOUT");
    // Five minutes pass between entry and change. The pickup time must go back as 12:45, as
    // entered; counted anew from the present it would have moved.
    advance(5min);
    openOrder(NextOrder);
    EXPECT_EQ(buttons(), "수정 완료 취소 닫기");
    // A takeout order has no page of riders, so there is nothing to turn to.
    EXPECT_THROW(turnTo("배송원배차"), std::runtime_error);
    click("CBT_40009");
    EXPECT_THAT(sent("CS01_22_V07"), HasText("|1002|1001|1002|1001|Y|20260302124500|8001|0|1|15|"));

    const QString orderNo = addOrder(2001);
    advance(20min);
    openOrder(orderNo);
    turnTo("배송원배차");
    EXPECT_EQ(text("lbMakeTime"), "조리시간\r\n5분");
    EXPECT_FALSE(child(window(), "CRG_TAKEOUT")->isEnabled());
    choose("CCB_WAIT_TIME", "10분");
    click("CBT_20009");
    // The time chosen is what is still to come: 20 minutes have passed since the start, and 10
    // more make 30.
    EXPECT_EQ(server.lastRequest("CS01_22_V07").text(11), "30");
}

TEST_F(ModifyOrderTest, LoadedValuesGoBackUnchanged)
{
    const QString orderNo = addOrder(1001);
    // Each changed column tests one way back: -700 is shown and sent as a discount of 700, the 12
    // of column 43 shows as -12 minutes but is sent as 12, and the blank column 31 stays blank
    // instead of turning into 0. That blank is also why the window asks about the address before
    // saving.
    server.script("CS01_13_V01",
                  {.rows1 = {header({{3, "2001"}, {31, ""}, {33, "-700"}, {43, "12"}, {55, "앱 주소"}, {56, "5"}})}});
    server.script("CS01_15_V01", {.rows1 = {{"쿠폰", "500"}, {"포인트", "200"}}});
    openOrder(orderNo);
    EXPECT_EQ(text("lbMakeTime"), "조리시간\r\n-12분");
    EXPECT_EQ(text("CCB_WAIT_TIME") + text("CCB_LOCK_TIME") + text("CM_ADDR_DETAIL"), "15분10초앱 주소");
    EXPECT_THAT(itemTexts(child<QComboBox>(window(), "CCB_O3")), ElementsAre("외부연동"));
    EXPECT_EQ(child(window(), "CCR_DOWN_AMT")->toolTip(), "쿠폰 : 500\n\r포인트 : 200");

    boxes.answer("예");
    click("CBT_10009");
    EXPECT_THAT(boxes.take(), ElementsAre("주소가 정확하지 않습니다.\r\n주문을 저장하시겠습니까?", "수정했습니다."));
    EXPECT_EQ(sent("CS01_22_V07"),
              orderNo + "|head|1001|1001|1001|2001|N||8001|0|1|12||||37.5||||0|700|0|1|1002|0|0|3|||5||||N|7|||||||");
}

TEST_F(ModifyOrderTest, ADiscountWhoseSizeNoWholeNumberHoldsShowsAsNoneAndNeverAWrappedOne)
{
    const QString orderNo = addOrder(1001);
    // The discount is loaded as a negative number and shown without its sign. The lowest 64-bit
    // number has no positive counterpart, so it shows as 0; the next one up still turns into the
    // highest.
    const std::pair<const char*, const char*> loadedAndShown[] = {
        {"-9223372036854775808", "0"}, {"-9223372036854775807", "9,223,372,036,854,775,807"}, {"-700", "700"}};
    for (const auto& [loaded, shown] : loadedAndShown) {
        SCOPED_TRACE(loaded);
        server.script("CS01_13_V01", {.rows1 = {header({{33, loaded}})}});
        openOrder(orderNo);
        EXPECT_EQ(text("CCR_DOWN_AMT"), shown);
    }
}

TEST_F(ModifyOrderTest, CookingMinutesWhoseNegativeNoIntegerHoldsShowAsNoneAndNeverAWrappedFigure)
{
    const QString orderNo = addOrder(1001);
    // The label shows the loaded minutes with the sign turned, so 12 gives -12. The lowest 32-bit
    // number cannot be turned and shows as 0.
    const std::pair<const char*, const char*> loadedAndShown[] = {
        {"-2147483648", "조리시간\r\n0분"}, {"-2147483647", "조리시간\r\n2147483647분"}, {"12", "조리시간\r\n-12분"}};
    for (const auto& [loaded, shown] : loadedAndShown) {
        SCOPED_TRACE(loaded);
        server.script("CS01_13_V01", {.rows1 = {header({{43, loaded}})}});
        openOrder(orderNo);
        EXPECT_EQ(text("lbMakeTime"), shown);
    }
}

TEST_F(ModifyOrderTest, AnOrderWithoutATakeoutMarkKeepsItsAddressAndFee)
{
    const QString orderNo = addOrder(1001);
    // Column 13 is blank instead of N. The order must still count as a delivery: it is sent with N
    // and type 1001, and keeps the address of column 28 and the fee of 3000.
    server.script("CS01_13_V01", {.rows1 = {header({{13, ""}, {28, "역삼동 1"}, {39, "3000"}})}});
    openOrder(orderNo);
    click("CBT_40009");
    EXPECT_THAT(sent("CS01_22_V07"), HasText("|1001|1001|1001|1001|N||8001|3000|1|0||역삼동 1||37.5|127|"));
}

TEST_F(ModifyOrderTest, APrepaidOrderKeepsAZeroToCollectButNotOneThatWasTypedThrough)
{
    const QString orderNo = addOrder(1001);
    // Both orders are prepaid and differ in the amount to collect. Loaded as 15000, it follows the
    // goods to 20,000; loaded as 0, it stays 0.
    const std::pair<const char*, const char*> loadedAndShown[] = {{"15000", "20,000"}, {"0", "0"}};
    for (const auto& [loaded, shown] : loadedAndShown) {
        server.script("CS01_13_V01", {.rows1 = {header({{34, "2"}, {36, loaded}})}});
        openOrder(orderNo);
        // Emptying the field takes the goods amount through nothing before 20000 is typed. The
        // zero that this causes must not be taken for a loaded zero and kept.
        type("CCR_GOODS_AMT", "");
        type("CCR_GOODS_AMT", "20000");
        EXPECT_EQ(text("CCR_AMOUNT"), shown);
    }
}

TEST_F(ModifyOrderTest, AnOrderThatCannotBeLoadedCanOnlyBeClosed)
{
    const QString orderNo = addOrder(2001);
    // The last one's goods line holds the separator in its name and in an option's name: it cannot be read, and a
    // save would lose it.
    const ScriptedReply failures[] = {
        {.code = "0", .message = "없는 주문"},
        {.rows1 = {header({{11, "어제"}})}},
        {.rows1 = {{"too", "short"}}},
        {},
        textRowsOf({.rows1 = {header({})},
                    .rows2 = {QString("|401|치|킨|2|9000|8000|2|순|살|500||0|7|0|0||0|0||0|0").split('|')}})};
    for (const ScriptedReply& failure : failures) {
        // Opened first with the server's own reply, so the window holds an address and rows that
        // the failed load has to clear away.
        openOrder(orderNo);
        server.script("CS01_13_V01", failure);
        openOrder(orderNo);
        EXPECT_THAT(boxes.take(), ElementsAre(HasText("불러오지 못했습니다.")));
        EXPECT_EQ(buttons(), "닫기");
        EXPECT_EQ(text("CTE_ADDR1"), "");
        // Counts are not negative, so a sum of 0 means that all three lists are empty.
        EXPECT_EQ(grid("CTV_DVRY").rowCount() + grid("CTV_SEND_CASH").rowCount() + grid("CTL_GOODS").rowCount(), 0);
    }
    // Here the order loads, but column 2 holds a status the window does not know. The box has to
    // name it, and the window must still close.
    server.script("CS01_13_V01", {.rows1 = {header({{2, "9999"}})}});
    openOrder(orderNo);
    EXPECT_THAT(boxes.take(), ElementsAre(HasText("9999")));
    click("CBT_CLOSE");
    EXPECT_THAT(openTabs(), IsEmpty());
}

TEST_F(ModifyOrderTest, AForeignOrderOpensOnTheRidersAndKeepsItsType)
{
    // Two orders of other stores are opened one after the other; the checks below are on the
    // second, which is in front.
    openOrder(addOrder(2001, Convenience));
    openOrder(addOrder(2001, "S000007"));
    EXPECT_EQ(pageInFront(), "배송원배차");
    EXPECT_TRUE(isShown("edtCuTel"));
    EXPECT_FALSE(child(window(), "cxGroupBox23")->isEnabled());
    // The page for sending pay is not offered for such an order, so turning to it throws.
    EXPECT_THROW(turnTo("페이송금"), std::runtime_error);
    saveScreenshot(host, "modify-foreign");
    click("CBT_20009");
    EXPECT_THAT(sent("CS01_22_V07"), HasText("|head|1001|2001|1001|"));
    EXPECT_EQ(server.lastRequest("CS01_22_V07").text(8), "8003");
}

TEST_F(ModifyOrderTest, APastOrderCanOnlyBeSettledAgain)
{
    const QString orderNo = completedOrder();
    // The source decides the last parameter of the load: 2 for a past order, where an order opened
    // from the current list sends 1.
    openOrder(orderNo, {.source = OrderSource::PastOrders});
    EXPECT_EQ(sent("CS01_13_V01"), orderNo + "|head|2|");
    EXPECT_EQ(buttons(), "(수정) 수정정산 (취소) (취소+정산취소) 닫기");
    server.fault("CS01_28_V01", {.cutAfter = 0});
    click("CBT_AJ_RECALC");
    EXPECT_THAT(boxes.take(), ElementsAre("인터넷 연결이 원활하지 정보 요청에 실패했습니다."))
        << "A settlement with no reply may have been made; it is not told as failed.";
    // The scripted refusal is used up by the first click, so the second gets the server's own
    // answer and succeeds. The first box has to say that the data was changed although the
    // settlement failed.
    server.script("CS01_28_V01", {.code = "3", .message = "마감"});
    click("CBT_AJ_RECALC");
    click("CBT_AJ_RECALC");
    EXPECT_EQ(sent("CS01_28_V01"), orderNo + "|head|7|4001|");
    EXPECT_THAT(boxes.take(),
                ElementsAre("3│마감\r\n데이터는 수정되었으나 정산은 실패하였습니다.", "수정 후 다시 정산하였습니다."));

    // The window takes its buttons from the status it loads, so the status is set before the order
    // is opened again.
    server.command("setStatus", {{"order", orderNo}, {"status", 4002}});
    openOrder(orderNo);
    boxes.answer("예");
    click("CBT_AJ_CANCEL");
    EXPECT_THAT(boxes.take(), ElementsAre("해당 주문의 정산을 취소하시겠습니까?", "정산취소되었습니다."));
    EXPECT_THAT(openTabs(), IsEmpty());
}

TEST_F(ModifyOrderTest, ACallUnderAQuestionOpensItsOwnTabAndTheAnswerStaysWithItsOrder)
{
    const QString orderNo = completedOrder();
    server.command("setStatus", {{"order", orderNo}, {"status", 4002}});
    openOrder(orderNo);
    knowCustomer();
    boxes.answer("예");
    // While the question is open, the order changes on the server and a call opens a tab in front.
    // The request must still carry the order asked about and 4002, the status it was opened with,
    // and the tab that closes afterwards must be the order's, not the call's.
    boxes.duringNext([&](QDialog&) {
        server.command("setStatus", {{"order", orderNo}, {"status", 4001}});
        takeCall(Chicken);
    });
    click("CBT_AJ_CANCEL");
    EXPECT_EQ(sent("CS01_27_V01"), orderNo + "|head|7|4002|");
    EXPECT_THAT(boxes.take(), ElementsAre("해당 주문의 정산을 취소하시겠습니까?", "정산취소되었습니다."));
    EXPECT_THAT(openTabs(), ElementsAre("01011112222"));
}

TEST_F(ModifyOrderTest, ADispatchThatCameSecondIsSentAgainAsAChange)
{
    const QString orderNo = addOrder(2001);
    openOrder(orderNo);
    // Another dispatch reaches the server after the window has loaded the order, so the window
    // still takes it for one without a rider. Its request comes second and is repeated with 2 in
    // place of 1 in the sixth field, without a question to the user.
    server.command("dispatch", {{"order", orderNo}, {"rider", "W00001"}});
    turnTo("배송원배차");
    dispatchToFirstRider();
    EXPECT_EQ(server.requests("CS01_18_V03").size(), 2);
    EXPECT_EQ(server.lastRequest("CS01_18_V03").text(5), "2");
    EXPECT_THAT(boxes.take(), ElementsAre("배차되었습니다.\r\n"));
    EXPECT_EQ(openTabs().size(), 1);

    // Now the rider is known on loading, so the window asks before it sends. The answer no leaves
    // the count of requests at two.
    openOrder(orderNo);
    turnTo("배송원배차");
    boxes.answer("아니오");
    dispatchToFirstRider();
    EXPECT_THAT(boxes.take(), ElementsAre("배차되어 있는 상태입니다.\r\n배송원을 변경하시겠습니까?"));
    EXPECT_EQ(server.requests("CS01_18_V03").size(), 2);
}

TEST_F(ModifyOrderTest, ASameDayOrderPrintsOnlyAfterAnAcceptedPickupRequest)
{
    knowCustomer({"1301", "", "", "1", "", ""});
    takeCall(Chicken);
    chooseStore(Parcels);
    // The spaces around the name have to be gone in the request below.
    type("edCustName", " 박수취 ");
    click("CBT_ACCEPT");
    // The order type given here decides how the order is loaded: CS01_44_V01 is asked in place of
    // CS01_13_V01.
    openOrder(NextOrder, {.orderType = "1009"});
    EXPECT_EQ(sent("CS01_44_V01"), "260302000031|head|1||");
    EXPECT_EQ(buttons(), "수정 집하요청 취소 인쇄 닫기");
    type("CCR_GOODS_AMT", "900");
    click("btnSameDayEdit");
    EXPECT_EQ(sent("CS01_38_V01"),
              "260302000031|head|7|1009|1001|1009|1001|01011112222||박수취||서울|강남구|역삼동|서울 강남구 역삼동 12-3|"
              "301호|서울 강남구 테헤란로 10|37.5|127.03|1|900|0|2|1001|900|0|8001|10||2|3500|1||||역삼1동|테헤란로|"
              "한빛타워|12-3|10|");
    EXPECT_EQ(sent("CS01_42_V01"), "260302000031|head|");
    EXPECT_THAT(sent("CS01_06_V04"), HasText("||0|260302000031|"));

    openOrder(NextOrder, {.orderType = "1009"});
    // The refusal holds for one click. It must print no label, while the accepted second request
    // prints exactly one, for this order.
    server.script("CS01_34_V01", {.code = "0"});
    click("btnSameDayReq");
    EXPECT_THAT(labels, IsEmpty());
    click("btnSameDayReq");
    EXPECT_EQ(sent("CS01_34_V01"), "260302000031|head|7|1001|6101|6101|||");
    EXPECT_THAT(labels, ElementsAre(NextOrder));
}

} // namespace
