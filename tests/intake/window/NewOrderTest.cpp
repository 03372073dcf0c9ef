/*
 * Drives the window for a new order through its widgets and checks what the window shows, which
 * requests reach the scripted server and which message boxes open. A test starts a window by hand
 * or from a call, first making the customer known where it needs one, then fills widgets by name
 * and saves with a button. Requests are compared as texts whose fields each end in a bar, so the
 * position of a field is checked along with its value. A delivery order goes out as CS01_05_V06,
 * its goods as CS01_06_V04, and CS01_19_V01 follows with the order number.
 */
#include "core/ugnl.h"
#include "intake/window/EntryTest.h"
#include "support/Screenshot.h"

#include <QPushButton>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using NewOrderTest = EntryTest;

// Each field of a request ends with its own bar, so sixteen bars add sixteen empty fields to a
// text that already ends in one.
const QString SixteenEmptyFields(16, '|');

TEST_F(NewOrderTest, AKnownNumberBringsNameHistoryAddressAndFee)
{
    const QString earlier = addOrder(4001);
    openOrder(earlier);
    const QString phone = text("CTE_CU_TEL");
    const QString address = text("CTE_ADDR1");
    click("CBT_50010");

    pool.openNewOrder();
    saveScreenshot(host, "entry-new");
    chooseStore(Chicken);
    type("CTE_CU_TEL", phone);
    press(window(), "CTE_CU_TEL", Qt::Key_Return);

    EXPECT_EQ(pageInFront(), "고객정보");
    EXPECT_FALSE(text("CTE_CU_NAME").isEmpty());
    EXPECT_GE(grid("CTV_CU_ORD").rowCount(), 1);
    EXPECT_EQ(text("CTE_ADDR1"), address);
    EXPECT_GE(child(window(), "CSE_DEL_FEE")->property("value").toInt(), 3000);
    EXPECT_EQ(text("CCE_BASE_FEE"), "배차후결정");
    EXPECT_TRUE(isShown("pnl_Cu_Old_Addr"));
    // The list covers the customer's fields from their top left corner.
    QWidget* used = child(window(), "pnl_Cu_Old_Addr");
    // pos() is relative to the parent widget, so the corner of pnlCustArea is mapped into that
    // parent's coordinates before the two are compared.
    EXPECT_EQ(used->pos(), child(window(), "pnlCustArea")->mapTo(used->parentWidget(), QPoint()));
    EXPECT_TRUE(child(window(), "CM_ADDR_DETAIL")->hasFocus());
    saveScreenshot(host, "entry-customer");

    type("CTE_CU_TEL", "01000000000");
    click("CBT_CU_TEL");
    EXPECT_EQ(pageInFront(), "주소명칭");
    EXPECT_EQ(text("CTE_CU_NAME") + text("CTE_ADDR1") + text("CM_ADDR_DETAIL"), "");
    EXPECT_EQ(text("CSE_DEL_FEE"), "0");
}

TEST_F(NewOrderTest, AnAddressIsFoundByFrequentPlaceAndBySearch)
{
    pool.openNewOrder();
    chooseStore(Chicken);
    click("CBT_ADDR");
    grid("CTV_ADDR_WORD").click(0, 0);
    const QString frequent = text("CTE_ADDR1");
    EXPECT_THAT(frequent, HasText("강남구"));
    EXPECT_EQ(server.requests("CS01_09_V03").size(), 1);
    saveScreenshot(host, "entry-address");

    type("CTE_ADDR_WORD_S2", "서초동");
    click("btnGrpAllGoodsWordSearch");
    EXPECT_THAT(text("CTE_ADDR1"), HasText("서초동"));
    EXPECT_THAT(sent("CS01_09_V03"), HasText("서초동"));
    EXPECT_THAT(text("CLB_DIS"), HasText("Km"));
}

TEST_F(NewOrderTest, TheLandNumberKeysStartWithTheZeroForACallAndEndWithItForTheTopButton)
{
    takeCall(Chicken);
    EXPECT_EQ(keys("CTV_BUNJI2"), "0 1 2 3 4 5 6 7 8 9 - <");
    turnTo("주소명칭");
    // The key is found by its caption, as its place in the pad differs between a call and an order
    // opened by hand.
    for (QPushButton* key : child(window(), "CTV_BUNJI2")->findChildren<QPushButton*>()) {
        if (key->text() == "0")
            key->click();
    }
    EXPECT_EQ(text("CTE_ADDR_WORD_S2"), "0");
    for (const QSize screen : {QSize(1200, 768), QSize(1920, 1080)}) {
        host.resize(screen);
        saveScreenshot(host, QString("entry-land-number-keys-%1").arg(screen.width()));
    }
    click("CBT_CLOSE");
    pool.openNewOrder();
    EXPECT_EQ(keys("CTV_BUNJI2"), "1 2 3 4 5 6 7 8 9 0 - <");
}

TEST_F(NewOrderTest, AUsedAddressPickedByHandGoesWithItsCustomer)
{
    knowCustomer();
    takeCall(Chicken);
    click("CBT_ADDR");
    grid("CTV_ADDR_WORD").click(0, 0);
    click("CLB_DIS");
    grid("CTV_CU_ADDR").click(0, 0);
    EXPECT_EQ(text("CM_ADDR_DETAIL"), "301호");

    type("CTE_CU_TEL", "01000000000\n");
    EXPECT_EQ(text("CTE_ADDR1") + text("CM_ADDR_DETAIL"), "");
}

TEST_F(NewOrderTest, TheKeypadOpensWithoutTakingTheFocusAndLeadsBackToTheStores)
{
    knowCustomer();
    takeCall(Chicken);
    type("CM_ADDR_DETAIL", "3");
    // QPushButton::click() works without a mouse event and so moves no focus itself; the check
    // below is about what turning the page does to it.
    child<QPushButton>(window(), "cxButton76")->click();
    EXPECT_EQ(pageInFront(), "주소명칭");
    EXPECT_TRUE(child(window(), "CM_ADDR_DETAIL")->hasFocus());

    click("cxButton61");
    EXPECT_EQ(pageInFront(), "발주가맹점");
}

TEST_F(NewOrderTest, ADeliveryOrderIsSentFieldForField)
{
    knowCustomer();
    takeCall(Chicken);
    EXPECT_EQ(pageInFront(), "발주배송그룹");
    EXPECT_EQ(text("CLB_DIS"), "1.5Km");
    EXPECT_THAT(sent("CS01_09_V03"),
                HasText("|37.5|127.03|1|서울 강남구 역삼동 12-3|301호|서울 강남구 테헤란로 10|||역삼1동|"));
    saveScreenshot(host, "entry-call");
    grid("CTV_DVRY_TYPE").click(1, 0);
    addPastGoods();
    type("CCR_DOWN_AMT", "1000");
    type("CCR_SRV_AMT", "200");
    type("CM_ETC", "문 앞");
    click("btnCashPayed");
    click("CBR_READY_CTH_Y");
    choose("CCB_WAIT_TIME", "20분");
    choose("CCB_LOCK_TIME", "2분");
    // Goods of 20,500 less 1,000 plus 200 make 19,700. The delivery fee of 3,500 travels in a
    // field of its own and is not part of this amount.
    EXPECT_EQ(text("CCR_AMOUNT"), "19,700");
    turnTo("메뉴판");
    saveScreenshot(host, "entry-menu");
    host.resize(1850, 990);
    saveScreenshot(host, "entry-menu-large");

    server.clearRequests();
    click("btnOrdSaveReady");
    EXPECT_THAT(server.requestIds(), ElementsAre("CS01_05_V06", "CS01_06_V04", "CS01_19_V01"));
    // Counting from zero, field 20 is the waiting time in minutes and field 31 the lock time in
    // seconds: "20분" gives 20 and "2분" gives 120. Field 22 is 8002 because the second group was
    // clicked above.
    EXPECT_EQ(sent("CS01_05_V06"),
              "S000004|head|1001|1001|01011112222|역삼동|서울 강남구 역삼동 12-3|301호|37.5|127.03|문 앞|"
              "20500|1000|200|19700|0|1|1001|N||20||8002|3500|1|2|0|"
                  + ST_LIST.find(Chicken)->ST_APP_NAME
                  + "|2001|후라이드 치킨(순살,매운맛)|서울 강남구 테헤란로 10|120|서울|강남구|Y|7|"
                    "역삼1동|테헤란로|한빛타워|12-3|10|"
                  + SixteenEmptyFields);
    EXPECT_EQ(sent("CS01_06_V04"), "S000004|head|260302000031|401|1|Y|20500|20500|||1|후라이드 치킨(순살,매운맛)|"
                                   "순살|0|매운맛|0|2|5|||0||0|0||0|");
    // The first request has no order number while the two after it carry one, so they cannot go
    // out before the first has been answered.
    EXPECT_EQ(sent("CS01_19_V01"), "260302000031|");
    EXPECT_EQ(statusOf(NextOrder), 2001);
    EXPECT_THAT(openTabs(), IsEmpty());
}

TEST_F(NewOrderTest, TheAmountsTakeWholeWonAndNoPointJoinsTheirDigits)
{
    knowCustomer();
    takeCall(Chicken);
    addPastGoods();
    // The point and what follows it are dropped. If just the point were skipped, "1000.5" would
    // become 10,005 and "200.75" would become 20,075.
    type("CCR_DOWN_AMT", "1000.5");
    type("CCR_SRV_AMT", "200.75");
    type("CSE_DEL_FEE", "4000.5");
    EXPECT_EQ(text("CCR_DOWN_AMT") + " " + text("CCR_SRV_AMT") + " " + text("CCR_AMOUNT"), "1,000 200 19,700");
    EXPECT_EQ(child(window(), "CSE_DEL_FEE")->property("value").toInt(), 4000);
    click("CBT_ACCEPT");
    EXPECT_THAT(sent("CS01_05_V06"), AllOf(HasText("|20500|1000|200|19700|0|"), HasText("|4000|1|2|0|")));
}

TEST_F(NewOrderTest, ATakeoutHasNoAddressAndGivesItBackOnReturn)
{
    knowCustomer();
    takeCall(Chicken);
    click("CRG_TAKEOUT");
    EXPECT_EQ(text("CM_ADDR_DETAIL") + text("CLB_DIS"), "0.000km");
    click("CRB_ORD");
    EXPECT_EQ(text("CSE_DEL_FEE"), "3,500");
    click("CBT_ACCEPT");
    EXPECT_THAT(sent("CS01_05_V06"), HasText("|01011112222|역삼동|서울 강남구 역삼동 12-3|301호|37.5|"));

    knowCustomer();
    takeCall(Chicken);
    // The second group, 8002, is picked before the switch to takeout, yet the request has 8001 in
    // that field: a takeout does not keep the group chosen for a delivery.
    grid("CTV_DVRY_TYPE").click(1, 0);
    click("CRG_TAKEOUT");
    choose("CCB_TAKEOUT_TIME", "10분 후");
    EXPECT_EQ(text("CCB_READ_TIME"), "10분 전");
    click("btnPrePayed");
    saveScreenshot(host, "entry-takeout");
    click("CBT_ACCEPT");
    EXPECT_THAT(sent("CS01_05_V06"),
                HasText("S000004|head|1002|1001|01011112222|||||||0|0|0|0|0|2||Y|20260302124000|15|10|8001|0|1|2|0|"));
    // An order without goods still sends one goods record, with zero amounts and no name. Its
    // number ends in 32 because the order accepted above took 31, and the next one below gets 33.
    EXPECT_EQ(sent("CS01_06_V04"), "S000004|head|260302000032|0|0|N|0|0|||1|||0||0|0|0|0|0|0||0|0||0|");

    pool.openNewOrder();
    EXPECT_TRUE(isShown("CSE_DEL_FEE"));
    EXPECT_EQ(text("CTE_CU_TEL") + text("CTE_ADDR1"), "");
    click("CBT_REQ");
    EXPECT_THAT(sent("CS01_05_V06"), HasText("S000004|head|1001|1001||||||||0|0|0|0|0|1|1002|N||15||8001|0|1|"));
    EXPECT_EQ(statusOf("260302000033"), 4003);
}

TEST_F(NewOrderTest, ASameDayOrderPrintsItsLabelAndLeavesNothingBehind)
{
    knowCustomer({"1301", "", "", "1", "", ""});
    pool.openNewOrder();
    chooseStore(Parcels);
    // Saving is refused while there is no phone number. The number is then typed with dashes and
    // goes out as bare digits, 01011112222.
    click("btnOrdSaveReady");
    EXPECT_THAT(boxes.take(), ElementsAre("고객 전화번호가 없습니다"));
    type("CTE_CU_TEL", "010-1111-2222");
    click("CBT_CU_TEL");
    addPastGoods();
    EXPECT_EQ(buttons(), "접수 집화요청 문의 닫기");
    EXPECT_FALSE(isShown("btnCardPayed"));
    EXPECT_EQ(sent("CS01_35_V01"),
              "S000013|37.5|127.03|1|서울 강남구 역삼동 12-3|301호|서울 강남구 테헤란로 10||역삼1동|");
    saveScreenshot(host, "entry-same-day");
    click("btnOrdSaveReady");
    EXPECT_EQ(
        sent("CS01_33_V01"),
        "head|7|1009|6101|1001|S000013|01011112222||김고객||서울|강남구|역삼동|서울 강남구 역삼동 12-3|301호|"
        "서울 강남구 테헤란로 10||역삼1동|테헤란로|한빛타워|12-3|10|37.5|127.03|1|39000|0|2|1001|39000|0|8001|10||2|"
        "3500|1|의류 상자|||");
    EXPECT_THAT(sent("CS01_39_V01"), HasText("S000013|head|260302000031|1301|1|"));
    EXPECT_THAT(labels, ElementsAre(NextOrder));

    knowCustomer({"801", "", "", "1", "", ""});
    takeCall(Convenience);
    EXPECT_EQ(text("lbMakeTime"), "준비시간");
    EXPECT_EQ(buttons(), "접수 배달요청 문의 닫기");
    addPastGoods();
    server.clearRequests();
    click("CBT_ACCEPT");
    EXPECT_THAT(server.requestIds(), ElementsAre("CS01_05_V06", "CS01_06_V04", "CS01_19_V01"));
    EXPECT_THAT(sent("CS01_05_V06"), HasText("S000008|head|1003|1001|"));
    EXPECT_THAT(sent("CS01_05_V06"), HasText("|5200|0|0|5200|0|1|1002|N|"));
}

TEST_F(NewOrderTest, AFailureBeforeTheOrderNumberKeepsTheWindow)
{
    knowCustomer();
    takeCall(Chicken);
    // Answers scripted for one request are used up in the order they were added, one for each
    // click. The first leaves its code at the default, which the box shows as 1, and still counts
    // as a failure, as it brings no rows.
    server.script("CS01_05_V06", {.message = "행이 없음"});
    server.script("CS01_05_V06", {.code = "7", .message = "거절"});
    click("CBT_ACCEPT");
    click("CBT_ACCEPT");
    server.script("CS01_05_V06", {.body = "no JSON"});
    click("CBT_ACCEPT");
    EXPECT_THAT(boxes.take(), ElementsAre("1 행이 없음", "7 거절", HasText("실패했습니다.")));
    EXPECT_EQ(text("CM_ADDR_DETAIL"), "301호");

    type("CTE_CU_TEL", "0101234567890123");
    click("CBT_ACCEPT");
    type("CSE_DEL_FEE", "-100");
    click("CBT_ACCEPT");
    EXPECT_THAT(boxes.take(), ElementsAre("전화번호의 길이는 최대 15자리입니다.", "배달료는 0원 이상이어야 합니다."));
    // Still the three requests of the clicks above: the sixteen-digit number and the negative fee
    // were stopped before anything was sent.
    EXPECT_EQ(server.requests("CS01_05_V06").size(), 3);
    EXPECT_THAT(server.requests("CS01_19_V01"), IsEmpty());
}

TEST_F(NewOrderTest, RefusedGoodsAreReportedAndASecondClickSendsNothing)
{
    knowCustomer();
    takeCall(Chicken);
    addPastGoods();
    server.script("CS01_06_V04", {.code = "0"});
    auto* accept = child<QPushButton>(window(), "CBT_ACCEPT");
    auto* request = child<QPushButton>(window(), "btnOrdSaveReady");
    // Runs while the box about the goods is open, when the order has been sent but its window
    // still exists. Emitting the signals reaches the handlers even where an open dialog would hold
    // back real clicks, so the handlers themselves must ignore a second save.
    boxes.duringNext([&](QDialog&) {
        emit accept->clicked();
        emit request->clicked();
    });
    click("CBT_ACCEPT");
    EXPECT_THAT(boxes.take(), ElementsAre(HasText("저장되지 않았습니다.\r\n후라이드 치킨(순살,매운맛)")));
    EXPECT_EQ(server.requests("CS01_05_V06").size(), 1);
    // The order has its number by the time its goods are refused, so it is still completed with
    // CS01_19_V01 and its tab closes; the box names the goods that were not saved.
    EXPECT_EQ(server.requests("CS01_19_V01").size(), 1);
    EXPECT_THAT(openTabs(), IsEmpty());
}

TEST_F(NewOrderTest, AFailedFeeIsClearedAndAskedAgain)
{
    knowCustomer();
    takeCall(Chicken);
    press(window(), "CM_ADDR_DETAIL", Qt::Key_Return);
    EXPECT_EQ(server.requests("CS01_09_V03").size(), 1);

    server.clearScripts();
    server.script("CS01_09_V03", {.code = "0", .message = "계산 불가"});
    server.script("CS01_09_V03", {.rows1 = {{"5000", "0", "500", "11404"}}});
    grid("CTV_DVRY_TYPE").click(1, 0);
    EXPECT_EQ(text("CSE_DEL_FEE"), "0");
    EXPECT_THAT(installation.log(), testing::Contains("CS01_09_V03 is Fail 0:계산 불가"));
    // The same group is clicked again. A fee that was found is not asked for a second time by
    // Return in the address detail, as checked above, but a failed one is fetched anew.
    grid("CTV_DVRY_TYPE").click(1, 0);
    EXPECT_EQ(text("CSE_DEL_FEE"), "5,000");
    EXPECT_EQ(text("cxLabel4"), "배달료\n할증:500");
    EXPECT_EQ(text("CLB_DIS"), "11.404Km");
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(NewOrderTest, AGroupsStateLengthensCookingAndQuestionsTheOrder)
{
    TDVRY_GRP_INFO& partner = DVRY_GRP_INFO.findOrAdd("8002");
    // Assigning through the reference changes the group in the shared list, and members not named
    // here take their defaults. The hours run past midnight, from 22:00 to 02:00, so the end is
    // smaller than the start.
    partner = {.DVRY_TYPE_CD = "8002",
               .STATUS_TYPE = "1",
               .DELAY_TIME = 5,
               .BMNG_TIME = "Y",
               .MNG_STIME = "2200",
               .MNG_ETIME = "0200",
               .ADD_DELAY_TIME_YN = "A"};
    takeCall(Chicken);
    GridDriver groups = grid("CTV_DVRY_TYPE");
    EXPECT_THAT(groups.texts(0), ElementsAre("(내그룹)강남그룹", "서초그룹"));
    EXPECT_EQ(groups.text(1, "cxGridColumn58"), "5분지연");
    groups.click(1, 0);
    EXPECT_EQ(text("CCB_WAIT_TIME"), "15분+5분");

    // After a no the window stays with its input, so the lock time can be changed and the order
    // accepted on a second try. The wait of 15 plus 5 minutes is then sent as 20, and an unlimited
    // lock as -1.
    boxes.answer("아니오");
    click("CBT_ACCEPT");
    EXPECT_THAT(boxes.take(), ElementsAre("배송그룹이 운행중이 아닙니다.\r\n배차가 안됩니다.\r\n접수 하시겠습니까?"));
    choose("CCB_LOCK_TIME", "무제한");
    click("CBT_ACCEPT");
    EXPECT_EQ(server.lastRequest("CS01_05_V06").text(20), "20");
    EXPECT_EQ(server.lastRequest("CS01_05_V06").text(31), "-1");
}

TEST_F(NewOrderTest, AnotherStoreDropsTheGoodsAndKeepsTheAddress)
{
    knowCustomer();
    takeCall(Chicken);
    addPastGoods();
    type("CCR_DOWN_AMT", "1000");
    // A no keeps the goods and the discount: 20,500 less 1,000 is 19,500. After the yes below,
    // each of the three amounts is 0, which joined together reads "000".
    boxes.answer("아니오");
    chooseStore(Convenience);
    EXPECT_EQ(text("CCR_AMOUNT"), "19,500");

    boxes.answer("예");
    chooseStore(Convenience);
    EXPECT_EQ(grid("CTL_GOODS").rowCount(), 0);
    EXPECT_EQ(text("CCR_GOODS_AMT") + text("CCR_DOWN_AMT") + text("CCR_AMOUNT"), "000");
    EXPECT_EQ(text("CM_ADDR_DETAIL"), "301호");
    EXPECT_THAT(sent("CS01_09_V03"), HasText("S000008|8001|"));
}

} // namespace
