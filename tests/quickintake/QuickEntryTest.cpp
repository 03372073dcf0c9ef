/*
 * Drives the order window for quick, call-van and cargo deliveries as an operator would, by the
 * object names of its controls, against a scripted server. A test first scripts replies, then
 * opens a window from `pool`, types and clicks, and finally compares the fields sent, the message
 * boxes and the tabs still open. The first fixture enters new orders and takes them through their
 * life, the second loads prepared detail rows, and the third opens the window for a phone call.
 * Replies must be scripted before the action that asks for them.
 */
#include "core/ugnl.h"
#include "quickintake/QuickTest.h"
#include "support/Figures.h"
#include "support/Rows.h"
#include "support/Screenshot.h"
#include "widgets/BrowserView.h"

#include <QDateEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class QuickEntryTest : public QuickTest {
protected:
    /// A call-van order from 역삼동 12 to 논현동 34, with contacts, memos and a service charge.
    void enterTrip()
    {
        // Comes first, because choosing an address with coordinates at both ends asks for the fee
        // at once.
        knowFee();
        pool.openNewOrder();
        chooseStore(CallVan);
        // Sets what the following search finds, so it has to stand before the takeFirstHit that
        // picks from it.
        serviceFinds(place("역삼동", "12", "한빛타워", "37.5001", "127.0301"));
        takeFirstHit("역삼동 12", "START");
        serviceFinds(place("논현동", "34", "논현빌딩", "37.5102", "127.0402"));
        takeFirstHit("논현동 34", "DESTINATION");
        // The mixed separators are deliberate: the numbers are sent as bare digits, and the
        // details lose their spaces, "3층 301호" becoming "3층301호".
        type("CTE_CU_TEL", "010-1234 5678");
        type("edtStCuTel", "02-555-1234");
        type("edtStMemo", "현관");
        type("edtStAddrDetail", "1층 로비");
        type("edtEdMemo", "경비실");
        type("CM_ADDR_DETAIL", "3층 301호");
        type("CCR_SRV_AMT", "3000");
    }
};

TEST_F(QuickEntryTest, ANewOrderIsSentFieldForFieldAndReachesTheServer)
{
    enterTrip();
    EXPECT_EQ(text("edtStAddr1"), "서울 강남구 역삼동 12[테헤란로 12]");
    EXPECT_EQ(text("CTE_ADDR1"), "서울 강남구 논현동 34[테헤란로 34]");
    EXPECT_EQ(text("CSE_DEL_FEE"), "8,000");
    EXPECT_EQ(text("CLB_DIS"), "11.404Km");
    EXPECT_EQ(text("CCR_AMOUNT"), "3,000");
    saveScreenshot(host, "quick-new");
    // The fee request carries the start's latitude and longitude before those of the destination.
    const QStringList fee = sentFields("CS01_09_V03");
    EXPECT_EQ(fee.value(0), CallVan);
    EXPECT_EQ(fee.mid(2, 5), (QStringList{"37.5001", "127.0301", "37.5102", "127.0402", "1"}));

    click("CBT_ACCEPT");
    const QStringList sent = sentFields("CS01_05_V06");
    // Stops the test here if the count is wrong, since the loop below indexes the list without a
    // check.
    ASSERT_EQ(sent.size(), 57);
    // Keys are field numbers counted from 1, so field 24, the fee, is sent[23]. Numbers that are
    // missing here, such as 4 and 11, are not checked.
    const std::map<int, QString> expected{
        {1, CallVan},       {2, "head"},      {3, "1006"},
        {5, "01012345678"}, {6, "논현동"},    {7, "서울 강남구 논현동 34"},
        {8, "3층301호"},    {9, "37.5102"},   {10, "127.0402"},
        {12, "0"},          {13, "0"},        {14, "3000"},
        {15, "3000"},       {16, "0"},        {17, "3"},
        {18, "1002"},       {19, "N"},        {20, ""},
        {24, "8000"},       {25, "1"},        {26, "2"},
        {27, "0"},          {29, "1001"},     {31, "서울 강남구 테헤란로 34"},
        {32, "0"},          {33, "서울"},     {34, "강남구"},
        {35, "N"},          {36, "7"},        {37, "논현동1동"},
        {38, "테헤란로"},   {39, "논현빌딩"}, {40, "34"},
        {41, "34"},         {42, ""},         {43, "서울"},
        {44, "강남구"},     {45, "역삼동"},   {46, "역삼동1동"},
        {48, "한빛타워"},   {49, "12"},       {51, "1층로비"},
        {52, "025551234"},  {53, "현관"},     {54, ""},
        {55, "경비실"},     {56, "37.5001"},  {57, "127.0301"},
    };
    for (const auto& [number, value] : expected)
        EXPECT_EQ(sent[number - 1], value) << "field " << number;
    // Saving is followed by a request with the number the server gave the new order; then the
    // window closes.
    EXPECT_EQ(sentFields("CS01_19_V01"), QStringList{"260302000031"});
    EXPECT_THAT(openTabs(), IsEmpty());

    // The server now holds it, with its start, as the board will show it.
    openOrder("260302000031");
    EXPECT_EQ(text("edtStAddr1"), "서울 강남구 역삼동 12[테헤란로 12]");
    EXPECT_EQ(text("edtStCuTel"), "02-555-1234");
    EXPECT_EQ(text("CM_ADDR_DETAIL"), "3층301호");
    EXPECT_EQ(text("cbOrdType"), "콜밴");
}

TEST_F(QuickEntryTest, OnATallScreenTheFormEndsWithTheActionsAndTheRemarkKeepsItsOneRow)
{
    pool.openNewOrder();
    // What the main window leaves the entry pages on a screen of 1920x1080.
    showHost(1868, 960);
    // Bottom edges are mapped into the host, because the two widgets have different parents and
    // their own coordinates cannot be compared.
    const auto bottom = [&](const QWidget& widget) { return widget.mapTo(&host, QPoint(0, widget.height())).y(); };
    const QWidget& remarkCard = *child(window(), "CM_ETC")->parentWidget()->parentWidget();
    const QWidget& close = *child(window(), "CBT_CLOSE");
    EXPECT_EQ(bottom(remarkCard), bottom(close));
    // Equal to its size hint, the card has taken none of the spare height.
    EXPECT_EQ(remarkCard.height(), remarkCard.sizeHint().height());
}

TEST_F(QuickEntryTest, TabLeadsThroughTheOrderTheTripAndTheRemarkToTheButtons)
{
    pool.openNewOrder();
    showHost(1868, 960);
    QStringList stops;
    // The limit of 60 ends the walk if Tab runs in a circle that misses the accept button.
    for (int step = 0; step < 60 && !stops.contains("CBT_ACCEPT"); ++step) {
        QWidget* focused = window().window()->focusWidget();
        QWidget* stop = focused;
        // Focus may lie on an unnamed inner widget, so the stop is reported as its nearest named
        // ancestor. Tab itself goes to the widget that has the focus.
        while (stop->objectName().isEmpty())
            stop = stop->parentWidget();
        stops << stop->objectName();
        press(focused, Qt::Key_Tab);
    }
    EXPECT_THAT(stops,
                ElementsAre("CTE_CU_TEL", "CBT_CU_TEL", "CLB_DIS", "edtStAddrName", "cxButton77", "cxButton2",
                            "edtStAddr1", "edtStAddrDetail", "cxButton17", "edtStCuTel", "edtStMemo",
                            "btnStartEndAddrChg", "CTE_ADDR_NAME", "CBT_ADDR", "CBT_MAP", "CTE_ADDR1", "CM_ADDR_DETAIL",
                            "cxButton76", "edtEdCuTel", "edtEdMemo", "CM_ETC", "CBT_FAV", "CBT_ACCEPT"));
}

TEST_F(QuickEntryTest, TheMapShowsBothEndsOnceTheyAreKnown)
{
    pool.openNewOrder();
    // No destination is chosen yet, so the map button can only answer with a message.
    click("CBT_MAP");
    EXPECT_THAT(boxes.take(), ElementsAre("도착 위치가 없습니다."));

    enterTrip();
    click("cxButton2");
    EXPECT_EQ(pageInFront(), "주소명칭");
    const QUrl url = child<BrowserView>(window(), "CRM_MAP")->requestedUrl();
    // MOVE holds the destination and STOP the start, the reverse of the order in the fee request.
    EXPECT_EQ(url.query(), "MOVE_LAT_Y=37.5102&MOVE_LNG_X=127.0402&STOP_LAT_Y=37.5001&STOP_LNG_X=127.0301");
}

TEST_F(QuickEntryTest, AReservedTimeAndAnInquiryAreSentAsTheirCodes)
{
    enterTrip();
    // Must come before the date and time, whose controls are disabled while the order is for now.
    click("radOrdDateReserv");
    child<QDateEdit>(window(), "CDE_FROM0")->setDate({2024, 5, 3});
    choose(window(), "cbWkFromHH", "14");
    choose(window(), "cbWkFromMM", "30");
    click("btnChargeType2");
    click("btnPayType1");
    click("CBT_REQ");
    const QStringList sent = sentFields("CS01_05_V06");
    ASSERT_EQ(sent.size(), 57);
    // Index 16 is field 17. The plain order above sent "3", "1002" and "1001" in fields 17, 18 and
    // 29; the charge button, the pay button and the inquiry button change one of them each.
    EXPECT_EQ(sent[16], "2");
    EXPECT_EQ(sent[17], "1001");
    EXPECT_EQ(sent[28], "4003");
    // Date, hour and minute are joined with "00" for the seconds. An order for now leaves this
    // field empty.
    EXPECT_EQ(sent[41], "20240503143000");
}

TEST_F(QuickEntryTest, TheSwapExchangesTheAddressesWithTheirDongsAndAsksTheFeeAgain)
{
    enterTrip();
    // Without this the fee request from entering the trip could pass for the one the swap must
    // cause.
    server.clearRequests();
    click("btnStartEndAddrChg");
    EXPECT_EQ(text("edtStAddr1"), "서울 강남구 논현동 34[테헤란로 34]");
    EXPECT_EQ(text("CTE_ADDR1"), "서울 강남구 역삼동 12[테헤란로 12]");
    // The memos stay at their ends; addresses, coordinates and dongs change places.
    EXPECT_EQ(text("edtStMemo"), "현관");
    EXPECT_EQ(text("edtEdMemo"), "경비실");
    EXPECT_EQ(sentFields("CS01_09_V03").mid(2, 4), (QStringList{"37.5102", "127.0402", "37.5001", "127.0301"}));

    click("CBT_ACCEPT");
    const QStringList sent = sentFields("CS01_05_V06");
    EXPECT_EQ(sent[5], "역삼동");
    EXPECT_EQ(sent[44], "논현동");
}

TEST_F(QuickEntryTest, TheKeypadWritesIntoTheDetailOfTheEndThatAskedForIt)
{
    pool.openNewOrder();
    const auto pressKey = [this](const QString& caption) {
        for (QPushButton* key : window().findChildren<QPushButton*>()) {
            // Another page may hold a key with the same caption, so the visible one is taken.
            // `::click` is needed because the fixture's own click, which takes a name, hides the
            // global function.
            if (key->isVisible() && key->text() == caption)
                return ::click(key);
        }
        FAIL() << "No key " << caption.toStdString();
    };
    click("cxButton17");
    EXPECT_EQ(pageInFront(), "주소명칭");
    pressKey("2");
    pressKey("층");
    // From here the keys write into the destination's detail; the "2층" already entered at the
    // start must stay as it is.
    click("cxButton76");
    pressKey("B");
    pressKey("동");
    EXPECT_EQ(text("edtStAddrDetail"), "2층");
    EXPECT_EQ(text("CM_ADDR_DETAIL"), "B동");
    click("cxButton61");
    EXPECT_EQ(pageInFront(), "발주가맹점");
}

TEST_F(QuickEntryTest, AFailedFeeIsNeitherKeptNorRememberedAsAsked)
{
    pool.openNewOrder();
    chooseStore(Quick);
    // A code of "0" makes the reply a failure. The fee then stays 0 and the message goes to the
    // label.
    server.script("CS01_09_V03", {.code = "0", .message = "요금 없음"});
    serviceFinds(place("논현동", "34", "논현빌딩", "37.5102", "127.0402"));
    takeFirstHit("논현동 34", "DESTINATION");
    EXPECT_EQ(text("CSE_DEL_FEE"), "0");
    EXPECT_THAT(text("cxLabel4"), HasText("조회실패"));

    knowFee();
    type("CM_ADDR_DETAIL", "");
    press(window(), "CM_ADDR_DETAIL", Qt::Key_Return);
    // The trip is unchanged between the two requests. Had the failed one been remembered as asked,
    // Return would not have sent the second.
    EXPECT_EQ(server.requests("CS01_09_V03").size(), 2);
    EXPECT_EQ(text("CSE_DEL_FEE"), "8,000");
}

TEST_F(QuickEntryTest, AFailedSaveKeepsTheWindowWithItsEntry)
{
    enterTrip();
    // Three failures are served in this order: a success code without the expected row, a refusal
    // with its own code, and a body that cannot be parsed.
    server.script("CS01_05_V06", {.message = "행이 없음"});
    server.script("CS01_05_V06", {.code = "7", .message = "거절"});
    server.script("CS01_05_V06", {.body = "no JSON"});
    for (int attempt = 0; attempt < 3; ++attempt)
        click("CBT_ACCEPT");
    EXPECT_THAT(boxes.take(), ElementsAre("1 행이 없음", "7 거절", HasText("실패했습니다.")));
    // The space is still there, as it is removed from the text that is sent and not from the
    // control.
    EXPECT_EQ(text("CM_ADDR_DETAIL"), "3층 301호");
    EXPECT_EQ(openTabs(), QStringList{"접수6"});
    // The follow-up request belongs to a successful save, so no failed attempt may send it.
    EXPECT_THAT(server.requests("CS01_19_V01"), IsEmpty());
}

TEST_F(QuickEntryTest, TheTopButtonPutsBackTheCardButKeepsTheChargeSide)
{
    pool.openNewOrder();
    click("btnPayType1");
    click("btnChargeType1");
    click("CBT_CLOSE");

    pool.openNewOrder();
    // Pay goes back to its preset while the charge side stays as chosen. A window opened for a
    // call differs: it keeps both, as AReusedWindowKeepsOnlyThePayAndChargeButtons shows.
    EXPECT_TRUE(child<QPushButton>(window(), "btnPayType2")->isChecked());
    EXPECT_TRUE(child<QPushButton>(window(), "btnChargeType1")->isChecked());
}

TEST_F(QuickEntryTest, InputIsCheckedBeforeAnythingIsSent)
{
    pool.openNewOrder();
    EXPECT_EQ(pageInFront(), "발주가맹점");
    EXPECT_EQ(grid("CTV_STNOLIST").texts("CTV_STNOLIST_SHOP_TYPE").mid(0, 3), (QStringList{"퀵", "콜밴", "화물"}));
    saveScreenshot(host, "quick-stores");
    chooseStore(Cargo);
    click("CBT_ADDR");
    click("cxButton106");
    saveScreenshot(host, "quick-places");
    // One syllable over the limit: counted at three for a syllable, as the message does, 101 make
    // 303 against 300.
    type("CM_ADDR_DETAIL", QString(101, u'가'));
    click("CBT_ACCEPT");
    EXPECT_THAT(boxes.take(), ElementsAre("상세주소는 최대 300(한글 100글자) 입니다."));
    EXPECT_TRUE(server.requests("CS01_05_V06").isEmpty());
    EXPECT_EQ(openTabs(), QStringList{"접수6"});
}

TEST_F(QuickEntryTest, AnOrderIsLoadedWithBothEndsAndSavedInTheModifyForm)
{
    const QString orderNo = addOrder(1001, CallVan);
    openOrder(orderNo);
    EXPECT_EQ(sentFields("CS01_13_V02"), (QStringList{orderNo, "head", "1"}));
    // buttons() lists the captions from left to right; one in parentheses is shown but withheld.
    EXPECT_EQ(buttons(), "수정 배달요청 대기 취소 닫기");
    EXPECT_EQ(pageInFront(), "상세이력");
    EXPECT_FALSE(text("edtStAddr1").isEmpty());
    EXPECT_FALSE(isShown("radOrdDateNow"));
    EXPECT_TRUE(isShown("chkOrdDate"));
    saveScreenshot(host, "quick-modify");

    type("edtEdMemo", "문앞");
    click("CBT_10009");
    EXPECT_THAT(boxes.take(), ElementsAre("수정했습니다."));
    const QStringList sent = sentFields("CS01_22_V08");
    // The modify form also has 57 fields but starts with the order number, so its positions differ
    // from those of a new order.
    ASSERT_EQ(sent.size(), 57);
    EXPECT_EQ(sent[0], orderNo);
    EXPECT_EQ(sent[2], "1006");
    EXPECT_EQ(sent[3], "1001");
    EXPECT_EQ(sent[4], "1006");
    EXPECT_EQ(sent[26], "1");
    // The time stays empty because "chkOrdDate" was not ticked.
    EXPECT_EQ(sent[41], "");
    EXPECT_EQ(sent[54], "문앞");
    EXPECT_EQ(sentFields("CS01_19_V01"), QStringList{orderNo});
    EXPECT_THAT(openTabs(), IsEmpty());
}

TEST_F(QuickEntryTest, ATypedFractionOfAWonIsSentWithItsPointAndTheModifyRoundsTheFee)
{
    enterTrip();
    type("CCR_SRV_AMT", "1234.5");
    type("edtDisAmt", "0.25");
    type("CSE_DEL_FEE", "2500.5");
    // 1234.5 for the service less 0.25 discount. These three amounts are sent unrounded in fields
    // 13 to 15.
    EXPECT_EQ(text("CCR_AMOUNT"), "1,234.25");
    click("CBT_ACCEPT");
    const QStringList sent = sentFields("CS01_05_V06");
    ASSERT_EQ(sent.size(), 57);
    EXPECT_EQ(sent.mid(12, 4), (QStringList{"0.25", "1234.5", "1234.25", "0"}));
    EXPECT_EQ(sent[23], "2500.5");

    const QString orderNo = addOrder(1001, CallVan);
    // Halves go to the even number: 2500.5 becomes 2500, but 2501.5 becomes 2502. The new order
    // above sent 2500.5 as typed, and the service amount keeps its fraction in both forms.
    for (const auto& [typed, rounded] : {std::pair("2500.5", "2500"), {"2501.5", "2502"}, {"3000", "3000"}}) {
        openOrder(orderNo);
        type("CSE_DEL_FEE", typed);
        type("CCR_SRV_AMT", "1234.5");
        boxes.take();
        click("CBT_10009");
        const QStringList modified = sentFields("CS01_22_V08");
        ASSERT_EQ(modified.size(), 57);
        EXPECT_EQ(modified[9], rounded);
        EXPECT_EQ(modified[21], "1234.5");
    }
}

TEST_F(QuickEntryTest, AnAmountTakesSevenCharactersWithItsPointAndFractionAndASecondPointJoinsNothing)
{
    enterTrip();
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"9999999.9999", "9,999,999"},
                 {"99999999", "9,999,999"},
                 {"12345.678", "12,345.6"},
                 {"2500.5", "2,500.5"},
                 {"1.5.5", "1.5"}};
    for (const char* field : {"CSE_DEL_FEE", "CCR_SRV_AMT", "edtDisAmt", "edtMileageAmt"}) {
        for (const auto& [typed, shown] : cases) {
            type(field, typed);
            EXPECT_EQ(text(field), shown) << field << " " << typed;
        }
    }
}

TEST_F(QuickEntryTest, AnOrderThatDidNotArriveOffersOnlyClosing)
{
    // With the request lost no order data arrives, so there is nothing to edit and closing is the
    // one action left.
    server.fault("CS01_13_V02", {.requestLost = true});
    openOrder("260302009999");
    EXPECT_EQ(buttons(), "닫기");
    click("CBT_CLOSE");
    EXPECT_THAT(openTabs(), IsEmpty());

    // A row that ends early is no order either.
    boxes.take();
    // 70 fields, while a whole row has 86 in detailRow. The boxes were emptied just before, so the
    // check sees the message of this load alone.
    server.script("CS01_13_V02", {.rows1 = {QStringList(70, "1001")}});
    openOrder("260302009999");
    EXPECT_THAT(boxes.take(), ElementsAre("주문 정보를 불러오지 못했습니다."));
    EXPECT_EQ(buttons(), "닫기");
}

TEST_F(QuickEntryTest, ARequestedOrderIsDispatchedFromTheRiderPage)
{
    const QString orderNo = addOrder(2001, Quick);
    openOrder(orderNo);
    EXPECT_EQ(sentFields("CS01_17_V01"),
              (QStringList{USER_INFO.USER_TYPE_CD, USER_INFO.HD, USER_INFO.BR, "", "", orderNo}));
    // This button sends no dispatch yet; it brings up the riders, and the click on one of them
    // dispatches the order.
    click("CBT_22001");
    EXPECT_EQ(pageInFront(), "배송원배차");
    saveScreenshot(host, "quick-riders");
    grid("CTV_DVRY").click(0, "CTV_DVRYColumn1");
    EXPECT_THAT(boxes.take(), ElementsAre(HasText("배차되었습니다.")));
    EXPECT_EQ(sentFields("CS01_18_V03").at(5), "1");
    EXPECT_THAT(openTabs(), IsEmpty());
}

TEST_F(QuickEntryTest, AnOrderGoesFromRequestToPayAndIsCancelledWithItsSettlement)
{
    enterTrip();
    click("CBT_ACCEPT");
    const QString orderNo = "260302000031";
    openOrder(orderNo);
    click("cxButton86");
    // The fourth and fifth fields are the status the order leaves and the one it enters, here 1001
    // to 2001. The cancellation further down sends 4001 to 4002 in the same places, followed by
    // the code of the chosen reason.
    EXPECT_EQ(sentFields("CS01_11_V02"), (QStringList{orderNo, "head", "7", "1001", "2001", "", "", ""}));

    openOrder(orderNo);
    EXPECT_EQ(buttons(), "수정 배차 대기 출발 취소 닫기");
    click("CBT_22001");
    grid("CTV_DVRY").click(0, "CTV_DVRYColumn1");
    // The order is opened again for each step, because a completed action closes its window.
    for (const char* button : {"CBT_33003", "CBT_44001"}) {
        openOrder(orderNo);
        click(button);
    }
    EXPECT_EQ(server.command("orders").toArray().last()["status"].toInt(), 4001);

    openOrder(orderNo);
    EXPECT_EQ(buttons(), "수정정산 수정 취소 취소+정산취소 닫기");
    turnTo("페이송금");
    grid("CTV_SEND_CASH").click(0, "NAME");
    type("cxCurrencyEdit1", "5000");
    type("cxTextEdit3", "1234");
    // Clears the messages of the steps so far, so that the next check finds the transfer's own box
    // alone.
    boxes.take();
    click("cxButton29");
    EXPECT_THAT(boxes.take(), ElementsAre("송금했습니다."));
    EXPECT_THAT(sentFields("CS01_21_V01"), testing::Contains("5000"));
    // A fraction is sent in whole won, halves to even; under one won is no amount.
    for (const auto& [typed, sent] : {std::pair("5000.5", "5000"), {"5001.5", "5002"}, {"12.6", "13"}}) {
        type("cxCurrencyEdit1", typed);
        click("cxButton29");
        EXPECT_EQ(sentFields("CS01_21_V01").value(6), sent);
    }
    type("cxCurrencyEdit1", "0.4");
    click("cxButton29");
    // One transfer of 5000 and the three of the loop make four; 0.4 rounds to nothing and must not
    // be sent.
    EXPECT_EQ(server.requests("CS01_21_V01").size(), 4);
    EXPECT_THAT(boxes.take(), testing::Contains("송금액을 입력하세요"));
    saveScreenshot(host, "quick-pay");

    click("CBT_540021");
    auto* menu = child<QMenu>(window(), "PPM_CANCEL");
    // The button opens the menu as a popup. It is closed first, and the reason is then triggered
    // directly.
    menu->hide();
    trigger(*menu, "주소 오류");
    EXPECT_EQ(sentFields("CS01_11_V02"), (QStringList{orderNo, "head", "7", "4001", "4002", "1004", "", ""}));
    // Cancelling with the settlement takes two requests: the change of status and the reversal.
    EXPECT_EQ(sentFields("CS01_27_V01"), (QStringList{orderNo, "head", "7", "4002"}));
    EXPECT_THAT(openTabs(), IsEmpty());

    openOrder(orderNo);
    click("CBT_71001");
    EXPECT_EQ(sentFields("CS01_30_V01"), (QStringList{orderNo, "head", "7", "1"}));
    EXPECT_THAT(openTabs(), IsEmpty());
}

TEST_F(QuickEntryTest, ACancelledOrderIsRegisteredAgain)
{
    const QString orderNo = addOrder(4002, Cargo);
    openOrder(orderNo);
    EXPECT_EQ(buttons(), "수정 취소건신규접수 (준비) (정산취소) 닫기");
    click("CBT_71001");
    EXPECT_THAT(boxes.take(), ElementsAre(HasText("신규로 접수되었습니다.")));
    EXPECT_EQ(sentFields("CS01_30_V01"), (QStringList{orderNo, "head", "7", "1"}));
}

TEST_F(QuickEntryTest, AnOrderOfThePastOrdersCanOnlyBeClosed)
{
    const QString orderNo = addOrder(1001, CallVan);
    openOrder(orderNo, intake::OrderSource::PastOrders);
    // The same status offers its actions when the order comes from the board; the source alone
    // withholds them here.
    EXPECT_EQ(buttons(), "(수정) (배달요청) (대기) (취소) 닫기");
}

} // namespace

namespace {

/// A quick order's row of the detail, with some fields changed.
QStringList detailRow(const std::map<int, QString>& changes)
{
    // Defaults for a call-van order of an own store, keyed by field number. Field 1 decides the
    // service, 2 is the status, 4 the store, 13 says whether the store carries the order itself,
    // 30 and 31 are the destination's coordinates and 39 is the fee.
    std::map<int, QString> fields{{1, "1006"},
                                  {2, "1001"},
                                  {3, "1001"},
                                  {4, "S000011"},
                                  {5, "콜밴가게"},
                                  {8, "01055550000"},
                                  {11, "2026-03-02 12:10:00"},
                                  {13, "N"},
                                  {25, "37.49"},
                                  {26, "127.02"},
                                  {27, "역삼동"},
                                  {28, "서울 강남구 역삼동 1"},
                                  {30, "37.5"},
                                  {31, "127.03"},
                                  {38, "8001"},
                                  {39, "3500.5"},
                                  {40, "1"},
                                  {70, "0"}};
    return rowWith(86, {fields, changes});
}

class QuickOrderStatesTest : public QuickTest {
protected:
    void openRow(const std::map<int, QString>& changes, intake::OrderSource source = intake::OrderSource::Board)
    {
        // Scripted before the window opens, since opening sends the request that this row answers.
        // The number passed to openOrder therefore needs no order on the server.
        server.script("CS01_13_V02", {.rows1 = {detailRow(changes)}});
        openOrder("260302000777", source);
    }
};

TEST_F(QuickOrderStatesTest, EachStatusOffersItsActions)
{
    // `fields` overrides the defaults of detailRow; `buttons` is the expected row, with withheld
    // captions in parentheses.
    struct Case {
        std::map<int, QString> fields;
        QString buttons;
    };
    const Case cases[] = {
        {{{2, "1001"}}, "수정 배달요청 대기 취소 닫기"},
        {{{2, "2002"}}, "수정 배차 대기 출발 취소 닫기"},
        // Its store carries it: it can only be completed, and no rider is offered.
        {{{2, "2002"}, {13, "Y"}}, "수정 완료 취소 닫기"},
        {{{2, "1003"}}, "수정 접수 준비 (정산취소) 닫기"},
        {{{2, "4002"}, {69, "A"}}, "수정 취소건신규접수 (준비) 정산취소 닫기"},
        {{{2, "4002"}, {69, "A"}, {70, "260302000001"}}, "수정 취소건신규접수 (준비) (정산취소) 닫기"},
        {{{2, "4001"}, {69, "A"}}, "수정정산 수정 취소 취소+정산취소 닫기"},
        {{{2, "4001"}, {69, "A"}, {70, "260302000001"}}, "(수정정산) 수정 취소 (취소+정산취소) 닫기"},
        // Not settled: only the recalculation is withheld.
        {{{2, "4001"}}, "(수정정산) 수정 취소 취소+정산취소 닫기"},
        {{{2, "9999"}}, "닫기"},
    };
    for (const auto& [fields, expected] : cases) {
        openRow(fields);
        // Each case begins with field 2, the lowest key in its map, so begin() labels a failure
        // with the status.
        EXPECT_EQ(buttons(), expected) << fields.begin()->second.toStdString();
        boxes.take();
        // Closes the window so that the next row is loaded by a new opening, whatever this status
        // left on the page.
        pool.closeAll();
    }
}

TEST_F(QuickOrderStatesTest, TheLoadFillsBothEndsTheTimeAndTheAmounts)
{
    // The stray blanks in fields 75, 76 and 82 are deliberate. The address line shows the dong as
    // it came, hence two spaces before "34-1", while the detail is trimmed and the phone number is
    // regrouped from its digits.
    openRow({{11, "2026-03-02 14:45:00"},
             {12, "빨리"},
             {29, ""},
             {33, "500"},
             {34, "2"},
             {35, "1001"},
             {37, "4000"},
             {44, "11404"},
             {51, "700"},
             {54, "서울 강남구 테헤란로 5"},
             {55, "앱에서 받은 주소"},
             {57, "서울"},
             {58, "강남구"},
             {64, "푸른빌딩"},
             {73, "서울"},
             {74, "강남구"},
             {75, "논현동 "},
             {76, " 2층 "},
             {77, "논현1동"},
             {78, ""},
             {79, "논현타워"},
             {80, "34-1"},
             {81, ""},
             {82, "0255512 34"},
             {83, "벨"},
             {84, "01099998888"},
             {85, "문앞"}});
    // The total is 4000 less 500. The distance of 11404 is in metres and shown as kilometres.
    // Where a road address came it follows in brackets; the start has none and gets no brackets.
    const std::map<QString, QString> expected{
        {"CTE_ADDR1", "서울 강남구 역삼동 1[테헤란로 5]"},
        {"CTE_ADDR_NAME", "푸른빌딩"},
        {"CM_ADDR_DETAIL", "앱에서 받은 주소"},
        {"edtStAddr1", "서울 강남구 논현동  34-1"},
        {"edtStAddrName", "논현타워"},
        {"edtStAddrDetail", "2층"},
        {"edtStCuTel", "02-555-1234"},
        {"edtStMemo", "벨"},
        {"edtEdCuTel", "010-9999-8888"},
        {"edtEdMemo", "문앞"},
        {"CM_ETC", "빨리"},
        {"cbWkFromHH", "14"},
        {"cbWkFromMM", "45"},
        {"CSE_DEL_FEE", "3,500"},
        {"edtDvryExtChg", "700"},
        {"CLB_DIS", "11.404Km"},
        {"CCR_SRV_AMT", "4,000"},
        {"edtDisAmt", "500"},
        {"CCR_AMOUNT", "3,500"},
    };
    for (const auto& [control, value] : expected)
        EXPECT_EQ(text(control), value) << control.toStdString();
    EXPECT_TRUE(child<QPushButton>(window(), "btnChargeType2")->isChecked());
    EXPECT_TRUE(child<QPushButton>(window(), "btnPayType1")->isChecked());
    // A loaded time is shown but locked until the box for changing it is ticked.
    EXPECT_FALSE(child(window(), "CDE_FROM0")->isEnabled());

    // The time is sent only once "변경" is ticked.
    click("chkOrdDate");
    click("CBT_10009");
    const QStringList sent = sentFields("CS01_22_V08");
    EXPECT_EQ(sent[41], "20260302144500");
    // The blank after the dong that the page still shows is gone in what is sent.
    EXPECT_EQ(sent[44], "논현동");
    EXPECT_EQ(sent[50], "2층");
    EXPECT_EQ(sent[51], "025551234");
}

TEST_F(QuickOrderStatesTest, AFeeOrAnAmountThatNoWholeNumberHoldsShowsAsNoneAndNeverAWrappedOne)
{
    // Extreme figures are added to the ordinary 3500.5, which loses its fraction when shown. The
    // same value goes into the fee and the surcharge, so both controls face it.
    for (const auto& [given, shown] : figuresAtTheEnds({{"3500.5", "3,500"}})) {
        SCOPED_TRACE(given.toStdString());
        openRow({{39, given}, {51, given}});
        EXPECT_EQ(text("CSE_DEL_FEE"), shown);
        EXPECT_EQ(text("edtDvryExtChg"), shown);
        pool.closeAll();
    }
    // The amounts are kept as reals: the last whole number of 64 bits becomes 2^63 there, which none holds.
    openRow({{37, "9223372036854775807"}, {33, "0"}});
    EXPECT_EQ(text("CCR_SRV_AMT"), "0");
    EXPECT_EQ(text("CCR_AMOUNT"), "0");
    pool.closeAll();
    // 2^53 has an exact value as a real, so it must be shown to the last digit. This separates
    // large amounts that can be shown from the one above that cannot.
    openRow({{37, "9007199254740992"}, {33, "0"}});
    EXPECT_EQ(text("CCR_SRV_AMT"), "9,007,199,254,740,992");
    EXPECT_EQ(text("CCR_AMOUNT"), "9,007,199,254,740,992");
}

TEST_F(QuickOrderStatesTest, AForeignStoresOrderKeepsItsServiceAndIsOnlyDispatched)
{
    // The store code is not one of the own stores. Blank field 71 and the number in 72 check that
    // the phone is still shown, regrouped.
    openRow({{1, "1007"}, {2, "2001"}, {4, "S999999"}, {71, "  "}, {72, "0215881234"}});
    EXPECT_EQ(pageInFront(), "배송원배차");
    EXPECT_FALSE(child(window(), "cxGroupBox23")->isEnabled());
    EXPECT_FALSE(child(window(), "CM_ETC")->isEnabled());
    EXPECT_FALSE(child(window(), "btnStartEndAddrChg")->isEnabled());
    saveScreenshot(host, "quick-foreign");
    EXPECT_EQ(text("edtCuTel"), "02-1588-1234");
    EXPECT_TRUE(isShown("edtCuTel"));
    EXPECT_EQ(text("cbOrdType"), "화물");
    EXPECT_EQ(text("CSE_DEL_FEE"), "3,500");

    click("CBT_20009");
    const QStringList sent = sentFields("CS01_22_V08");
    // Positions 2 and 4 both carry the service. It must remain that of the order, although the
    // store is unknown here.
    EXPECT_EQ(sent[2], "1007");
    EXPECT_EQ(sent[4], "1007");
    // 3500.5 lies halfway and goes to the even 3500, as in any modify.
    EXPECT_EQ(sent[9], "3500");

    // The next order, of an own store, can be edited again.
    openRow({});
    EXPECT_TRUE(child(window(), "cxGroupBox23")->isEnabled());
    EXPECT_TRUE(child(window(), "pnlStart")->isEnabled());
    EXPECT_TRUE(child(window(), "CM_ETC")->isEnabled());
    EXPECT_FALSE(isShown("edtCuTel"));
    pool.closeAll();

    // Even one that its store carries comes up on the rider page.
    openRow({{2, "2001"}, {4, "S999999"}, {13, "Y"}});
    EXPECT_EQ(pageInFront(), "배송원배차");
}

TEST_F(QuickOrderStatesTest, AnOrderWithoutCoordinatesIsSavedOnlyWhenTheOperatorAgrees)
{
    openRow({{30, ""}, {31, ""}});
    // The answer is set before the click, because the question comes up while the click is being
    // handled.
    boxes.answer("아니오");
    click("CBT_10009");
    EXPECT_THAT(boxes.take(), ElementsAre("주소가 정확하지 않습니다.\r\n주문을 저장하시겠습니까?"));
    EXPECT_TRUE(server.requests("CS01_22_V08").isEmpty());

    boxes.answer("예");
    server.script("CS01_22_V08", {});
    click("CBT_10009");
    // "3" marks an order saved without coordinates; the ordinary modify above sends "1" here.
    EXPECT_EQ(sentFields("CS01_22_V08")[26], "3");
}

TEST_F(QuickOrderStatesTest, AGroupDelayStopsTheModifyAndSaysSo)
{
    // Both values are set in all groups, so the outcome does not depend on which one the order
    // belongs to.
    for (TDVRY_GRP_INFO& group : DVRY_GRP_INFO) {
        group.DELAY_TIME = 10;
        group.ADD_DELAY_TIME_YN = "Y";
    }
    openRow({});
    click("CBT_10009");
    EXPECT_THAT(boxes.take(), ElementsAre("배송그룹에 10분 지연이 걸려 있어 수정할 수 없습니다."));
    EXPECT_TRUE(server.requests("CS01_22_V08").isEmpty());
    // The window stays open, so the entry is not lost to the refusal.
    EXPECT_EQ(openTabs().size(), 1);
}

TEST_F(QuickOrderStatesTest, ACountThatIsNoNumberIsReportedOnlyWhereAFeeCouldBeAsked)
{
    // Without the destination's coordinates no fee can be asked, so the bad count is passed over
    // in silence. With them, in the second half, it is reported, set back to 1, and still no
    // request goes out.
    openRow({{30, ""}, {31, ""}, {40, "x"}});
    press(window(), "CM_ADDR_DETAIL", Qt::Key_Return);
    EXPECT_THAT(boxes.take(), IsEmpty());
    pool.closeAll();

    openRow({{40, "x"}});
    press(window(), "CM_ADDR_DETAIL", Qt::Key_Return);
    EXPECT_THAT(boxes.take(), ElementsAre("배달갯수란은 숫자만 입력 가능합니다."));
    EXPECT_EQ(text("CCB_DEL_CNT"), "1");
    EXPECT_TRUE(server.requests("CS01_09_V03").isEmpty());
}

TEST_F(QuickOrderStatesTest, RidersShowTheirDistanceAndTheirPlaceOnTheMap)
{
    const auto rider = [](const QString& code, const QString& metres) {
        return QStringList{code, "1", "김기사", "0", "01077770000", "본점", metres, "37.51", "127.04"};
    };
    server.script("CS01_17_V01",
                  {.rows2 = {rider("W1", "950"), rider("W2", "949"), rider("W3", "850"), rider("W4", "1234")}});
    openRow({{2, "2001"}});
    turnTo("배송원배차");
    // Rounded to tenths of a kilometre with halves to even: 950 is 9.5 tenths and becomes 10,
    // while 850 is 8.5 and becomes 8.
    EXPECT_EQ(grid("CTV_DVRY").texts("CTV_DVRYColumn10"), (QStringList{"1Km", "0.9Km", "0.8Km", "1.2Km"}));
    grid("CTV_DVRY").click(0, "CTV_DVRYColumn10");
    EXPECT_EQ(pageInFront(), "주소명칭");
    // A click on the distance leads to the map; it must not dispatch the order as a click on the
    // first column does.
    EXPECT_TRUE(server.requests("CS01_18_V03").isEmpty());
}

TEST_F(QuickOrderStatesTest, RidersStandByTheOrdersInHandWithoutASortMarkOnTheShownCount)
{
    // The fourth field is the number of orders in hand. The server sends 2, 0, 1, so the expected
    // W2, W3, W1 cannot come from keeping its order.
    const auto rider = [](const QString& code, const QString& orders) {
        return QStringList{code, "1", code, orders, "01077770000", "본점", "100", "37.51", "127.04"};
    };
    server.script("CS01_17_V01", {.rows2 = {rider("W1", "2"), rider("W2", "0"), rider("W3", "1")}});
    openRow({{2, "2001"}});
    turnTo("배송원배차");
    GridDriver riders = grid("CTV_DVRY");
    EXPECT_EQ(riders.texts("cxGridColumn29"), (QStringList{"W2", "W3", "W1"}));
    // The sorting count is a hidden column of its own, so no sort mark crowds the shown count's caption.
    ASSERT_EQ(riders.grid().sortKeys().size(), 1U);
    EXPECT_EQ(riders.grid().sortKeys().front().column.index, riders.grid().columnIndex("CTV_DVRYColumn4"));
    EXPECT_THAT(riders.grid().cutTexts(), IsEmpty());
}

class QuickCallTest : public QuickTest {
protected:
    void knowCustomer()
    {
        // "12000" is the balance that the check on payment from it compares with.
        const QStringList customer{"77", "F", "3", "김고객", "N", "", "12000", "1", "", "0", "9", "", "", "N", ""};
        const QStringList address =
            QString("|역삼동|서울 강남구 역삼동 12-3|한빛타워 301호|37.5|127.03|서울 강남구 테헤란로 10|서울|강남구|"
                    "역삼1동|테헤란로|한빛타워|12-3|10")
                .split('|');
        server.script("CS01_03_V02", {.rows1 = {customer}});
        // Opening a call looks up the customer and then the address. Both replies are good for one
        // lookup, so a test calls this before takeCall.
        server.script("CS01_29_V02", {.rows1 = {address}});
    }

    void takeCall() { pool.openForCall({.storeCode = CallVan, .customerPhone = "01011112222", .tabCaption = "콜"}); }
};

TEST_F(QuickCallTest, ACallOpensOnTheGroupsWithTheCustomersLastAddress)
{
    knowFee();
    knowCustomer();
    takeCall();
    EXPECT_EQ(server.lastRequest("CS01_03_V02").callType, "ADM3");
    EXPECT_EQ(pageInFront(), "발주배송그룹");
    EXPECT_EQ(text("CTE_ADDR1"), "서울 강남구 역삼동 12-3[테헤란로 10]");
    EXPECT_EQ(text("CM_ADDR_DETAIL"), "301호");
    EXPECT_EQ(text("CSE_DEL_FEE"), "8,000");
    EXPECT_EQ(sentFields("CS01_09_V03").mid(4, 2), (QStringList{"37.5", "127.03"}));
    EXPECT_TRUE(isShown("pnl_Cu_Old_Addr"));
    saveScreenshot(host, "quick-call");

    // Paying more from the balance than the customer holds is refused.
    type("edtMileageAmt", "12001");
    press(window(), "edtMileageAmt", Qt::Key_Return);
    EXPECT_THAT(boxes.take(), ElementsAre("보유하신 페이보다 입력값이 큽니다.\r\n보유하신 페이는 12,000 입니다."));
    EXPECT_EQ(pageInFront(), "고객정보");
}

TEST_F(QuickCallTest, TheLandNumberKeysStartWithTheZeroForACallAndEndWithItForTheTopButton)
{
    takeCall();
    EXPECT_EQ(keys("CTV_BUNJI2"), "0 1 2 3 4 5 6 7 8 9 - <");
    turnTo("주소명칭");
    type("CCR_SRV_AMT", "1234.5");
    for (const QSize screen : {QSize(1200, 768), QSize(1920, 1080)}) {
        host.resize(screen);
        saveScreenshot(host, QString("quick-land-number-keys-%1").arg(screen.width()));
    }
    click("CBT_CLOSE");
    // The window used for the call is opened again, so its keys have to be laid out anew and not
    // kept from the last opening.
    pool.openNewOrder();
    EXPECT_EQ(keys("CTV_BUNJI2"), "1 2 3 4 5 6 7 8 9 0 - <");
}

TEST_F(QuickCallTest, ANewOrderFetchesTheStoresGoodsAndAStoreChangeDoesNot)
{
    takeCall();
    EXPECT_EQ(sentFields("CS00_06_V04").value(0), CallVan);
    // Counted before the change of store, so the check holds however many requests opening the
    // window took.
    const qsizetype fetched = server.requests("CS00_06_V04").size();
    chooseStore(Cargo);
    EXPECT_EQ(server.requests("CS00_06_V04").size(), fetched);
}

TEST_F(QuickCallTest, AnUnknownNumberShowsNoCustomer)
{
    knowCustomer();
    takeCall();
    EXPECT_EQ(text("CTE_CU_NAME"), "김고객");
    // The scripted customer was used up by the call, so this lookup finds nobody and the old name
    // has to go.
    type("CTE_CU_TEL", "01000000000");
    press(window(), "CTE_CU_TEL", Qt::Key_Return);
    EXPECT_EQ(text("CTE_CU_NAME"), "");
}

TEST_F(QuickCallTest, AReusedWindowKeepsOnlyThePayAndChargeButtons)
{
    pool.openNewOrder();
    serviceFinds(place("논현동", "34", "논현빌딩", "37.5102", "127.0402"));
    takeFirstHit("논현동 34", "START");
    click("radOrdDateReserv");
    click("btnPayType1");
    click("btnChargeType1");
    type("edtStMemo", "현관");
    type("CCR_SRV_AMT", "2000");
    click("CBT_CLOSE");

    takeCall();
    EXPECT_TRUE(child<QRadioButton>(window(), "radOrdDateNow")->isChecked());
    // Two texts are joined so that one comparison proves both empty. Below, "0" stands for an
    // empty memo followed by an amount of 0.
    EXPECT_EQ(text("edtStAddr1") + text("edtStAddrName"), "");
    // The reserved time chosen before is gone as well: the window is back at "now", which locks
    // the date.
    EXPECT_FALSE(child(window(), "CDE_FROM0")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(window(), "btnPayType1")->isChecked());
    EXPECT_TRUE(child<QPushButton>(window(), "btnChargeType1")->isChecked());
    EXPECT_EQ(text("edtStMemo") + text("CCR_SRV_AMT"), "0");
}

TEST_F(QuickCallTest, AnotherStoreKeepsTheChosenStartAndTheDestination)
{
    knowCustomer();
    takeCall();
    serviceFinds(place("논현동", "34", "논현빌딩", "37.5102", "127.0402"));
    takeFirstHit("논현동 34", "START");
    chooseStore(Cargo);
    EXPECT_EQ(text("cbOrdType"), "화물");
    click("CBT_ACCEPT");
    const QStringList sent = sentFields("CS01_05_V06");
    EXPECT_EQ(sent[0], Cargo);
    // From index 55 on stand the start's coordinates, still those chosen by hand. Indexes 8 and 9
    // hold the destination from the customer's last address.
    EXPECT_EQ(sent.mid(55), (QStringList{"37.5102", "127.0402"}));
    EXPECT_EQ(sent.mid(8, 2), (QStringList{"37.5", "127.03"}));
}

TEST_F(QuickCallTest, ADoubleClickOnAnAddressNameClearsItsOwnEnd)
{
    knowCustomer();
    takeCall();
    serviceFinds(place("논현동", "34", "논현빌딩", "37.5102", "127.0402"));
    takeFirstHit("논현동 34", "START");
    // This label belongs to the start, so the destination's name must survive the double click.
    QTest::mouseDClick(child(window(), "cxLabel49"), Qt::LeftButton);
    EXPECT_EQ(text("edtStAddrName"), "");
    EXPECT_EQ(text("CTE_ADDR_NAME"), "한빛타워");

    // The start leaves from the store again; the destination is as it was.
    click("CBT_ACCEPT");
    const TST_LIST* store = ST_LIST.find(CallVan);
    const QStringList sent = sentFields("CS01_05_V06");
    // The cleared start sends no dong, but its coordinates are not left empty: they are taken from
    // the store.
    EXPECT_EQ(sent[44], "");
    EXPECT_EQ(sent.mid(55), (QStringList{store->ST_LAT_Y, store->ST_LNG_X}));
    EXPECT_EQ(sent[5], "역삼동");
    EXPECT_EQ(sent[9], "127.03");
}

} // namespace
