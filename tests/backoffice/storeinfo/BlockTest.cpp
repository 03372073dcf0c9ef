/*
 * Tests the delivery blocks of a store, from the list and its map to the popup in which a block is
 * drawn, priced and saved. The popup's page hands its outline back as an alert text, and that
 * alert starts the save. Tests therefore either draw with real mouse events and press save, or
 * emit the alert themselves to try outlines without waiting for the page. A save takes two
 * requests, first the block and then its points, and the tests interrupt it at either one.
 */
#include "StoreInfoTest.h"
#include "support/Figures.h"

#include <QTest>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BlockTest : public StoreInfoTest {
protected:
    GridDriver blocks() const { return grid("cxGridBlockMapList"); }
    QWidget& popup() const { return *child(*page, "FRM_STORE_BLOCK"); }
    BrowserView* viewMap() const { return child<BrowserView>(*page, "blockMap"); }
    BrowserView* drawMap() const { return child<BrowserView>(popup(), "Chromium1"); }

    void openPopup(const QString& button)
    {
        click(*page, button);
        awaitLoad(drawMap());
        advance(1s);
    }

    /// Clicks three corners of the drawing page, the last one twice.
    void drawTriangle() const
    {
        click(popup(), "btnBlockDraw");
        evaluate(drawMap(), R"([["click", 300, 100], ["click", 600, 140], ["click", 450, 400], ["dblclick", 450, 400]]
            .forEach(([type, clientX, clientY]) => map.dispatchEvent(new MouseEvent(type, {clientX, clientY}))))");
    }

    // The click only asks the page for its outline, which comes back later as an alert. Evaluating
    // "0" is a round trip to the page, so the alert has been handled when this returns.
    void pressSave() const
    {
        click(popup(), "btnBlockSave");
        evaluate(drawMap(), "0");
    }

    void alert(const QString& text) const { emit drawMap()->alertReceived(text); }
};

TEST_F(BlockTest, ABlockIsDrawnSavedReopenedReorderedAndDeleted)
{
    open("tbBlockAdmin");
    awaitLoad(viewMap());
    EXPECT_EQ(server.lastRequest("CS08_01_V01").val, "S000001│") << "The store shown at first is chosen.";
    EXPECT_EQ(evaluate(viewMap(), "centre[0]"), ST_LIST.find("S000001")->ST_LAT_Y);

    pickStore("cbAdminBlockST", Shop);
    EXPECT_THAT(blocks().texts("GBM_BLOCK_BLOCK_PRICE"), ElementsAre("3,000", "500", "12,000"));
    EXPECT_THAT(blocks().texts("GBM_BLOCK_BLOCK_PRICE_TYPE"), ElementsAre("고정", "추가", "고정"));
    EXPECT_THAT(blocks().texts("GBM_BLOCK_STATUS_NM"), ElementsAre("정상", "정상", "정지"));
    click(*page, "btnBlockShowAll");
    // Two polygons of five points each, as a script array turns into text with commas.
    EXPECT_EQ(evaluate(viewMap(), "polygons.map(points => points.length)"), "5,5");

    openPopup("btnBlockAdd");
    EXPECT_FALSE(child(popup(), "radStBlockStatusDelete")->isVisible());
    pressSave();
    EXPECT_THAT(boxes.take(), ElementsAre("블록을 먼저 그려 주세요."));
    drawTriangle();
    const QString drawn = evaluate(drawMap(), "polygons");
    type(popup(), "edtBlockNm", " 강 건너 ");
    type(popup(), "edtBlockPrice", "4,500");
    click(popup(), "radBlockPriceTypeAdd");
    const auto showsBlock = [&] {
        // At x = 450 the triangle's upper edge lies at y = 120 and its tip at y = 400, so this
        // pixel is inside. The page paints in its own time, hence the repeated look below.
        const QColor inside = drawMap()->grab().toImage().pixelColor(450, 160);
        return inside.blue() > inside.red();
    };
    EXPECT_TRUE(QTest::qWaitFor(showsBlock, PatienceMs));
    saveScreenshot(popup(), "storeinfo-block-popup");
    saveScreenshot(*page, "storeinfo-blocks");
    pressSave();
    // The second field is the status: 1 for normal, 2 for stopped and 0 for deleted. The number
    // after it is empty for a new block. The name is trimmed, and the price loses its comma.
    EXPECT_EQ(server.lastRequest("CS08_03_V02").val, "S000004│1││강 건너│4500│2│head│");
    EXPECT_THAT(boxes.take(), ElementsAre(HasText("저장했습니다.")));
    EXPECT_FALSE(popup().isVisible());

    blocks().click(3, "GBM_BLOCK_NM");
    EXPECT_EQ(evaluate(viewMap(), "polygons"), drawn);
    openPopup("btnBlockModify");
    EXPECT_EQ(evaluate(drawMap(), "polygons"), drawn);
    EXPECT_EQ(child<QLineEdit>(popup(), "edtBlockPrice")->text(), "4,500");
    click(popup(), "radStBlockStatusStop");
    pressSave();
    EXPECT_EQ(server.lastRequest("CS08_03_V02").val, "S000004│2│10000001│강 건너│4500│2│head│");

    // Without a moved row there is nothing to save, so no request may go out.
    click(*page, "btnBlockOrderSave");
    EXPECT_THAT(server.requests("CS08_04_V01"), IsEmpty());
    blocks().click(3, "GBM_BLOCK_NM");
    click(*page, "btnBlockTop");
    click(*page, "btnBlockOrderSave");
    // Each block sends its number, its new position and the user. The moved block gets 0, and 41,
    // 42 and 43 shift to 1, 2 and 3.
    EXPECT_EQ(server.lastRequest("CS08_04_V01").val, "10000001│0│head│41│1│head│42│2│head│43│3│head│");

    blocks().click(0, "GBM_BLOCK_NM");
    // Drops the boxes of the earlier saves, so that the next check sees only the deletion's.
    boxes.take();
    click(*page, "btnBlockDelete");
    EXPECT_THAT(boxes.take(), ElementsAre("처리되었습니다"));
    EXPECT_THAT(blocks().texts("GBM_BLOCK_NM"), ElementsAre("기본구역", "동쪽 언덕", "공사구간"));
}

TEST_F(BlockTest, APriceThatNoWholeNumberHoldsShowsAsNoneAndNeverAWrappedOne)
{
    open("tbBlockAdmin");
    QList<QStringList> rows;
    QStringList shown;
    for (const auto& [written, figure] : figuresAtTheEnds({{"2999.7", "3,000"}})) {
        const QString number = QString::number(rows.size() + 1);
        rows << QStringList{number, "블록" + number, Shop, "1", written, number, "1"};
        shown << figure;
    }
    server.script("CS08_01_V01", {.rows1 = rows});
    pickStore("cbAdminBlockST", Shop);
    EXPECT_EQ(blocks().texts("GBM_BLOCK_BLOCK_PRICE"), shown);
}

TEST_F(BlockTest, CommandsTakeEverythingFromTheFocusedRow)
{
    open("tbBlockAdmin");
    pickStore("cbAdminBlockST", Shop);
    blocks().click(0, "GBM_BLOCK_NM");
    // The arrow key moves the focus from 41 to 42 without a click, and the commands must follow
    // it.
    blocks().pressKey(Qt::Key_Down);
    click(*page, "btnBlockModify");
    EXPECT_EQ(server.lastRequest("CS08_02_V01").val, "42│");
    alert("1(37.51,127.02,37.52,127.03)");
    EXPECT_EQ(server.lastRequest("CS08_03_V02").val, "S000004│1│42│동쪽 언덕│500│2│head│");

    blocks().click(1, "GBM_BLOCK_NM");
    blocks().pressKey(Qt::Key_Down);
    click(*page, "btnBlockDelete");
    EXPECT_EQ(server.lastRequest("CS08_03_V02").val, "S000004│0│43│공사구간│12000│1│head│");

    server.fault("CS08_01_V01", {.requestLost = true});
    pickStore("cbAdminBlockST", "S000005");
    EXPECT_EQ(blocks().rowCount(), 0) << "Another store's blocks must not stay.";
}

TEST_F(BlockTest, OnlySoundInputIsSavedAndAFailedSaveIsContinued)
{
    const QString triangle = "1(37.51,127.02,37.52,127.03,37.50,127.04)";
    open("tbBlockAdmin");
    click(*page, "btnBlockAdd");
    // In turn: an odd count of numbers, a single corner, a separator inside a number, another
    // leading digit and no text. They are dropped without a box.
    for (const char* ignored : {"1(37.51,127.02,37.52)", "1(37.51,127.02)", "1(37.5,127,x│1,127)", "3(1,2,3,4)", ""})
        alert(ignored);
    EXPECT_THAT(boxes.take(), IsEmpty());

    alert(triangle);
    type(popup(), "edtBlockNm", "새 블록");
    for (const char* price : {"abc", "-987654", "-5"}) {
        type(popup(), "edtBlockPrice", price);
        alert(triangle);
    }
    EXPECT_THAT(boxes.take(), ElementsAre("블록명이 없습니다.", "금액이 잘못되었습니다.", "금액이 잘못되었습니다.",
                                          "금액이 0보다 작습니다."));
    EXPECT_THAT(server.requests("CS08_03_V02"), IsEmpty());

    type(popup(), "edtBlockPrice", "12,000");
    server.script("CS08_03_V02", {.code = "7", .message = "중복"});
    alert(triangle);
    // Here the block itself is saved and only its points are lost. The popup stays open and
    // remembers the new number 10000001, so the next attempt goes on with that block instead of
    // adding a second one.
    server.fault("CS08_05_V01", {.requestLost = true});
    alert(triangle);
    EXPECT_THAT(boxes.take(), ElementsAre("7:중복", NetFail));
    EXPECT_TRUE(popup().isVisible());

    // Sends the outline once more while the box of the successful save is still open. The count
    // below stays at 3, one refused, one half done and one complete, so the repeat is ignored.
    boxes.duringNext([&](QDialog&) { alert(triangle); });
    alert(triangle);
    EXPECT_EQ(server.requests("CS08_03_V02").size(), 3);
    EXPECT_EQ(server.lastRequest("CS08_03_V02").val, "S000001│1│10000001│새 블록│12000│1│head│");
    const standin::Request points = server.lastRequest("CS08_05_V01");
    // Five fields for each point: 0 for the first and 1 for the others, the block's number, both
    // coordinates as written, and the position from 1.
    EXPECT_EQ(points.val, "0│10000001│37.51│127.02│1│1│10000001│37.52│127.03│2│1│10000001│37.50│127.04│3│");
    EXPECT_EQ(points.json["ITEM_CNT"].toString() + "x" + points.json["COL_CNT"].toString(), "3x5");
}

TEST_F(BlockTest, ALowGradeOnlyLooksAndServerTextReachesThePageAsData)
{
    open("tbBlockAdmin", "head3");
    awaitLoad(viewMap());
    for (const char* button : {"btnBlockAdd", "btnBlockModify", "btnBlockDelete", "btnBlockOrderSave"})
        EXPECT_FALSE(child(*page, button)->isEnabled()) << button;

    // Replaces the page's own function to catch the text it is given, so the page must have loaded
    // before.
    evaluate(viewMap(), "addDrawPolygon = text => window.received = text");
    // Rows with the same first field form one block. Points are joined by commas and blocks by a
    // bar, and the quotes must arrive unchanged instead of ending a script string.
    server.script("CS08_06_V01", {.rows1 = {{"1", "1", "2"}, {"1", "3", "4"}, {"2", "');evil('", "\");evil(\""}}});
    click(*page, "btnBlockShowAll");
    EXPECT_EQ(evaluate(viewMap(), "window.received"), "1,2,3,4|');evil(',\");evil(\"");

    server.script("CS08_06_V01", {});
    click(*page, "btnBlockShowAll");
    server.fault("CS08_06_V01", {.requestLost = true});
    click(*page, "btnBlockShowAll");
    EXPECT_THAT(boxes.take(), ElementsAre("블럭 전체 정보가 없습니다.", "블럭 전체 정보를 불러오는데 실패했습니다."));
}

} // namespace
