/*
 * Drives the goods page as a user would, finding its widgets by name, and checks what comes of it:
 * the message boxes, the requests sent to the test server and the texts in the grids. The fixture
 * opens the page and a store, then the editor or the add-on window for a row of the list. Answers
 * to questions and server failures have to be set up before the click that meets them. Requests
 * are compared as whole strings of fields that end in a bar, so a changed field order or default
 * shows up here.
 */
#include "GoodsTest.h"
#include "backoffice/goods/editor/ExtraPage.h"

#include <QDateEdit>
#include <QDialog>

using namespace testing;

namespace {

class GoodsEditor : public GoodsTest {
protected:
    // The page has to be open before a store can be chosen on it. Tests about a page without a
    // store call open() alone.
    void openStore(const QString& code)
    {
        open("tsGoods");
        chooseStore("CCB_GOODS_ST", code);
    }

    // The row has to be in the list already, so a store or a search comes first.
    QWidget& modify(int row, const QString& editorPage = "tsGoodsBase") const
    {
        grid("cxGridProductGoods").doubleClick(row, "GDS_GOODS_NAME");
        showPage(editorPage);
        return editor();
    }

    // The lookups start from the page each time, so neither this nor the helpers built on it may
    // be called once the page is destroyed.
    QWidget& editor() const { return *child(*page, "FRM_PROD_ADMIN_GOODS"); }
    QTabWidget& pages() const { return *child<QTabWidget>(editor(), "pcGoods"); }
    void showPage(const QString& name) const { pages().setCurrentWidget(child(editor(), name)); }
    QString textOf(const QString& edit) const { return child<QLineEdit>(editor(), edit)->text(); }

    // The button decides what becomes of the input: "btnGoodsOpAdd" adds an option,
    // "btnGoodsOpMod" changes the one clicked in the grid before.
    void enterOption(const QString& button, const QString& group, const QString& name, const QString& price) const
    {
        choose(editor(), "cbGoodsOpType", group);
        type(editor(), "edtGoodsOpName", name);
        type(editor(), "edtGoodsOpPrice", price);
        click(editor(), button);
    }

    // The button works on the selected item, hence the single click on the row first.
    QWidget& openAddOns(int row) const
    {
        grid("cxGridProductGoods").click(row, "GDS_GOODS_NAME");
        click(*page, "btnGoodsAddGoodsAdmin");
        return *child(*page, "FRM_PROD_ADMIN_ADDGOODS");
    }
};

} // namespace

TEST_F(GoodsEditor, ADiscountedItemIsAddedWithItsOptionAndExtraInformation)
{
    openStore(ChickenShop);
    click(*page, "btnGoodsGoodsAdd");
    // A new item has no options page until its basics are saved; the save below then leads to that
    // page.
    EXPECT_FALSE(pages().isTabVisible(1));
    EXPECT_FALSE(child(editor(), "radGoodsStatusStop")->isEnabled());
    click(editor(), "btnGoodsBaseSave");
    EXPECT_THAT(boxes.take(), ElementsAre("상품명을 입력하세요."));

    // The blanks around the name and the fractions of the numbers are there to be dropped: 21000.5
    // is sent as 21000 and 18500.9 as 18500, cut off and not rounded.
    type(editor(), "edtGoodsNM", " 마늘 치킨 ");
    type(editor(), "edtGoodsOrdPrice", "21000.5");
    choose(editor(), "cbGoodsOrdDis", "적용");
    type(editor(), "edtGoodsOrdDisPrice", "18500.9");
    // The first day and the last hour stay as the editor offers them, so the request holds
    // 20260302 before the chosen 20260331, and 1100 before 2359.
    child<QDateEdit>(editor(), "dteGoodsOrdDisTo")->setDate({2026, 3, 31});
    choose(editor(), "cbGoodsOrdDisFromHH", "11");
    type(editor(), "edtGoodsOrdLimitDay", "30.5");
    type(editor(), "edtGoodsOrdLimitOnce", "2");
    type(editor(), "edtGoodsDetail", "의성 마늘");
    saveScreenshot(editor(), "goods-editor-basics");
    boxes.answer("예");
    click(editor(), "btnGoodsBaseSave");
    // The second field is empty because the item is new. Once it is saved, the same request
    // carries 10000001 there.
    EXPECT_THAT(sent("CS05_02_V01"),
                ElementsAre("S000004││head│마늘 치킨│1│1│21000│18500│2026030220260331│11002359│30│2│의성 마늘│"));
    EXPECT_THAT(boxes.take(), ElementsAre("상품 기본정보를 저장했습니다\r\n추가 정보를 입력하시겠습니까?"));
    EXPECT_EQ(pages().currentIndex(), 1);

    enterOption("btnGoodsOpAdd", "옵션1", "순살", "2000.5");
    click(editor(), "btnGoodsOpSave");
    EXPECT_THAT(sent("CS05_03_V01"), ElementsAre("S000004│head││10000001│1│1│순살│2000│0│"));
    EXPECT_THAT(sent("CS05_11_V01"), ElementsAre("10000001│1│"));
    EXPECT_THAT(boxes.take(), ElementsAre("저장했습니다.\r\n"));

    showPage("tsGoodsExtra");
    type(editor(), "edtGoodsSellPrice", "19000.5");
    // The 100 does not turn up in the request below: nothing here switches on a discount for this
    // price, as cbGoodsOrdDis did for the other one.
    type(editor(), "edtGoodsSellDisPrice", "100");
    choose(editor(), "cbGoodsTypeCD", "일반상품");
    click(editor(), "radGoodsStockY");
    type(editor(), "edtGoodsStockCnt", "40");
    click(editor(), "radGoodsTaxN");
    saveScreenshot(editor(), "goods-editor-extras");
    click(editor(), "btnGoodsExtraSave");
    EXPECT_THAT(sent("CS05_04_V01"), ElementsAre("S000004│10000001│head│1│19000│0│││0│0││1002│2001│Y│40│N│"));
    EXPECT_THAT(boxes.take(), ElementsAre("상품 추가정보를 저장하였습니다."));

    click(editor(), "btnClose");
    GridDriver list = grid("cxGridProductGoods");
    EXPECT_EQ(list.text(0, "GDS_GOODS_VIEW_NO"), "0");
    // The new item stands in the ninth row, behind the ones that the store had.
    EXPECT_EQ(list.text(8, "GDS_GOODS_ORD_DIS_AMT"), "18,500");
    EXPECT_EQ(list.text(8, "GDS_GOODS_ORD_DIS_DATE"), "2026-03-02~2026-03-31");
    EXPECT_EQ(list.text(8, "GDS_GOODS_ORD_DIS_TIME"), "11:00~23:59");

    // Answering no to the question about further information closes the editor, where yes went on
    // to the next page.
    boxes.answer("아니오");
    click(modify(8), "btnGoodsBaseSave");
    EXPECT_EQ(sent("CS05_02_V01").last(),
              "S000004│10000001│head│마늘 치킨│1│1│21000│18500│2026030220260331│11002359│30│2│의성 마늘│");
    EXPECT_FALSE(editor().isVisible());
    saveScreenshot(*page, "goods-list");
    page->resize(1850, 990);
    saveScreenshot(*page, "goods-list-large");
}

TEST_F(GoodsEditor, AnItemAddedBeforeTheMenuWasLoadedDoesNotHideTheMenu)
{
    open("tsGoods");
    // No store has been chosen, so nothing is listed, and both buttons below complain that no item
    // is selected.
    EXPECT_THAT(goodsNames(), IsEmpty());
    click(*page, "btnGoodsGoodsMod");
    click(*page, "btnGoodsAddGoodsAdmin");
    EXPECT_THAT(boxes.take(), ElementsAre("선택된 상품이 없어 정보를 수정할 수 없습니다.", "상품을 선택해야 합니다."));

    click(*page, "btnGoodsGoodsAdd");
    type(editor(), "edtGoodsNM", "쟁반국수");
    boxes.answer("아니오");
    click(editor(), "btnGoodsBaseSave");
    // The list holds just the added item at this point. The search has to load the whole menu all
    // the same and not take the list for complete.
    EXPECT_THAT(goodsNames(), ElementsAre("쟁반국수"));
    click(*page, "btnGoodsSearch");
    EXPECT_EQ(goodsNames().size(), 8);

    type(*page, "edtGoodsNmSearch", "국수");
    // The text is typed once, and each click goes on to the next name that contains it.
    for (const QString expected : {"막국수", "쟁반국수"}) {
        click(*page, "btnGoodsNmSearch");
        EXPECT_EQ(child<QLabel>(*page, "CLB_GOODS_SELECT_GRPNM")->text(), expected);
    }
}

TEST_F(GoodsEditor, TheStoreStaysWhileTheEditorIsOpenAndAFailedSaveChangesNothing)
{
    openStore(ChickenShop);
    modify(0);
    // Store, branch and a further item are each refused while the editor is open, which gives the
    // three messages in this order, and both boxes return to their former values.
    chooseStore("CCB_GOODS_ST", PizzaShop);
    choose(*page, "CCB_GOODS_BR", "서초총판");
    click(*page, "btnGoodsGoodsAdd");
    const QString refusal = "상품 입력 창이 열려있어 변경할 수 없습니다.";
    EXPECT_THAT(boxes.take(), ElementsAre(refusal, refusal, "상품을 추가, 수정중 입니다."));
    EXPECT_EQ(valueOf("CCB_GOODS_ST"), ChickenShop);
    EXPECT_EQ(valueOf("CCB_GOODS_BR"), "B0001");

    click(editor(), "radGoodsStatusDelete");
    // The first save is turned down by the server and shows a message. The second gets no reply,
    // which shows only in the log. The editor stays open after both, so that the third can
    // succeed.
    server.script("CS05_02_V01", {.code = "3", .message = "판매중"});
    click(editor(), "btnGoodsBaseSave");
    server.fault("CS05_02_V01", {.requestLost = true});
    click(editor(), "btnGoodsBaseSave");
    EXPECT_THAT(boxes.take(), ElementsAre("3:판매중"));
    EXPECT_THAT(installation.log(), Contains("CS05_02_V01 ERR[NO RESULT]"));

    boxes.answer("예");
    click(editor(), "btnGoodsBaseSave");
    press(&editor(), Qt::Key_Escape);
    // The item marked as deleted has left the top of the list.
    EXPECT_EQ(goodsNames().first(), "양념 치킨");

    type(*page, "edtGoodsSTSearch", "피자");
    press(*page, "edtGoodsSTSearch", Qt::Key_Return);
    EXPECT_EQ(goodsNames().first(), "콤비네이션 피자");
}

TEST_F(GoodsEditor, OptionsAreEditedInTheGridAndOnlyChangesAreSent)
{
    openStore(ChickenShop);
    GridDriver options(modify(0, "tsGoodsOption"), "cxGridGoodsOption");
    // Nothing has changed yet, so this save sends no options: the requests checked at the end are
    // those of the last two saves alone.
    click(editor(), "btnGoodsOpSave");
    enterOption("btnGoodsOpAdd", "옵션1", " ", "0");
    // The price arrives as -99999, one digit shorter than typed.
    enterOption("btnGoodsOpAdd", "옵션1", "콤보", "-999999");
    enterOption("btnGoodsOpAdd", "옵션3", "잠깐", "0");
    // Options are listed by their group, so the new one of the first group stands before those of
    // the second.
    EXPECT_THAT(options.texts("GDS_OPT_NM"), ElementsAre("뼈", "순살", "콤보", "순한맛", "보통맛", "매운맛", "잠깐"));

    // The option in row 6 was never saved and vanishes at once. The one in row 0 is known to the
    // server and stays listed until its deletion is saved, which is why row 5 below is still the
    // last of the second group.
    for (const int row : {6, 0}) {
        options.click(row, "GDS_OPT_NM");
        click(editor(), "radGoodsOpDelete");
        click(editor(), "btnGoodsOpMod");
    }
    click(editor(), "btnGoodsOpAdd");
    options.click(5, "GDS_OPT_NM");
    EXPECT_EQ(textOf("edtGoodsOpPrice"), "500");
    click(editor(), "radGoodsOpNotShow");
    // The option belongs to the second group, so the change of group is refused, and without a
    // name the save after it sends nothing.
    enterOption("btnGoodsOpMod", "옵션1", "", "1000");
    click(editor(), "btnGoodsOpSave");
    enterOption("btnGoodsOpMod", "옵션2", "불맛", "1000");
    EXPECT_THAT(boxes.take(), ElementsAre("옵션명을 입력해야 합니다.", "삭제상태는 추가할 수 없습니다.",
                                          "옵션종류는 변경되지 않습니다.", "옵션 상품명이 있어야 합니다."));
    saveScreenshot(editor(), "goods-editor-options");

    // The failed save must not mark the changes as sent: the second one repeats the same request.
    server.script("CS05_03_V01", {.code = "2", .message = "잠김"});
    click(editor(), "btnGoodsOpSave");
    click(editor(), "btnGoodsOpSave");
    // Three options are sent: the deleted one with status 0, the new one without a number and with
    // status 1, and the renamed one with status 2. Untouched options are left out, and so is the
    // one added and deleted before saving.
    const QString changes =
        "S000004│head│1│401│0│1│뼈│0│0│S000004│head││401│1│1│콤보│-99999│0│S000004│head│5│401│2│2│불맛│1000│0│";
    EXPECT_THAT(sent("CS05_03_V01"), ElementsAre(changes, changes));
    EXPECT_EQ(sent("CS05_11_V01").size(), 2);
    EXPECT_THAT(boxes.take(), ElementsAre("실패했습니다.\r\n2:잠김", "저장했습니다.\r\n"));
    EXPECT_THAT(options.texts("GDS_OPT_NM"), ElementsAre("순살", "콤보", "순한맛", "보통맛", "불맛"));
}

TEST_F(GoodsEditor, AddOnsSavedAfterAStoreChangeStayOutOfTheOtherStoresList)
{
    openStore(ChickenShop);
    QWidget& popup = openAddOns(0);
    GridDriver candidates(popup, "cxGridProductAddGoods");
    // The item itself, 401, is not among its own candidates.
    EXPECT_THAT(candidates.texts("ADG_ADDGOODS_GOODSNO"), ElementsAre("402", "403", "404", "405", "406", "407", "408"));
    click(*page, "btnGoodsAddGoodsAdmin");
    // These clicks tick 402 and untick 407; 406 and 408 were ticked before. The request names all
    // four, with 0 only for 407, and numbers them from 0.
    candidates.click(0, "ADG_ADDGOODS_CHK");
    candidates.click(5, "ADG_ADDGOODS_CHK");
    saveScreenshot(popup, "goods-add-ons");

    // Unlike the editor, this window lets the store change. What it saves still has to go to the
    // item of the store it was opened for.
    chooseStore("CCB_GOODS_ST", PizzaShop);
    server.fault("CS05_07_V01", {.requestLost = true});
    click(popup, "btnAddGoodsSave");
    click(popup, "btnAddGoodsSave");
    EXPECT_THAT(boxes.take(), ElementsAre("추가상품을 구성중 입니다.", NetFail, "저장했습니다.\r\n"));
    EXPECT_EQ(sent("CS05_07_V01").last(),
              "S000004│1│401│402│0│S000004│1│401│406│1│S000004│0│401│407│2│S000004│1│401│408│3│");
    EXPECT_THAT(sent("CS05_11_V01"), ElementsAre("401│2│"));
    EXPECT_FALSE(popup.isVisible());
    EXPECT_THAT(goodsNames(), Not(Contains("후라이드 치킨")));
    EXPECT_THAT(ST_LIST.find(ChickenShop)->GOODS_LIST[0].ADD.keys(), ElementsAre("402", "406", "408"));

    // The window was only hidden by the save, so `popup` and `candidates` serve for the other
    // store's item too.
    openAddOns(0);
    click(popup, "chkAddGoodsAll");
    EXPECT_TRUE(candidates.grid().value(0, "ADG_ADDGOODS_CHK").toBool());
    candidates.click(0, "ADG_ADDGOODS_CHK");
    EXPECT_FALSE(child<QCheckBox>(popup, "chkAddGoodsAll")->isChecked());
}

TEST_F(GoodsEditor, OnlyTheStatusesOfAConvenienceStoresGoodsCanBeChanged)
{
    openStore(ConvenienceStore);
    modify(0, "tsGoodsExtra");
    // The editor's widgets lie below the page, so one search from the page covers both. The name
    // printed on failure tells which widget was wrong.
    for (const char* name : {"btnGoodsGoodsAdd", "btnGoodsAddGoodsAdmin", "btnExcelAddGoods", "edtGoodsNM",
                             "edtGoodsOrdPrice", "cbGoodsSellDisToMM", "edtGoodsDetail", "btnGoodsOpAdd",
                             "btnGoodsOpSave", "edtGoodsBarcode", "radGoodsTaxN", "cbGoodsTypeCD"})
        EXPECT_FALSE(child(*page, name)->isEnabled()) << name;
    for (const char* name : {"radGoodsStatusStop", "cbGoodsOrdStatus", "cbGoodsSellStatus", "edtGoodsOpName",
                             "btnGoodsBaseSave", "btnGoodsExtraSave"})
        EXPECT_TRUE(child(*page, name)->isEnabled()) << name;
    EXPECT_TRUE(child(editor(), "edtGoodsBarcode")->isVisible());
}

TEST_F(GoodsEditor, ThePageMayBeDestroyedUnderTheEditorsQuestion)
{
    openStore(ChickenShop);
    // The page goes while the question is still open, so the code after the question runs without
    // its widgets. Nothing below may look up a widget either.
    boxes.duringNext([this](QDialog&) { page.reset(); });
    boxes.answer("예");
    child<QAbstractButton>(modify(0), "btnGoodsBaseSave")->click();
    EXPECT_EQ(sent("CS05_02_V01").size(), 1);
}

TEST_F(GoodsEditor, TheHiddenModeNeedsACodeAndAnOfficeUser)
{
    open("tsGoods");
    // The settings have to be in place before the code is entered. One page serves all the cases,
    // so the refused ones come before the one that shows the button.
    const auto opens = [&](const QString& code, const QString& digits, const QString& userType) {
        DEPLOYMENT.hiddenModeCode = code;
        DEPLOYMENT.hiddenModeDigits = digits;
        USER_INFO.USER_TYPE_CD = userType;
        enterHiddenCode();
        return child(*page, "btnZelOnlyExcepUp")->isVisible();
    };
    EXPECT_FALSE(opens("", "", "7000"));
    EXPECT_FALSE(opens("134", "1234", "7000"));
    EXPECT_FALSE(opens("124", "1234", "1000"));
    EXPECT_TRUE(opens("124", "1234", "5000"));
    EXPECT_THAT(boxes.take(), ElementsAre("관리자 특수버튼생성"));
    saveScreenshot(*page, "goods-hidden-mode");
}

TEST(GoodsBarcode, IsEmptyOrAnAmountOtherThanMinusOne)
{
    for (const char* text : {"", "8801234567890", "123456789012345"})
        EXPECT_TRUE(goods::isValidBarcode(text)) << text;
    // The last text, unlike the 15 digits above, exceeds the largest signed 64-bit number,
    // 9223372036854775807.
    for (const char* text : {"-1", "88A1", "12345678901234567890"})
        EXPECT_FALSE(goods::isValidBarcode(text)) << text;
}
