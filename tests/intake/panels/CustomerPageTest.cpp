/*
 * Drives the customer page together with the phone, address and memo fields and the used-address
 * panel, with a scripted server behind them. A phone number typed and confirmed starts a customer
 * search; if that succeeds, the customer's code is used to ask for earlier addresses, which the
 * panel offers and passes to the address fields. The tests script rows by position, then compare
 * what the widgets show, what was requested and which signals came out. Replies must be scripted
 * before the look-up that uses them.
 */
#include "intake/customer/CustomerPage.h"
#include "core/ugnl.h"
#include "intake/address/AddressFields.h"
#include "intake/customer/PhoneField.h"
#include "intake/customer/UsedAddressPanel.h"
#include "intake/memo/MemoField.h"
#include "intake/panels/PanelTest.h"
#include "support/GridDriver.h"
#include "support/Screenshot.h"

#include <QMenu>

using namespace intake;
using testing::Contains;
using testing::ElementsAre;

namespace {

const QStringList Member{"77", "F", "3", "김고객", "Y", "2025-11-03 18:20:11", "12500", "2", "단골",
                         "4",  "9", "",  "",       "N", "2025-01-02 09:05:00"};

// The row is read by position. Tests vary the time, the order number and the service in the last
// column, while the status 3001, shown as 배차, stays fixed.
QStringList orderRow(const QString& receivedAt, const QString& number, const QString& service)
{
    return {receivedAt, "3001",  "",     "서울 강남구 역삼동 12-3", "21000", "박기사", "01012345678", "역삼동", "",
            "37.5",     "127.0", "1001", "서울 강남구 테헤란로 10", number,  service};
}

// The latitude tells addresses apart, since the longitude is the same in all rows; building and
// entered text decide the name and the detail.
QStringList usedRow(const QString& latitude, const QString& building, const QString& entered)
{
    return {"",
            "역삼동",
            "서울 강남구 역삼동 12-3",
            entered,
            latitude,
            "127.0",
            "서울 강남구 테헤란로 10",
            "서울",
            "강남구",
            "역삼1동",
            "테헤란로",
            building,
            "12-3",
            "10"};
}

class CustomerPageTest : public PanelTest {
protected:
    void open(const CustomerPageOptions& options = {})
    {
        page = new CustomerPage(options);
        show(page, {phone, address, memo});
        QObject::connect(phone, &PhoneField::searchRequested, page, [this] {
            // Addresses are asked for only after a successful search, because the request needs
            // the code of the customer just read.
            if (page->proc_Cust_Search(store, phone->phone())) {
                used->proc_Cust_Addr_List(store, page->customer().code);
                used->offerAt(memo);
            }
        });
        QObject::connect(page, &CustomerPage::saveRequested, [this] { page->proc_Cust_Save(store, phone->phone()); });
        // Counts address changes, each of which would call for a new delivery fee.
        QObject::connect(address, &AddressFields::addressChanged, [this] { ++feeRequests; });
    }

    void lookUp(const QString& number = "01055556666")
    {
        type(window, "CTE_CU_TEL", number);
        press(window, "CTE_CU_TEL", Qt::Key_Return);
    }

    CustomerPage* page = nullptr;
    PhoneField* phone = new PhoneField;
    AddressFields* address = new AddressFields;
    MemoField* memo = new MemoField(&window);
    // Takes the address pointer, so it has to be declared after that field: members are
    // initialised in order of declaration.
    UsedAddressPanel* used = new UsedAddressPanel(address, &window);
    int feeRequests = 0;
};

TEST_F(CustomerPageTest, AKnownNumberBringsTheCustomerAndTheLastAddressAndAnUnknownOneTakesThemAway)
{
    open();
    // Without a digit there is no number to look up, and nothing is sent.
    lookUp(" - abc");
    EXPECT_TRUE(server.requestIds().isEmpty());

    server.script("CS01_03_V02", {.rows1 = {Member},
                                  .rows2 = {orderRow("2026-02-27 19:00:00", "260227000031", "1001"),
                                            orderRow("2026-03-02 11:00:00", "260302000012", "1001")}});
    // Five rows become three entries: the second repeats the position of the first and is dropped,
    // and the list is full before the fifth. 테헤란로10 is only the road and its number without the
    // space, so it is not shown as a building name.
    server.script("CS01_29_V02", {.rows1 = {usedRow("37.1", "가람빌", "가람빌 302호"), usedRow("37.1", "중복", ""),
                                            usedRow("37.2", "테헤란로10", "1층"), usedRow("37.3", "", " 지하 "),
                                            usedRow("37.4", "넷째", "")}});
    lookUp();
    saveScreenshot(window, "intake-customer");
    EXPECT_EQ(server.lastRequest("CS01_03_V02").val, "S000004│01055556666│");
    EXPECT_EQ(server.lastRequest("CS01_29_V02").val, "S000004│77│");
    // The raw values are formatted for display: F becomes 여성, 3 becomes 30대 and 12500 becomes
    // 12,500. The detail is 302호 because the building name in front of the entered text is
    // removed.
    const std::pair<QString, QString> shown[] = {{"CTE_CU_TEL", "010-5555-6666"},
                                                 {"CTE_CU_NAME", "김고객"},
                                                 {"CTE_USE_CNT", "9"},
                                                 {"CTE_CU_MEMO", "단골"},
                                                 {"CCB_GENDER", "여성"},
                                                 {"CCB_AGE", "30대"},
                                                 {"CRB_CUST", "회원"},
                                                 {"cxImageComboBox1", "타고객"},
                                                 {"CTE_APP_AUTH_DT", "2025-11-03\r\n18:20"},
                                                 {"CTE_VESTO_PAY", "12,500"},
                                                 {"CTE_APP_CNT", "4"},
                                                 {"CTE_FIRST_ORD_DT", "2025-01-02\r\n09:05"},
                                                 {"CTE_ADDR_NAME", "가람빌"},
                                                 {"CM_ADDR_DETAIL", "302호"},
                                                 {"CTE_ADDR1", "서울 강남구 역삼동 12-3[테헤란로 10]"}};
    for (const auto& [name, expected] : shown)
        EXPECT_EQ(text(name), expected);
    GridDriver addresses(window, "CTV_CU_ADDR");
    EXPECT_THAT(addresses.texts("ADDRESS"),
                ElementsAre("역삼동 12-3[테헤란로 10]가람빌", "역삼동 12-3[테헤란로 10]", "역삼동 12-3[테헤란로 10]"));
    // Filling in a whole address counts as one change, not one for each field.
    EXPECT_EQ(feeRequests, 1);

    addresses.click(2, "ADDRESS");
    EXPECT_EQ(address->address().position().latitude, "37.3");
    // The entered " 지하 " is trimmed. Choosing an address also closes the panel.
    EXPECT_EQ(text("CM_ADDR_DETAIL"), "지하");
    EXPECT_EQ(feeRequests, 2);
    EXPECT_FALSE(used->isVisible());

    // A lost request says nothing about the number, so the customer on show stays. A reply without
    // a customer, as in the next look-up, clears the page.
    server.fault("CS01_03_V02", {.requestLost = true});
    lookUp("0101");
    EXPECT_EQ(page->customer().code, "77");
    EXPECT_THAT(installation.log(), Contains("CS01_03_V02 ERR[NO RESULT]"));

    // Drops the earlier requests, so the list below proves that a failed search is not followed by
    // one for addresses.
    server.clearRequests();
    lookUp("0101");
    EXPECT_THAT(server.requestIds(), ElementsAre("CS01_03_V02"));
    EXPECT_EQ(page->customer().code + page->customer().name + page->customer().verifiedAt, "");
    EXPECT_EQ(GridDriver(window, "CTV_CU_ORD").rowCount(), 0);
    EXPECT_FALSE(used->hasAddresses());
}

TEST_F(CustomerPageTest, OnlyTodaysOrdersAreMarkedAndOpened)
{
    open({.callType = "ADM3", .sellsGoods = false});
    QStringList opened;
    QObject::connect(page, &CustomerPage::orderChosen, [&](const ListedOrder& order) {
        opened << (order.window == ListedOrder::Window::Quick ? "quick " : "delivery ") + order.orderNo + " "
                      + order.status + " " + order.todayNumber;
    });
    // The first two rows lie either side of 05:00, where the business day begins. The others try a
    // quick service, a service that cannot be opened, an order number that is too short and a time
    // that is none.
    server.script("CS01_03_V02", {.rows2 = {orderRow("2026-03-02 04:59:59", "260301000900", "1001"),
                                            orderRow("2026-03-02 05:00:00", "260302000001", ""),
                                            orderRow("2026-03-02 06:00:00", "260302000020", "1006"),
                                            orderRow("2026-03-02 07:00:00", "260302000030", "1009"),
                                            orderRow("2026-03-02 08:00:00", "260302", "1001"),
                                            orderRow("0", "260302000040", "1001")}});
    lookUp();
    EXPECT_EQ(server.lastRequest("CS01_03_V02").callType, "ADM3");

    GridDriver orders(window, "CTV_CU_ORD");
    // The orders are listed newest first, so the 08:00 order is row 0 and the one without a time
    // comes last.
    EXPECT_EQ(orders.text(0, "CCO_ORD_DATE"), "03-02\n08:00");
    EXPECT_EQ(orders.text(0, "CCO_ORD_STATUS_CD"), "배차");
    EXPECT_EQ(orders.text(0, "CCO_CTH_WK_TEL"), "010-1234-5678");
    // Row 3 is the order of 05:00:00 and is coloured as today's; row 4, one second earlier,
    // belongs to the day before.
    EXPECT_EQ(orders.style(3, "CCO_ORD_AMT").background, QColor(177, 100, 255));
    EXPECT_FALSE(orders.style(4, "CCO_ORD_AMT").background.isValid());
    // With Ctrl held the double click opens nothing; otherwise the quick order would appear twice
    // below.
    orders.doubleClick(2, "CCO_ORD_AMT", Qt::ControlModifier);
    for (int row = 0; row < orders.rowCount(); ++row)
        orders.doubleClick(row, "CCO_ORD_AMT");
    // Service 1006 opens the quick window and an empty service the delivery one. The day's number
    // is what follows the six date digits, without leading zeros: 260302000020 gives 20.
    EXPECT_THAT(opened, ElementsAre("quick 260302000020 3001 20", "delivery 260302000001 3001 1"));
}

TEST_F(CustomerPageTest, PastGoodsNameTheirOptionsUpToTheFirstGap)
{
    open();
    TGOODS_LIST& goods = ST_LIST.find(store)->GOODS_LIST.add("5", {.GOODS_NAME = "치킨", .ORD_PRICE = "18000"});
    goods.OP1.add("11", {.OPTION_NAME = "순살", .OPTION_PRICE = "2000"});
    goods.OP2.add("21", {.OPTION_NAME = "양념", .OPTION_PRICE = "1000"});
    goods.OP3.add("31", {.OPTION_NAME = "곱빼기", .OPTION_PRICE = "500"});
    QList<std::array<QString, 4>> chosen;
    QObject::connect(page, &CustomerPage::goodsChosen, [&](const PastGoods& past) { chosen << past.optionNos; });
    server.script(
        "CS01_03_V02",
        {.rows3 = {{"5", "11", "21", "3", "0", "0"}, {"6", "0", "0", "1", "0", "0"}, {"5", "11", "0", "", "31", "0"}}});
    lookUp();
    page->showPastGoods();

    GridDriver past(window, "CTV_CUST_GOODS");
    EXPECT_THAT(past.texts("NAME"), ElementsAre("치킨(순살,양념)", "치킨(순살)"));
    EXPECT_THAT(past.texts("COUNT"), ElementsAre("3", "1"));
    // The name stops at the gap but the price does not: 18000 + 2000 + 500 gives 20,500 although
    // 곱빼기 is not named.
    EXPECT_THAT(past.texts("PRICE"), ElementsAre("21,000", "20,500"));
    past.click(0, "PRICE");
    past.click(1, "NAME");
    // A click on the price chooses nothing. The name does, and passes on all four option numbers,
    // with "0" for an empty place.
    EXPECT_THAT(chosen, ElementsAre(ElementsAre("11", "0", "31", "0")));
}

TEST_F(CustomerPageTest, APastPriceWithItsOptionsThatNoIntegerHoldsShowsAsNoneAndNeverAWrappedOne)
{
    open();
    // The base price is the largest 32-bit integer, so one more won overflows it.
    TGOODS_LIST& top = ST_LIST.find(store)->GOODS_LIST.add("5", {.GOODS_NAME = "위", .ORD_PRICE = "2147483647"});
    top.OP1.add("11", {.OPTION_NAME = "더", .OPTION_PRICE = "1"});
    top.OP2.add("21", {.OPTION_NAME = "덜", .OPTION_PRICE = "-1"});
    // The menu keeps ten characters of a price.
    TGOODS_LIST& bottom = ST_LIST.find(store)->GOODS_LIST.add("7", {.GOODS_NAME = "밑", .ORD_PRICE = "-999999999"});
    bottom.OP1.add("11", {.OPTION_NAME = "덜", .OPTION_PRICE = "-999999999"});
    bottom.OP2.add("21", {.OPTION_NAME = "더", .OPTION_PRICE = "-999999999"});
    server.script("CS01_03_V02", {.rows3 = {{"5", "11", "0", "1", "0", "0"},
                                            {"5", "11", "21", "1", "0", "0"},
                                            {"5", "0", "21", "1", "0", "0"},
                                            {"7", "11", "21", "1", "0", "0"},
                                            {"7", "11", "0", "1", "0", "0"}}});
    lookUp();
    page->showPastGoods();

    GridDriver past(window, "CTV_CUST_GOODS");
    EXPECT_THAT(past.texts("NAME"), ElementsAre("위(더)", "위(더,덜)", "위", "밑(덜,더)", "밑(덜)"));
    // The whole sum is judged, not each step: +1 and then -1 ends at 2,147,483,647 and is shown,
    // while +1 alone gives 0. At the other end three times -999,999,999 is below the smallest
    // integer and gives 0, but twice still fits.
    EXPECT_THAT(past.texts("PRICE"), ElementsAre("0", "2,147,483,647", "2,147,483,646", "0", "-1,999,999,998"));
}

TEST_F(CustomerPageTest, ASavedNameAndMemoComeBackWithTheServersAddress)
{
    open();
    lookUp("01090000003");
    type(window, "CTE_CU_NAME", " 새이름 ");
    type(window, "CTE_CU_MEMO", "벨 고장");
    click(window, "cxButton19");
    // The name is trimmed before it is sent; the space inside the memo stays.
    EXPECT_EQ(server.lastRequest("CS01_04_V01").val, "S000004│01090000003│branch│새이름│벨 고장│");
    // Makes the second save fail, so its box carries the server's message on a second line.
    server.script("CS01_04_V01", {.code = "0", .message = "안 됨"});
    click(window, "cxButton19");
    EXPECT_THAT(boxes.take(), ElementsAre("저장했습니다.", "실패했습니다.\n안 됨"));

    // Both are emptied first, so whatever appears after the look-up came from the server.
    page->reset();
    address->reset();
    lookUp("01090000003");
    saveScreenshot(window, "intake-customer-non-member");
    EXPECT_EQ(text("CTE_CU_NAME"), "새이름");
    EXPECT_EQ(text("CTE_CU_MEMO"), "벨 고장");
    EXPECT_TRUE(child(window, "CBT_APP_SEND")->isVisible());
    EXPECT_TRUE(address->address().position().isKnown());
}

TEST_F(CustomerPageTest, PhrasesGoInFrontOfTheMemoAndOwnOnesAreKept)
{
    open();
    auto* menu = child<QMenu>(window, "PPM_USER_MSG");
    // Opens the phrase menu by its button, hides it again and triggers the entry by its caption.
    const auto pick = [&](const QString& caption) {
        click(window, "CBT_FAV");
        menu->hide();
        trigger(*menu, caption);
    };
    memo->setText("빨리");
    pick("전화주세요");
    EXPECT_EQ(memo->text(), "★전화주세요★빨리");
    EXPECT_EQ(itemTexts(menu).size(), 18);

    pick("사용자설정");
    type(window, "CTE_USER_MSG2", "무&콜라");
    click(window, "cxButton20");
    saveScreenshot(window, "intake-own-phrases");
    EXPECT_EQ(ENV_INI->readString("User", "Msg2"), "무&콜라");
    // The key exists with an empty value, or "missing" would come back: saving also writes the
    // phrases left blank.
    EXPECT_EQ(ENV_INI->readString("User", "Msg3", "missing"), "");
    click(window, "cxLabel31");
    EXPECT_FALSE(child(window, "pnlUserMsg")->isVisible());
    // A menu reads a single & as a shortcut mark, so the caption doubles it; the saved phrase and
    // the memo keep one.
    pick("무&&콜라");
    EXPECT_EQ(memo->text(), "★무&콜라★★★★전화주세요★빨리");
}

TEST_F(CustomerPageTest, TabLeadsFromTheSaveButtonThroughTheFormToTheOrders)
{
    open();
    // The tab bar appears under the object name that Qt itself gives it. The date fields are not
    // among the stops.
    EXPECT_THAT(tabStops("cxButton19", "CTV_CU_ORD"),
                ElementsAre("cxButton19", "CTE_CU_NAME", "CTE_USE_CNT", "CTE_CU_MEMO", "CCB_GENDER", "CCB_AGE",
                            "CRB_CUST", "CTE_VESTO_PAY", "CTE_APP_CNT", "qt_tabwidget_tabbar", "CTV_CU_ORD"));
}

} // namespace
