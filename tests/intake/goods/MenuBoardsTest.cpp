/*
 * Drives the menu page and its popup with simulated clicks and keys, then checks the order lines
 * and amounts that result. Helpers find widgets by object name and tiles by goods name. The page
 * edits the fixture's lines directly, and its signals make the fixture recalculate the amounts.
 * The popup works apart from the order and hands its lines over when btnMenuClose is clicked. Some
 * tests also check message boxes and the requests that reach the scripted server.
 */
#include "MenuTest.h"
#include "intake/goods/TileView.h"
#include "session/StoreDetails.h"
#include "support/GridDriver.h"
#include "support/Screenshot.h"

#include <QApplication>
#include <QTest>

using namespace intake;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The board must contain a TileView, as the pointer is dereferenced unchecked.
TileView& tilesOf(const QWidget& board)
{
    return *board.findChild<TileView*>();
}

QStringList tileNames(const QWidget& board)
{
    QStringList names;
    for (const MenuTile& tile : tilesOf(board).tiles())
        names << tile.name;
    return names;
}

// Clicks the centre of one part of the first tile with that name. Pending events run first so that
// the layout is current before the rectangle is read. A failed ASSERT_TRUE leaves only this
// helper, and the calling test goes on.
void clickTile(const QWidget& board, const QString& name, TilePart part = TilePart::Name)
{
    QApplication::processEvents();
    const TileView& view = tilesOf(board);
    ASSERT_TRUE(view.isVisible() && tileNames(board).contains(name));
    const QRect tile = view.tileRect(static_cast<int>(tileNames(board).indexOf(name)));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rectOfPart(tile, part).center());
}

QString textOf(const QWidget& window, const QString& name)
{
    return child(window, name)->property("text").toString();
}

// Holds a page that works on the inherited lines and amounts and fetches the sale through a
// callback, so a test can change sale after the page is built.
class MenuBoards : public MenuTest {
protected:
    MenuBoards()
    {
        // The two signals need different calls: edited lines must bring goods to 0 when the last
        // one goes, while edited amounts must leave a typed goods amount alone when there are no
        // lines.
        QObject::connect(page.get(), &MenuPage::linesEdited, [this] { chargeEditedLines(amounts, lines); });
        QObject::connect(page.get(), &MenuPage::amountsEdited, [this] { proc_Charge(amounts, lines); });
        page->resize(540, 520);
        page->show();
    }

    QWidget& openBoard()
    {
        page->reset();
        page->activate();
        return *page;
    }

    QWidget& openPopup()
    {
        USER_SET.MenuPopup = "Y";
        page->activate();
        // The search goes by object name and ignores visibility, so a test can also get hold of a
        // popup that stayed hidden.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == "FRM_ACP_MENU_POP")
                return *window;
        }
        throw std::runtime_error("There is no popup");
    }

    /// The stand-in's first convenience store, with its menu.
    void useConvenienceStore()
    {
        logIn();
        // The result is dereferenced unchecked, so ST_LIST must already hold a store of type 2;
        // hence the login first.
        sale.storeCode = std::ranges::find(ST_LIST, "2", &TST_LIST::SHOP_TYPE)->ST_CODE;
        session::proc_Goods2(sale.storeCode);
    }

    // Makes the same order on either board: cola goes 1, 2, 3 and back to 2, then chicken with
    // options. Nothing of the chicken is added until option 3 is picked. After that, the add-on's
    // plus brings one chicken with one 치즈볼, and cxButton21 makes it two chickens.
    void orderChickenAndCola(QWidget& board, const QString& screenshot)
    {
        clickTile(board, "콜라");
        clickTile(board, "콜라", TilePart::Plus);
        clickTile(board, "콜라", TilePart::Plus);
        clickTile(board, "콜라", TilePart::Minus);

        clickTile(board, "치킨");
        GridDriver first(board, "CTV_OP1");
        GridDriver addOns(board, "CTV_ADD_GOODS");
        EXPECT_EQ(textOf(board, "cxGroupBox21"), "치킨(18000원) 옵션");
        EXPECT_THAT(first.texts("NAME"), ElementsAre("뼈:0원", "순살:2000원"));
        EXPECT_TRUE(child(board, "pnlOp2NoGoods")->isVisible());
        EXPECT_FALSE(child(board, "cxButton21")->isEnabled());

        first.click(1, "NAME");
        addOns.click(0, "PLUS");
        click(board, "cxButton21");
        EXPECT_THAT(boxes.take(), ElementsAre("옵션3이 선택되지 않았습니다."));
        GridDriver(board, "CTV_OP3").click(0, "NAME");
        EXPECT_EQ(textOf(board, "CTE_GOOD_NAME"), "치킨(순살,매운맛)");
        addOns.click(0, "PLUS");
        click(board, "cxButton21");
        saveScreenshot(board, screenshot);

        first.click(0, "NAME");
        // With 뼈 now chosen, this minus matches no line in the order, so the 순살 line keeps its
        // 치즈볼.
        addOns.click(0, "MINUS");
        click(board, "cxButton18");
    }

    // Each key is the suffix of a button name, so "00" is a single press that enters two digits.
    static void enterByKeypad(QWidget& popup, const QString& button, const QStringList& keys)
    {
        click(popup, button);
        for (const QString& key : keys)
            click(popup, "btnKey" + key);
        click(popup, "btnKeyInputValue");
    }

    // Being a member of the derived fixture, the page is destroyed before the inherited lines and
    // amounts it refers to.
    std::unique_ptr<MenuPage> page = std::make_unique<MenuPage>(lines, amounts, [this] { return sale; });
};

TEST_F(MenuBoards, BothGiveTheSameLines)
{
    orderChickenAndCola(openBoard(), "menu-options");
    EXPECT_THAT(rows(), ElementsAre("콜라 2000x2", "치킨(순살,매운맛) 20500x2", "+치즈볼 5000x1"));
    EXPECT_EQ(amounts.toCollect, 50000);

    // Emptying lines while keeping a copy lets the popup start from nothing, so its result can be
    // compared with the board's.
    const GoodsLines fromBoard = std::exchange(lines, {});
    QWidget& popup = openPopup();
    EXPECT_TRUE(child(*page, "pnlAlarmPopup")->isVisible());
    orderChickenAndCola(popup, "menu-popup-options");
    EXPECT_THAT(rows(), IsEmpty());
    click(popup, "btnMenuClose");
    EXPECT_TRUE(lines == fromBoard);
    EXPECT_FALSE(popup.isVisible());
}

TEST_F(MenuBoards, FiltersGiveWayToEachOtherAndToAReset)
{
    addGoods("3", "치즈 듬뿍 감자튀김 곱빼기 세트", 4000);
    addGoods("4", "양념 치킨 반마리", 11000);
    addGroup("7", "음료 & 간식", "3", {"2", "3"});
    QWidget& board = openBoard();
    GridDriver groups(board, "CTV_GOODS_GRP");
    EXPECT_THAT(groups.texts("NAME"), ElementsAre("전체", "음료 & 간식"));
    saveScreenshot(board, "menu-board");

    groups.click(1, "NAME");
    EXPECT_THAT(tileNames(board), ElementsAre("콜라", "치즈 듬뿍 감자튀김 곱빼기 세트"));
    click(board, "cxButton6");
    // This tile is not in the group picked before, which shows that the initial filter replaced
    // the group.
    EXPECT_THAT(tileNames(board), ElementsAre("양념 치킨 반마리"));
    type(board, "CTE_GOODS_NAME", " 치킨 ");
    press(board, "CTE_GOODS_NAME", Qt::Key_Return);
    EXPECT_THAT(tileNames(board), ElementsAre("치킨", "양념 치킨 반마리"));
    // The band has a lower end too: the tile at 11000 drops out although it costs less than 20000,
    // and 18000 stays.
    choose(board, "CCB_CHARGE", "2만원이하");
    EXPECT_THAT(tileNames(board), ElementsAre("치킨"));

    sale.takeout = true;
    page->refreshPrices();
    EXPECT_EQ(tilesOf(board).tiles().at(0).price, 16000);

    clickTile(board, "치킨");
    page->reset();
    EXPECT_EQ(tileNames(board).size(), 4);
    EXPECT_FALSE(child(board, "PNL_OPTION")->isVisible());
}

TEST_F(MenuBoards, ALongMenuIsReachedByKeys)
{
    for (int number = 100; number < 2700; ++number)
        addGoods(QString::number(number), QString("상품%1").arg(number), 1000);
    TileView& view = tilesOf(openBoard());
    // The 2600 goods added here exceed the cap of 2500 tiles. With 치킨 and 콜라 in front, the last
    // tile is 상품2597.
    EXPECT_EQ(view.tiles().size(), 2500u);
    for (int step = 0; step < 2500; ++step)
        QTest::keyClick(&view, Qt::Key_Down);
    press(&view, Qt::Key_Return);
    clickTile(*page, "상품2597");
    EXPECT_THAT(rows(), ElementsAre("상품2597 1000x2"));
}

TEST_F(MenuBoards, TheSaleSwitchReachesTheServerAndTheMenu)
{
    useConvenienceStore();
    store().GOODS_LIST[2].ADULT_YN = "Y";
    const QString goodsNo = store().GOODS_LIST[0].ST_GOODS_NO;
    QWidget& board = openBoard();
    // The answer is queued before the click because the question is asked and answered while the
    // click is still being handled.
    const auto switchTile = [&](const QString& answer) {
        boxes.answer(answer);
        clickTile(board, "도시락", TilePart::SaleSwitch);
        return tilesOf(board).tiles().at(0).soldOut;
    };

    EXPECT_FALSE(switchTile("아니오"));
    EXPECT_THAT(server.requests("CS05_15_V01"), IsEmpty());
    // A scripted refusal leaves the tile on sale. It serves one request only, and the next attempt
    // succeeds without a script.
    server.script("CS05_15_V01", {.code = "0", .message = "권한 없음"});
    EXPECT_FALSE(switchTile("예"));
    EXPECT_EQ(boxes.take().last(), "실패했습니다.\n권한 없음");

    EXPECT_TRUE(switchTile("예"));
    EXPECT_THAT(boxes.take(), ElementsAre("[품절]상태로 변경하시겠습니까?", "상태를 변경했습니다"));
    EXPECT_THAT(server.lastRequest("CS05_15_V01").params, ElementsAre(sale.storeCode, goodsNo, "2"));
    EXPECT_EQ(store().GOODS_LIST[0].ORD_STATUS, "2");
    saveScreenshot(board, "menu-sold-out");

    // A fresh fetch replaces the local menu, so the tile can be sold out below only if the server
    // kept the change.
    session::proc_Goods2(sale.storeCode, session::Fetch::Anew);
    EXPECT_TRUE(tilesOf(openBoard()).tiles().at(0).soldOut);
    EXPECT_FALSE(switchTile("예"));
    EXPECT_EQ(boxes.take().first(), "[판매]상태로 변경하시겠습니까?");
}

TEST_F(MenuBoards, ThePageMayGoWhileTheSaleSwitchAsks)
{
    useConvenienceStore();
    // This resets the unique_ptr and so destroys the page while its question is open, unlike
    // page->reset(), which only clears the page's state.
    boxes.duringNext([&](QDialog&) { page.reset(); });
    boxes.answer("예");
    TileView& view = tilesOf(openBoard());
    // The tile is copied because the view and its list die with the page during the signal. For
    // the same reason view must not be used after the emit.
    const MenuTile tile = view.tiles().at(0);
    emit view.tileClicked(tile, TilePart::SaleSwitch);
    EXPECT_EQ(page, nullptr);
}

TEST_F(MenuBoards, ThePopupPagesAndKeepsItsSearch)
{
    for (int number = 3; number <= 25; ++number)
        addGoods(QString::number(100 + number), QString("떡볶이 %1").arg(number), 500 * number);
    for (int number = 1; number <= 11; ++number)
        addGroup(QString::number(number), QString("그룹%1").arg(number), "3", {"2"});
    add({"12", {"2"}, "77"});
    QWidget& popup = openPopup();
    saveScreenshot(popup, "menu-popup");
    // The menu has 2 + 23 goods, so the pages hold 20 and 5. Groups come ten to a page, which puts
    // 그룹11 first on the second.
    EXPECT_EQ(tileNames(popup).size(), 20);
    click(popup, "btnGoodsNext");
    EXPECT_EQ(tileNames(popup).size(), 5);
    EXPECT_FALSE(child(popup, "btnGoodsNext")->isEnabled());

    click(popup, "btnGrpNext");
    EXPECT_EQ(textOf(popup, "btnGrpPos01"), "그룹11");
    EXPECT_FALSE(child(popup, "btnGrpNext")->isEnabled());
    click(popup, "btnGrpPos01");
    EXPECT_THAT(tileNames(popup), ElementsAre("콜라"));

    click(popup, "btnGoodsFilter2");
    popup.close();
    openPopup();
    // The filter clicked before closing is still in force, while the groups are back on their
    // first page.
    EXPECT_EQ(tileNames(popup).first(), "떡볶이 3");
    EXPECT_EQ(textOf(popup, "btnGrpPos01"), "그룹1");
}

TEST_F(MenuBoards, ThePopupsKeypadEditsRowsAndAmounts)
{
    add({"12", {}, "77"});
    QWidget& popup = openPopup();
    click(popup, "btnGoodsDown");
    enterByKeypad(popup, "cxButton1", {"00"});
    enterByKeypad(popup, "cxButton1", {"1", "00"});
    EXPECT_THAT(boxes.take(), ElementsAre("상품수량은 0보다 커야합니다.", "상품수량은 최대 99개 입니다."));
    saveScreenshot(popup, "menu-popup-keypad");
    enterByKeypad(popup, "cxButton1", {"9", "9"});
    // The limit of 99 applies to the typed quantity; this button then takes the add-on to 100.
    click(popup, "btnAddGoods");
    enterByKeypad(popup, "cxButton6", {"1", "2"});

    // 9,999,999 is cut to 1,000,000 without a message. The later entry of 800.5 counts as 800.
    enterByKeypad(popup, "cxButton2", {"9", "9", "9", "9", "9", "9", "9"});
    EXPECT_EQ(textOf(popup, "edtServiceAmt"), "1,000,000");
    click(popup, "cxButton2");
    QTest::keyClicks(child(popup, "pnlKeyInput"), "800.5");
    QTest::keyClick(child(popup, "pnlKeyInput"), Qt::Key_Return);
    // Goods are 18000 + 12 x 100 = 19200, and service adds 800. A discount of 20001 is therefore
    // refused, while 20000 passes and leaves 0 to collect.
    enterByKeypad(popup, "cxButton4", {"2", "00", "0", "1"});
    EXPECT_THAT(boxes.take(), ElementsAre("할인가격은 상품과 서비스금액의 합보다 클 수 없습니다."));
    enterByKeypad(popup, "cxButton4", {"2", "00", "00"});
    EXPECT_EQ(textOf(popup, "edtTotalSum"), "0");

    click(popup, "btnMenuClose");
    EXPECT_THAT(rows(), ElementsAre("치킨 18000x1", "+치즈볼 12x100"));
    EXPECT_EQ(amounts, (Amounts{.goods = 19200, .discount = 20000, .service = 800}));
}

TEST_F(MenuBoards, AnEmptiedPopupEmptiesTheOrderButLeavesATypedAmount)
{
    add({"2"});
    proc_Charge(amounts, lines);
    QWidget& popup = openPopup();
    click(popup, "btnGoodsUp");
    click(popup, "btnDeleteGoods");
    // Closing the window this way drops the deletion; only btnMenuClose hands the popup's lines
    // over.
    popup.close();
    EXPECT_EQ(lines.size(), 1u);

    openPopup();
    click(popup, "btnGoodsUp");
    click(popup, "btnMinusGoods");
    click(popup, "btnMenuClose");
    EXPECT_THAT(rows(), IsEmpty());
    EXPECT_EQ(amounts.toCollect, 0);

    amounts.goods = 7000;
    // Neither the order nor the popup has lines here, so the typed 7000 must survive instead of
    // being set to 0.
    click(openPopup(), "btnMenuClose");
    EXPECT_EQ(amounts.toCollect, 7000);
}

TEST_F(MenuBoards, ThePopupBelongsToThePageThatOpenedItLast)
{
    QWidget& popup = openPopup();
    page->reset();
    EXPECT_FALSE(popup.isVisible());

    GoodsLines otherLines;
    Amounts otherAmounts;
    MenuPage other(otherLines, otherAmounts, [this] { return sale; });
    openPopup();
    other.activate();
    // The popup now belongs to the other page, so this reset must leave it open; the tile click
    // below needs it visible.
    page->reset();
    clickTile(popup, "콜라");
    click(popup, "btnMenuClose");
    EXPECT_EQ(otherLines.size(), 1u);
    EXPECT_THAT(rows(), IsEmpty());

    sale.storeCode = "T000404";
    EXPECT_FALSE(openPopup().isVisible());
    EXPECT_THAT(boxes.take(), ElementsAre("선택된 가맹점 정보를 찾지 못했습니다."));
}

} // namespace
