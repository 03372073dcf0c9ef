/*
 * Takes orders through the entry form and checks them on the board, in the list of past orders and
 * against data edited in the back office. Each test starts logged in, opens an entry by way of the
 * store list, and works its sheets, grids and tiles by name. Goods groups and place names only
 * reach the entry form after a save in the back office, and that save is refused while an entry is
 * open, so the tests close the entry, save, and open a new one.
 */
#include "core/ugnl.h"
#include "intake/goods/TileView.h"
#include "support/ProgramTest.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The number that the stand-in gives the next order.
const QString NextOrder = "260302000031";

class OrderTest : public ProgramTest {
protected:
    // The program is started here, so the test bodies begin with the window open and the user
    // logged in.
    OrderTest() { start(); }

    // The grid is looked up inside the board's page because the page of past orders has a grid
    // named CTV_MAIN as well.
    GridDriver board() const { return {*child(window(), "FRM_ORD"), "CTV_MAIN"}; }
    int boardRow() const { return board().rowOf("CTV_MAIN_ORD_NO", NextOrder); }

    // Looked up anew at each call, so it follows the entry that is shown now; a reference kept
    // from a closed entry would not.
    QWidget& entry() const { return shownEntry(); }

    void turnTo(const QString& sheet) const
    {
        child<QTabWidget>(entry(), "cxPageControl1")->setCurrentWidget(child(entry(), sheet));
        // Lets the newly shown sheet settle before a test clicks at positions inside it.
        QCoreApplication::processEvents();
    }

    // Leaves an entry open for the store S000004. The answer is queued before the click, since the
    // question comes up while the click is being handled.
    void openEntry()
    {
        boxes.answer("배달");
        click(window(), "cxButton1");
        EXPECT_THAT(boxes.take(), ElementsAre("접수창을 선택하세요."));
        GridDriver stores(entry(), "CTV_STNOLIST");
        stores.doubleClick(stores.rowOf(0, ST_LIST.find("S000004")->ST_NAME), 0);
    }

    void clickTile(int index) const
    {
        const auto* view = entry().findChild<intake::TileView*>();
        // The rectangles of the tiles are those of the viewport, so the click goes there and not
        // to the view. It aims at the name, because a tile has several parts.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          rectOfPart(view->tileRect(index), intake::TilePart::Name).center());
    }
};

TEST_F(OrderTest, IsEnteredShownOnTheBoardAndOpenedFromIt)
{
    openEntry();
    EXPECT_EQ(pageInFront(), "FRM_ACP");
    type(entry(), "CTE_CU_TEL", "01012345678");
    click(entry(), "CBT_ADDR");
    GridDriver(entry(), "CTV_ADDR_WORD").click(0, 0);

    turnTo("menuSheet");
    saveScreenshot(window(), "main-entry-menu");
    clickTile(0);
    GridDriver(entry(), "CTV_OP1").click(1, 0);
    GridDriver(entry(), "CTV_OP2").click(2, 0);
    click(entry(), "cxButton21");
    GridDriver(entry(), "CTV_ADD_GOODS").click(0, "PLUS");
    // The dish with its options costs 20,500 and the extra 5,000, together 25,500; the two lines
    // are checked singly once the order is opened again.
    EXPECT_EQ(child<QLineEdit>(entry(), "CCR_AMOUNT")->text(), "25,500");
    saveScreenshot(window(), "main-entry-options");
    EXPECT_EQ(window().frameGeometry().size(), QSize(1200, 768));

    // An open entry blocks the synchronisation: the message comes up and the entry stays for the
    // steps below.
    click(window(), "btnMainTopRefresh");
    EXPECT_THAT(boxes.take(), ElementsAre("접수창을 모두 닫은 뒤 동기화 하세요."));

    click(entry(), "CBT_ACCEPT");
    EXPECT_THAT(boxes.take(), IsEmpty());
    EXPECT_EQ(pageInFront(), "FRM_ORD");
    pass(3s);
    // The row is clicked next, so the test has to end here if the order did not reach the board.
    ASSERT_GE(boardRow(), 0);

    board().doubleClick(boardRow(), "CTV_MAIN_STATUS_CD");
    EXPECT_EQ(pageInFront(), "FRM_ACP");
    EXPECT_THAT(GridDriver(entry(), "CTL_GOODS").texts("CTL_GOODSColumn5"), ElementsAre("20,500", "5,000"));
    saveScreenshot(window(), "main-entry-modify");
}

// Opened from the list of past orders, a completed order shows the recalculation button but has
// CBT_54002 disabled, and leaving it leads back to that list instead of the board.
TEST_F(OrderTest, APastOrderOpensLockedAndReturnsToItsList)
{
    click(window(), "cxButton14");
    QWidget& page = *child(window(), "FRM_ORD_OLD");
    trigger(page, "최근일주일");
    GridDriver orders(page, "CTV_MAIN");
    const int row = orders.rowOf("CTV_MAIN_STATUS_CD", "완료");
    orders.doubleClick(row, "CTV_MAIN_STATUS_CD");

    EXPECT_THAT(boxes.take(), IsEmpty());
    EXPECT_EQ(child<QLineEdit>(entry(), "CTE_CU_TEL")->text().left(4), "010-");
    EXPECT_TRUE(child(entry(), "CBT_AJ_RECALC")->isVisible());
    EXPECT_FALSE(child(entry(), "CBT_54002")->isEnabled());
    click(entry(), "CBT_50010");
    EXPECT_EQ(pageInFront(), "FRM_ORD_OLD");
}

TEST_F(OrderTest, GoodsFromTheBackOfficeStandOnTheMenuBoard)
{
    click(window(), "btnMainTopProduct");
    QWidget& goods = *child(window(), "FRM_PRODUCT");
    const auto showTab = [&](const QString& tab) {
        child<QTabWidget>(goods, "pcProduct")->setCurrentWidget(child(goods, tab));
    };
    const QString store = ST_LIST.find("S000004")->ST_NAME;
    showTab("tsGoods");
    choose(goods, "CCB_GOODS_ST", store);
    click(goods, "btnGoodsGoodsAdd");
    QWidget& editor = *child(goods, "FRM_PROD_ADMIN_GOODS");
    type(editor, "edtGoodsNM", "마늘 치킨");
    type(editor, "edtGoodsOrdPrice", "21000");
    choose(editor, "cbGoodsOrdDis", "적용");
    type(editor, "edtGoodsOrdDisPrice", "18500");
    // Queued for the question that saving the goods asks.
    boxes.answer("예");
    click(editor, "btnGoodsBaseSave");
    type(editor, "edtGoodsOpName", "순살");
    type(editor, "edtGoodsOpPrice", "2000");
    click(editor, "btnGoodsOpAdd");
    click(editor, "btnGoodsOpSave");
    click(editor, "btnClose");

    // The new goods come after those in rows 0 to 7.
    GridDriver(goods, "cxGridProductGoods").click(8, "GDS_GOODS_NAME");
    click(goods, "btnGoodsAddGoodsAdmin");
    GridDriver(goods, "cxGridProductAddGoods").click(5, "ADG_ADDGOODS_CHK");
    click(goods, "btnAddGoodsSave");

    showTab("tsGroups");
    choose(goods, "CCB_GRP_ST", store);
    choose(goods, "cbGroupType", "배달주문상품");
    click(goods, "cxButton20");
    choose(goods, "CCB_GROUP_TYPE", "배달주문상품");
    type(goods, "CTE_GRP_NAME", "추천");
    click(goods, "btnGoodsGrpApply");
    GridDriver groups(goods, "cxGridProductGrpGrp");
    groups.click(groups.rowOf("GRP_GRP_GRPNM", "추천"), "GRP_GRP_GRPNM");
    // Row 0 and the new goods in row 8 make the two tiles that the group shows later.
    for (const int row : {0, 8})
        GridDriver(goods, "cxGridProductGrpAllGoods").click(row, "GRP_ALLGOODS_CHK");
    click(goods, "cxButton13");
    // The new goods are second in the group and are moved ahead of the other, which is why tile 0
    // is the new dish below.
    GridDriver(goods, "cxGridProductGrpGrpGoods").click(1, "GRP_GRPGOODS_GOODSNM");
    click(goods, "cxButton12");
    // Drops the messages of the editing so far; the next check expects exactly one.
    boxes.take();

    openEntry();
    click(window(), "btnMainTopProduct");
    click(goods, "btnGrpInfoSave");
    EXPECT_THAT(boxes.take(), ElementsAre("접수창을 모두 닫은 뒤 동기화 하세요."));
    // The refused save left the entry open behind the back office, so it is brought forward and
    // closed before saving again.
    window().pages().bringToFront(shell::Page::Intake);
    click(entry(), "CBT_CLOSE");
    click(window(), "btnMainTopProduct");
    click(goods, "btnGrpInfoSave");

    openEntry();
    turnTo("menuSheet");
    GridDriver menuGroups(entry(), "CTV_GOODS_GRP");
    menuGroups.click(menuGroups.rowOf(0, "추천"), 0);
    EXPECT_EQ(entry().findChild<intake::TileView*>()->tiles().size(), 2u);
    clickTile(0);
    GridDriver(entry(), "CTV_OP1").click(0, 0);
    GridDriver(entry(), "CTV_ADD_GOODS").click(0, "PLUS");
    GridDriver lines(entry(), "CTL_GOODS");
    EXPECT_THAT(lines.texts("CTL_GOODSColumn2"), ElementsAre("마늘 치킨(순살)", "치즈볼"));
    // The discounted 18,500 applies, not the 21,000, and the option adds 2,000: 20,500.
    EXPECT_THAT(lines.texts("CTL_GOODSColumn5"), ElementsAre("20,500", "5,000"));
}

TEST_F(OrderTest, ANameFromTheBackOfficeIsAmongTheFrequentPlaces)
{
    click(window(), "btnMainTopMyInfo");
    QWidget& page = *child(window(), "FRM_STOREINFO");
    child<QTabWidget>(page, "CPC_STORE")->setCurrentIndex(1);
    child<QTabWidget>(page, "cxPageControl1")->setCurrentIndex(1);
    choose(page, "CCB_ADDR_GRP_ST", ST_LIST.find("S000004")->ST_NAME);
    type(page, "CTE_ADDR_WORD_S2", "논현다솜빌딩");
    click(page, "btnGrpAddrFind");
    click(page, "CCK_GRP_ALL_ADDR");
    click(page, "cxButton13");
    EXPECT_EQ(window().frameGeometry().size(), QSize(1200, 768));
    saveScreenshot(window(), "main-storeinfo-groups");

    // Each call opens another entry and leaves it open. The first call therefore also sets up the
    // refused save that follows.
    const auto frequentPlaces = [this] {
        openEntry();
        click(entry(), "CBT_ADDR");
        return GridDriver(entry(), "CTV_ADDR_WORD").texts("PLACE");
    };
    const auto holdsName = testing::Contains(HasText("논현다솜빌딩"));
    // Without this check the name could have been there all along, and the last two would prove
    // nothing about the save.
    EXPECT_THAT(frequentPlaces(), testing::Not(holdsName));
    click(window(), "btnMainTopMyInfo");
    click(page, "btnAreaGrpInfoSave");
    EXPECT_THAT(boxes.take(), ElementsAre("접수창을 모두 닫은 뒤 동기화 하세요."));
    window().pages().bringToFront(shell::Page::Intake);
    click(entry(), "CBT_CLOSE");
    click(window(), "btnMainTopMyInfo");
    click(page, "btnAreaGrpInfoSave");

    EXPECT_THAT(frequentPlaces(), holdsName);
    EXPECT_THAT(GridDriver(entry(), "CTV_ADDR_GRP").texts(0), testing::Contains("논현다솜빌딩"));
}

} // namespace
