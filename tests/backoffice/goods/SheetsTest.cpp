/*
 * Checks the workbooks that the goods page writes and reads: goods, matches with the names in
 * ordering apps, and options with add-ons. A test usually downloads a book, alters it with
 * editBook() and uploads it again, then compares the requests, the boxes and the data held. All
 * helpers share the one path from book(), and answers to dialogs are queued before the click that
 * opens them. Rows that are invalid or refused must not stop the valid ones.
 */
#include "GoodsTest.h"
#include "platform/Xlsx.h"
#include "session/Progress.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QProcess>

using namespace testing;

namespace {

class GoodsSheets : public GoodsTest {
protected:
    QString book() const { return installation.path("book.xlsx"); }

    /// Runs Python on the workbook's `sheet`, or on a new one's.
    void editBook(const QString& code) const
    {
        // The passed code runs at the top level of the script, so its lines must not be indented.
        // It finds the active sheet as `sheet`, and the book is saved after it.
        const QString script = "import openpyxl, os, sys\npath = sys.argv[1]\n"
                               "book = openpyxl.load_workbook(path) if os.path.exists(path) else openpyxl.Workbook()\n"
                               "sheet = book.active\n"
                               + code + "\nbook.save(path)";
        // ASSERT_EQ needs a function returning void and leaves only this helper on failure, not
        // the test that called it.
        ASSERT_EQ(QProcess::execute("/usr/bin/python3", {"-c", script, book()}), 0);
    }

    QList<QStringList> download(const QString& button, const QString& proposedName)
    {
        // Without this, a book left by an earlier step could be read as if the click had written
        // it.
        QFile::remove(book());
        dialogs.answer(book());
        click(*page, button);
        EXPECT_THAT(dialogs.takeProposedNames(), ElementsAre(proposedName));
        EXPECT_THAT(documents.take(), ElementsAre(book()));
        return platform::readXlsx(book());
    }

    void upload(const QString& button, int questions)
    {
        // `questions` is the number of confirmations that the button asks before it starts; each
        // needs its own yes.
        for (int question = 0; question < questions; ++question)
            boxes.answer("예");
        dialogs.answer(book());
        click(*page, button);
        EXPECT_FALSE(session::FRM_PROGRESS);
    }

    void openHiddenMode()
    {
        open("tsGoods");
        DEPLOYMENT.hiddenModeCode = "124";
        DEPLOYMENT.hiddenModeDigits = "1234";
        enterHiddenCode();
        // Drops whatever boxes the hidden code raised, so that tests see only their own.
        boxes.take();
        chooseStore("CCB_GOODS_ST", ChickenShop);
    }
};

} // namespace

TEST_F(GoodsSheets, OneStoresGoodsAreExportedAndUploadedToAnother)
{
    open("tsGoods");
    chooseStore("CCB_GOODS_ST", ChickenShop);
    const QStringList names = goodsNames();
    const auto sheet = download("btnGoodsExcelSave", nameOf(ChickenShop) + "_상품_20260302.xlsx");
    EXPECT_THAT(sheet.at(0), ElementsAre("순번", "상품명", "주문배달가격", "주문배달할인가", "주문배달 할인기간",
                                         "주문배달 할인시간", "주문배달 1일 제한", "주문배달 1회 제한"));

    chooseStore("CCB_GOODS_ST", StoreWithoutGoods);
    upload("btnExcelAddGoods", 1);
    EXPECT_THAT(boxes.take(), ElementsAre(nameOf(StoreWithoutGoods) + " 가맹점으로 업로드를 계속 진행하시겠습니까?"));
    // The empty second field shows that the goods are entered as new ones, without the number they
    // have in the first store.
    EXPECT_EQ(sent("CS05_02_V01").value(0), "S000010││head│후라이드 치킨│1│1│18000│0│││0│0││");
    EXPECT_EQ(goodsNames(), names);
}

TEST_F(GoodsSheets, TheGoodsUploadListsEveryRowThatItDidNotSave)
{
    open("tsGoods");
    // Rows 4 and 8 test the name's limit: 101 characters fail and 100 pass. Rows 6 and 8 test the
    // discount: 101 on a price of 100 fails, while an equal 100 passes. Row 7 fails for its
    // one-digit month and day. Row 3 has a blank name and is neither sent nor listed.
    editBook(R"(
for row in [['', 'name'], [1, '거절', 100], [2, '무응답', 100], [3, ' ', 100], [4, 'x' * 101, 100], [5, '음수', -1],
            [6, '과할인', 100, 101], [7, '날짜', 100, 0, '2026-3-1~2026-3-9'], [8, 'y' * 100, 100, 100],
            [9, '기간', 5000, '4000.0', ' 2026-03-01~2026-03-09', '점심'], [10, '시간', 100, 'x', '', '11:00~1']]:
    sheet.append(row))");
    // The two replies meet rows 1 and 2, the first to be sent. The checks of the requests
    // therefore start after two entries.
    server.script("CS05_02_V01", {.code = "5", .message = "중복"});
    server.script("CS05_02_V01", {.body = "unreadable"});
    upload("btnExcelAddGoods", 1);

    EXPECT_THAT(boxes.take().mid(1),
                ElementsAre("날짜 형식이 잘못 입력되었습니다.\r\n날짜",
                            "입력에 실패하였습니다.\r\n거절-5:중복\r\n무응답-" + NetFail + "\r\n",
                            "상품가격이 잘못입력되거나\r\n할인금액이 상품가격보다 크게 입력되었습니다.\r\n"
                                + QString(101, 'x') + ",음수\r\n,과할인\r\n"));
    // In 기간 the text 4000.0 becomes 4000, the spaces around the period are ignored, and a time
    // without digits becomes the whole day, 00002359. In 시간 the unreadable discount is sent empty,
    // and 11:00~1 is reduced to its digits, 11001.
    EXPECT_THAT(sent("CS05_02_V01").mid(2),
                ElementsAre("S000001││head│" + QString(100, 'y') + "│1│1│100│100│││0│0││",
                            "S000001││head│기간│1│1│5000│4000│2026030120260309│00002359│0│0││",
                            "S000001││head│시간│1│1│100│0││11001│0│0││"));
    EXPECT_THAT(installation.log(), IsSupersetOf({"CS05_02_V01 is Fail 5:중복", "CS05_02_V01-무응답 ERR[NO RESULT]"}));
}

TEST_F(GoodsSheets, MatchesAreEditedInTheGridAndInASheet)
{
    open("tsMatching");
    // No store is chosen yet, so this click sends nothing and accounts for the first box below.
    click(*page, "CBT_LINK_GOODS_SAVE");
    chooseStore("cbGoodsLinkST", ChickenShop);
    EXPECT_THAT(sent("CS05_09_V01"), ElementsAre("3│B0001│S000004│N│"));
    GridDriver matches = grid("cxGridGoodsLink");
    saveScreenshot(*page, "goods-matching");
    click(*page, "radGoodsLinkYGY");
    matches.edit(2, "AMG_GOODS_YG_NM3", "간장");
    // Only the first request, for 401, is refused; 402 and 403 are still sent.
    server.script("CS05_10_V01", {.code = "6", .message = "없는 상품"});
    click(*page, "CBT_LINK_GOODS_SAVE");
    // The second field is 2 for a match that has a number and 1 for a new one, whose number is
    // empty.
    EXPECT_THAT(sent("CS05_10_V01"),
                ElementsAre("head│2│1│S000004│401│1│[인기] 후라이드 치킨│", "head│2│2│S000004│402│1│[인기] 양념 치킨│",
                            "head│1││S000004│403│2│간장│"));
    EXPECT_THAT(boxes.take(), ElementsAre("선택된 가맹점이 없습니다.", "후라이드 치킨(401):6│없는 상품\r\n"));
    // The name was typed into the third field but is shown in the first after saving.
    EXPECT_EQ(matches.text(2, "AMG_GOODS_YG_NM1"), "간장");

    const auto sheet = download("btnGoodsLinkExcelSave", nameOf(ChickenShop) + "_주문어플상품매칭_20260302.xlsx");
    EXPECT_EQ(sheet.at(0).at(0), "KWT( *업로드시 상품명과 가격 상태는 변경되지 않습니다. )");
    EXPECT_EQ(sheet.at(0).at(14), "배달통");
    EXPECT_EQ(sheet.at(4).join('|'), "403|간장 치킨|19000|정상||||||간장|||||||||");

    // Sheet rows 3 to 5 hold 401 to 403. S3 is the last of the five columns under 배달통, clearing J5
    // removes the match of 403, and the unknown number in A4 leaves 402 without a row.
    editBook("sheet['S3'] = '통닭'\nsheet['J5'] = None\nsheet['A4'] = 'unknown'");
    server.clearRequests();
    server.script("CS05_10_V01", {.message = "반영"});
    // The progress window must still be there while the reply's message is shown; upload() checks
    // that it is gone afterwards.
    boxes.duringNext([](QDialog&) { EXPECT_EQ(session::FRM_PROGRESS->CGB_NAME->text(), "동기화"); });
    upload("cxButton2", 0);
    // A 0 in the second field removes a match by its number: 2 for 402, which had no row, and 3
    // for 403.
    EXPECT_THAT(sent("CS05_10_V01"),
                ElementsAre("head│2│1│S000004│401│1│[인기] 후라이드 치킨│", "head│1││S000004│401│3│통닭│",
                            "head│0│2│S000004│402│1││", "head│0│3│S000004│403│2││"));
    EXPECT_THAT(boxes.take(), ElementsAre("반영", "저장했습니다."));
    EXPECT_EQ(matches.text(0, "AMG_GOODS_BT_NM1"), "통닭");
    EXPECT_FALSE(matches.grid().column("AMG_GOODS_BT_NM1").isShown());
}

TEST_F(GoodsSheets, MatchesOfAMenuThatDidNotArriveCannotBeUploaded)
{
    open("tsMatching");
    server.script("CS00_06_V04", {.code = "0"});
    chooseStore("cbGoodsLinkST", ChickenShop);
    click(*page, "cxButton2");
    EXPECT_THAT(boxes.take(), ElementsAre(NetFail, "선택된 가맹점이 없습니다."));
}

TEST_F(GoodsSheets, TheOptionSheetReplacesAllOptionsAndAddOns)
{
    openHiddenMode();
    // In hidden mode the third column holds the goods number instead of the price.
    EXPECT_EQ(download("btnGoodsExcelSave", nameOf(ChickenShop) + "_상품_20260302.xlsx").at(1).at(2), "401");
    session::reloadReferenceData(session::SyncScope::FromStores);
    const auto sheet = download("btnZelOnlyExcepLayer", nameOf(ChickenShop) + "_옵션추가상품.xlsx");
    EXPECT_EQ(sheet.size(), 27);
    EXPECT_EQ(sheet.at(0).join('|'), "추가상품입력|||||옵션상품입력||||");
    EXPECT_EQ(sheet.at(1).join('|'),
              "상품명|상품번호|추가상품명|추가상품번호||상품명|상품번호|옵션번호(1~4)|옵션상품명|옵션가격");
    EXPECT_EQ(sheet.at(3).join('|'), "후라이드 치킨|401|감자튀김|407||후라이드 치킨|401|1|순살|2000");

    // From row 3 on, add-ons fill columns A to D and options F to J. Rows 6 and 7 lose their
    // add-ons, option number 5 is outside 1 to 4, and a price of -1 is invalid. Three add-ons and
    // three options remain, and 2,500 is read as 2500.
    editBook(R"(
sheet.delete_rows(8, 99)
sheet['D4'] = 999
sheet['B6'] = sheet['B7'] = None
sheet['J4'] = '2,500'
sheet['H5'] = 5
sheet['J6'] = -1)");
    server.fault("CS05_13_V01", {.requestLost = true});
    upload("btnZelOnlyExcepUp", 2);
    // Old options and add-ons are cleared by two requests before new ones go out. When clearing is
    // refused, as at the end of this test, nothing else is sent.
    EXPECT_THAT(sent("CS05_14_V01"), ElementsAre("S000004│0│", "S000004│1│"));
    EXPECT_THAT(sent("CS05_12_V01"), ElementsAre("S000004│401│406│1│", "S000004│401│999│2│", "S000004│401│408│3│"));
    EXPECT_THAT(sent("CS05_13_V01"), ElementsAre("S000004│head│401│1│뼈│0│1│", "S000004│head│401│1│순살│2500│2│",
                                                 "S000004│head│401│2│매운맛│500│3│"));
    EXPECT_THAT(boxes.take().mid(1),
                ElementsAre(nameOf(ChickenShop) + " 기존 저장되어있는 옵션상품 및 추가상품은 삭제됩니다. 동의하십니까?",
                            "실패상품\r\n상품번호:401,추가상품번호:999상품번호:401,옵션명:1/뼈"));
    EXPECT_THAT(installation.log(), Contains("CS05_13_V01-401,1: ERR[NO RESULT]"));
    // The held data follow what the server accepted: 뼈 was lost on the way, so only 순살 is left
    // under option number 1.
    const auto& held = ST_LIST.find(ChickenShop)->GOODS_LIST;
    EXPECT_EQ(held[0].OP1.size(), 1);
    EXPECT_TRUE(held[1].ADD.empty());

    server.clearRequests();
    server.script("CS05_14_V01", {.code = "0"});
    upload("btnZelOnlyExcepUp", 2);
    EXPECT_EQ(boxes.take().last(), "초기화하는데 실패하였습니다.");
    EXPECT_THAT(sent("CS05_12_V01"), IsEmpty());
}

TEST_F(GoodsSheets, NothingIsSentForAFileThatIsNoWorkbookOrWhileAnEntryWindowIsOpen)
{
    openHiddenMode();
    chooseStore("cbGoodsLinkST", ChickenShop);
    QFile file(book());
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write("a,b,c");
    file.close();
    server.clearRequests();

    // Only the first element names its type, and the list takes its element type from it.
    for (const auto& [button, questions] :
         {std::pair{"btnExcelAddGoods", 1}, {"btnZelOnlyExcepUp", 2}, {"cxButton2", 0}}) {
        // With an entry window open, the click must end before its first question, so no answer is
        // queued for it.
        entryWindowOpen = true;
        click(*page, button);
        EXPECT_THAT(boxes.take(), IsEmpty());
        entryWindowOpen = false;
        upload(button, questions);
        EXPECT_THAT(boxes.take().last(), HasText("엑셀 파일(xlsx)을 읽을 수 없습니다."));
    }
    EXPECT_THAT(server.requestIds(), IsEmpty());
    EXPECT_EQ(grid("cxGridGoodsLink").text(0, "AMG_GOODS_BM_NM1"), "[인기] 후라이드 치킨");
}
