/*
 * Drives the history page and the pay page of one order against a scripted server. The fixture
 * adds an order and dispatches it to a rider before each test body, so the server has events to
 * list for it. A test fills the named fields, clicks, and then compares the boxes raised, the
 * parameters of the last request and, for a transfer, the balance on the server. The user's cash
 * and rights sit in the global USER_INFO, which the tests set before or after a page is loaded,
 * depending on what they check.
 */
#include "core/ugnl.h"
#include "intake/history/HistoryPage.h"
#include "intake/panels/PanelTest.h"
#include "intake/pay/PayTransferPage.h"
#include "support/GridDriver.h"
#include "support/Screenshot.h"

#include <QLineEdit>

using namespace intake;
using testing::ElementsAre;

namespace {

class OrderPagesTest : public PanelTest {
protected:
    // The order member is initialised before this body runs, so its number is already there to
    // dispatch.
    OrderPagesTest() { server.command("dispatch", {{"order", order}, {"rider", "W00001"}}); }

    PayTransferPage* openPayPage()
    {
        USER_INFO.GRP_CASH = "10000";
        USER_INFO.CASH_DEPOSIT = "2000";
        USER_INFO.CASH_OSTD = "1000";
        auto* page = new PayTransferPage;
        show(page);
        page->proc_Load_Pay_Recv(order);
        return page;
    }

    // Replaces both texts and clicks send. It chooses no payee, so a row of CTV_SEND_CASH has to
    // be clicked first for the transfer to go out.
    void pay(const QString& amount, const QString& pin)
    {
        child<QLineEdit>(window, "cxCurrencyEdit1")->setText(amount);
        child<QLineEdit>(window, "cxTextEdit3")->setText(pin);
        click(window, "cxButton29");
    }

    qint64 balance() { return server.command("balance", {{"account", store}}).toInteger(); }

    const QString order = server.command("addOrder").toString();
};

TEST_F(OrderPagesTest, TheHistoryIsNewestFirstAndNeverThatOfAnEarlierOrder)
{
    auto* page = new HistoryPage;
    show(page);
    page->showStage("3001");
    page->proc_Load_Ord_Hist({order, "2", "1001"});
    EXPECT_THAT(server.lastRequest("CS01_16_V01").params, ElementsAre(order, "branch", "2"));
    GridDriver events(window, "CTV_ORD_HIST");
    EXPECT_THAT(events.texts("STATUS"), testing::UnorderedElementsAre("접수", "배차"));
    EXPECT_TRUE(child<QPushButton>(window, "CBT_3001")->isChecked());

    // The rows come oldest first and the page has to turn them round, so row 1 in the checks below
    // is the 11:00:01 event. Type 1009 also asks with another request, which takes no third
    // parameter.
    server.script("CS01_36_V01", {.rows1 = {{"2026-03-02 11:00:01", "1001", "op", "1", "신규 접수", "01012345678", "x"},
                                            {"2026-03-02 11:05:00", "3001", "op", "2", "배차", "", "other"}}});
    page->proc_Load_Ord_Hist({order, "1", "1009"});
    saveScreenshot(window, "intake-history");
    EXPECT_THAT(server.lastRequest("CS01_36_V01").params, ElementsAre(order, "branch"));
    EXPECT_THAT(events.texts("TIME"), ElementsAre("11:05:00", "11:00:01"));
    EXPECT_THAT(events.texts("USER_ID"), ElementsAre("other", "op"));
    EXPECT_EQ(events.text(1, "USER_KIND"), "상담원");
    EXPECT_EQ(events.text(1, "PHONE"), "010-1234-5678");

    // Two rows are still listed from the load before. With the request lost they must go, or they
    // would pass for events of the order now asked for.
    server.fault("CS01_16_V01", {.requestLost = true});
    page->proc_Load_Ord_Hist({order, "1", "1001"});
    EXPECT_EQ(events.rowCount(), 0);
}

TEST_F(OrderPagesTest, PayIsCheckedInOrderAndSentOnce)
{
    openPayPage();
    // 9,000 is 10000 less the 1000 of CASH_OSTD. Taking off the 2000 of CASH_DEPOSIT as well gives
    // 7,000, the most that can be sent: 7001 is refused below and 7000 goes through.
    EXPECT_EQ(text("cxCurrencyEdit2"), "9,000");
    EXPECT_EQ(text("cxCurrencyEdit3"), "7,000");
    GridDriver payees(window, "CTV_SEND_CASH");
    // The amount and PIN are good here, so the missing payee alone raises the first box.
    pay("1000", "1234");
    payees.click(payees.rowOf("RELATION", "가맹점"), "NAME");
    EXPECT_EQ(focused(), "cxCurrencyEdit1");
    pay("0", "1234");
    pay("-5", "1234");
    pay("1000", " ");
    pay("7001", "1234");
    EXPECT_THAT(boxes.take(), ElementsAre("받을자를 선택하세요", "송금액을 입력하세요", "송금액을 입력하세요",
                                          "PIN번호를 입력하세요", "송금가능액을 초과했습니다."));
    EXPECT_TRUE(server.requests("CS01_21_V01").isEmpty());

    const qint64 before = balance();
    pay("7000", "9999");
    // Clicks send again while the box of the next transfer is open. Two boxes in all and a balance
    // up by 7000, not 14000, show that the second click sent nothing.
    boxes.duringNext([&](QDialog&) { child<QPushButton>(window, "cxButton29")->click(); });
    pay("7000", "1234");
    saveScreenshot(window, "intake-pay-transfer");
    EXPECT_THAT(boxes.take(), ElementsAre(HasText("실패했습니다.\nPIN번호가"), "송금했습니다."));
    EXPECT_THAT(server.lastRequest("CS01_21_V01").params,
                ElementsAre("1234", "2", "B0001", "3", "S000004", "1005", "7000", order));
    EXPECT_EQ(balance() - before, 7000);

    // The sender's kind and account follow the user type: 7000 sends 1 and H0001, 1000 leaves both
    // blank, where the branch login above sent 2 and B0001.
    for (const auto& [type, sender] : {std::pair("7000", "1234│1│H0001│3│"), {"1000", "1234│││3│"}}) {
        USER_INFO.USER_TYPE_CD = type;
        pay("1", "1234");
        EXPECT_TRUE(server.lastRequest("CS01_21_V01").val.startsWith(sender));
    }
    boxes.take();
}

TEST_F(OrderPagesTest, ATypedFractionIsCheckedAsTypedAndSentInWholeWon)
{
    openPayPage();
    // Set after the page has loaded, yet it counts: the limit becomes 4000 - 2000 - 1000 = 1000.
    // So 1000.5 is refused although it would round to 1000, and 0.4 is refused as no amount.
    USER_INFO.GRP_CASH = "4000";
    GridDriver payees(window, "CTV_SEND_CASH");
    payees.click(payees.rowOf("RELATION", "가맹점"), "NAME");
    pay("1000.5", "1234");
    pay("0.4", "1234");
    EXPECT_THAT(boxes.take(), ElementsAre("송금가능액을 초과했습니다.", "송금액을 입력하세요"));
    EXPECT_TRUE(server.requests("CS01_21_V01").isEmpty());

    // Halves go to the even number: 999.5 is sent as 1000, but 998.5 as 998.
    for (const auto& [typed, sent] : {std::pair("999.5", "1000"), {"998.5", "998"}, {"1000", "1000"}}) {
        pay(typed, "1234");
        EXPECT_EQ(server.lastRequest("CS01_21_V01").params.value(6), sent) << typed;
    }
    EXPECT_THAT(boxes.take(), testing::Each(testing::Eq("송금했습니다.")));
}

TEST_F(OrderPagesTest, WithoutAReplyNoPayeeIsLeftAndTheRightStillCounts)
{
    // The payee's name is a single space, so the page has to show 고객 in its place.
    server.script("CS01_20_V02", {.rows1 = {{"5", "77", " ", "01012345678", "2"}}});
    PayTransferPage* page = openPayPage();
    GridDriver payees(window, "CTV_SEND_CASH");
    payees.click(0, "NAME");
    EXPECT_EQ(text("cxTextEdit4"), "고객");

    // Payee, amount and PIN are all in order, so it is the grade that keeps the request back.
    USER_INFO.UserAuthGrade = 3;
    pay("1000", "1234");
    EXPECT_TRUE(server.requests("CS01_21_V01").isEmpty());

    // A lost reply must leave nothing of the earlier payee: no rows, no name, no PIN, and no
    // button to send with.
    server.fault("CS01_20_V02", {.requestLost = true});
    page->proc_Load_Pay_Recv(order);
    EXPECT_EQ(payees.rowCount(), 0);
    EXPECT_EQ(text("cxTextEdit4") + text("cxTextEdit3"), "");
    EXPECT_FALSE(child(window, "cxButton29")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(window, "cxCurrencyEdit2")->displayText(), "*");
}

} // namespace
