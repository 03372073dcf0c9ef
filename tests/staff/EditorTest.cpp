/*
 * Drives the editor of one rider or employee: registration with its duplicate checks, the tabs
 * that load and save on their own, uploaded pictures, histories and deductions. The fixture opens
 * the staff window, picks a person and starts the editor through proc_Worker_Open; the tests then
 * press its buttons and compare the requests and boxes that follow. Many tests lose or refuse a
 * reply on purpose, to show that data which was not read is not saved over and that nothing is
 * added twice. Such faults are set just before the step they are meant for, because the same
 * request id is often sent by several steps.
 */
#include "StaffTest.h"

#include "core/Installation.h"
#include "core/request/RequestLog.h"
#include "core/text/Language.h"
#include "staff/editor/PPL_MNGU.h"
#include "staff/editor/PersonRequests.h"
#include "staff/editor/documents/FRM_IMGU.h"
#include "staff/history/PPL_CONTRACTU.h"
#include "support/Figures.h"
#include "widgets/CodeCombo.h"

#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <ranges>

using namespace testing;

namespace {

class StaffEditor : public StaffTest {
protected:
    // Looks the editor up in the window at every call, so it needs a live window in which the
    // editor has been opened.
    TFRM_PPL_MNG& editor() const { return *child<TFRM_PPL_MNG>(*window, "FRM_PPL_MNG"); }

    /// The editor of a new person of the kind, in the first store of the branch.
    TFRM_PPL_MNG& registerNew(const QString& kind)
    {
        open("branch");
        window->proc_Worker_Open(staff::EditMode::Register, kind);
        return editor();
    }

    /// The editor of the rider in that row of the rider list.
    TFRM_PPL_MNG& openRider(int row = 0)
    {
        open("branch");
        // Modify opens whoever is the current row of the list, so the click has to come first. The
        // requests are then cleared, which leaves only those of the editor itself for later
        // checks.
        search("CBT_SEARCH0", "CTV_PEOPLE_VIEW").click(row, "NAME");
        server.clearRequests();
        window->proc_Worker_Open(staff::EditMode::Modify);
        return editor();
    }

    /// The first rider's deductions with a second one of 15,000 that was saved, and whose reload got no reply.
    GridDriver addADeductionWithoutLearningItsNumber()
    {
        openRider();
        showTab("cxTabSheet2");
        GridDriver charges(editor(), "CTV_WK_CHARGE");
        press("cxButton1");
        charges.edit(1, "CHARGE_AMT", "15000");
        // Set only now, because opening the rider sends the same request and would use up the
        // fault. The add itself goes through, so the server has the deduction while its row has no
        // number.
        loseNext("CS07_16_V01");
        press("cxButton3");
        return charges;
    }

    QString text(const QString& name) const { return child<QLineEdit>(editor(), name)->text(); }
    bool isEnabled(const QString& name) const { return child(editor(), name)->isEnabled(); }
    // Asks whether the control is hidden inside the editor, and does not depend on the editor
    // window itself being on screen.
    bool isShown(const QString& name) const { return child(editor(), name)->isVisibleTo(&editor()); }
    void typeIn(const QString& name, const QString& value) const { type(editor(), name, value); }
    // Hides the free function that presses a key, which therefore has to be called as ::press in
    // this class.
    void press(const QString& name) const { click(editor(), name); }

    // Leaves out the id and the employee number, since both also need a duplicate check.
    void fillRequiredFields() const
    {
        typeIn("CTE_PA_PASS", "pass1");
        typeIn("CTE_PA_NAME", "나새봄");
        typeIn("CTE_PA_AUTH_PHONE", "010-7777-1234");
        typeIn("CTE_PA_PHONE", "01088881234");
    }

    QStringList requestIds() { return server.requestIds(); }

    void showTab(const QString& sheet) const
    {
        child<QTabWidget>(editor(), "cxPageControl1")->setCurrentWidget(child(editor(), sheet));
    }
};

} // namespace

TEST_F(StaffEditor, ARiderIsRegisteredAfterBothChecks)
{
    registerNew("W");
    EXPECT_EQ(editor().windowTitle(), "배송원 관리");
    // Pictures, evaluations and pay terms belong to a stored person, so their buttons stay off
    // until the first save.
    EXPECT_FALSE(isEnabled("CBT_PA_PEOPLE_PICTURE") || isEnabled("CBT_PEOPLE_POINT") || isEnabled("cxButton9"));
    EXPECT_EQ(child<CodeCombo>(editor(), "CICB_PA_YEAR")->currentText(), "1926년");
    saveScreenshot(editor(), "staff-editor-new-rider");

    // Each press up to the check of R777 gives one box, in the order of the list below. Saving
    // stops at the first thing missing: the resident number, then the real name, the id check and
    // the number check.
    press("CBT_PEOPLE_SAVE");
    typeIn("CTE_JUMINNUM", "990101");
    typeIn("CTE_JUMINNUM2", "1234567");
    press("CBT_PEOPLE_SAVE");
    typeIn("edtRealNM", " 나새봄 ");
    typeIn("CTE_PA_ID", "abc");
    press("CBT_AUTH_ID");
    typeIn("CTE_PA_ID", "rider01");
    press("CBT_AUTH_ID");
    typeIn("CTE_PA_ID", "newrider");
    press("CBT_AUTH_ID");
    // A passed check switches its button off. Changing the id makes that check void, which the
    // switched-on button and the refused save both show.
    EXPECT_FALSE(isEnabled("CBT_AUTH_ID"));
    typeIn("CTE_PA_ID", "newrider2");
    EXPECT_TRUE(isEnabled("CBT_AUTH_ID"));
    fillRequiredFields();
    press("CBT_PEOPLE_SAVE");
    press("CBT_AUTH_ID");
    press("CBT_PEOPLE_SAVE");
    typeIn("CTE_PA_ENO", "R777");
    press("CBT_AUTH_ENO");
    EXPECT_THAT(boxes.take(),
                ElementsAre("주민등록번호가 맞지 않습니다.", "실명이 없습니다.", "4자이상 입력해야 합니다.",
                            "이미 사용중인 아이디입니다.", "사용 가능합니다.", "아이디 중복체크를 해야합니다.",
                            "사용 가능합니다.", "사번 중복체크를 해야합니다.", "사용 가능합니다."));
    EXPECT_EQ(sent("CS07_07_V01"), "S000001│R777│");
    // The box keeps the phone number with its dashes, while the request carries digits only.
    EXPECT_EQ(text("CTE_PA_AUTH_PHONE"), "010-7777-1234");

    press("CBT_PEOPLE_SAVE");
    // The two halves of the resident number go as one field, 990101 and 1234567 joined, and the
    // real name goes without the blanks typed around it.
    EXPECT_EQ(sent("CS07_18_V03"), "branch│S000001│newrider2│pass1│나새봄│R777│01077771234│01088881234│260302│M│"
                                   "20260302│││004││9901011234567│나새봄│");
    EXPECT_THAT(boxes.take(), ElementsAre("저장했습니다."));
    // The code is given by the server. From here on the editor changes a stored person, so the
    // next save uses the other request and carries this code.
    const QString code = text("CTE_PA_WORK_CD");
    EXPECT_THAT(code.toStdString(), StartsWith("W"));
    EXPECT_TRUE(isEnabled("CBT_PA_PEOPLE_PICTURE") && isEnabled("cxButton9") && isEnabled("cxButton12"));

    child<QRadioButton>(editor(), "CRB_PA_FEMALE")->click();
    press("CBT_PEOPLE_SAVE");
    EXPECT_EQ(sent("CS07_19_V03"), "branch│" + code
                                       + "│1│S000001│pass1│나새봄│R777│01077771234│01088881234│260302│F│"
                                         "20260302││││9901011234567│나새봄│");
    EXPECT_THAT(installation.log(), Each(AllOf(Not(HasText("pass1")), Not(HasText("1234567")))));
}

TEST_F(StaffEditor, AnEditorThatGoesUnderItsBoxIsLeftAlone)
{
    registerNew("W");
    // The two passes cover both outcomes, a refused id and a usable one, because the code that
    // follows the box may differ.
    for (const auto& [id, told] : {std::pair{"abc", "4자이상 입력해야 합니다."}, {"newrider", "사용 가능합니다."}}) {
        // The pass before destroyed the window, so a new one has to be made.
        if (!window) {
            create();
            window->proc_Worker_Open(staff::EditMode::Register, "W");
        }
        typeIn("CTE_PA_ID", id);
        boxes.duringNext([this](QDialog&) { window.reset(); });
        press("CBT_AUTH_ID");
        EXPECT_THAT(boxes.take(), ElementsAre(told));
        // Proves that the window really went away under the box; without it the test would show
        // nothing.
        EXPECT_EQ(window, nullptr);
    }
}

TEST_F(StaffEditor, ARidersTabsLoadAndSave)
{
    openRider();
    // The fee groups are asked for before the delivery settings, whose stored group has to be
    // found among them. The last request then reads the rules of a group.
    EXPECT_THAT(requestIds(), ElementsAre("CS07_15_V01", "CS07_28_V01", "CS07_30_V01", "CS07_16_V01", "CS07_14_V02",
                                          "CS07_17_V01", "CS07_30_V01"));
    EXPECT_EQ(sent("CS07_15_V01"), "W00001│");
    EXPECT_EQ(text("CTE_PA_WORK_CD"), "W00001");
    EXPECT_FALSE(isEnabled("CTE_PA_ID") || isEnabled("CTE_PA_PASS") || isEnabled("CBT_AUTH_ENO"));
    // displayText() is what the box paints. It differs from the text here because the second half
    // of the resident number is masked.
    EXPECT_NE(child<QLineEdit>(editor(), "CTE_JUMINNUM2")->displayText(), text("CTE_JUMINNUM2"));
    saveScreenshot(editor(), "staff-editor-rider");
    // It fits a screen of 1200 x 768 with a task bar.
    EXPECT_LE(editor().height(), 728);

    press("CBT_PEOPLE_SAVE");
    const QStringList basic = sent("CS07_19_V03").split(u'│');
    EXPECT_THAT(basic.mid(0, 4), ElementsAre("branch", "W00001", "1", "S000001"));
    // Seventeen fields, each closed by a separator, split into eighteen parts with an empty last
    // one.
    EXPECT_EQ(basic.size(), 18);

    showTab("cxTabSheet2");
    typeIn("CCE_PA_PAYAMT", "2500000.5");
    press("cxButton9");
    EXPECT_THAT(sent("CS07_20_V01").toStdString(), StartsWith("branch│W00001│"));
    EXPECT_EQ(sent("CS07_20_V01").split(u'│').value(8), "2500000");
    GridDriver charges(editor(), "CTV_WK_CHARGE");
    ASSERT_EQ(charges.rowCount(), 1);
    press("cxButton1");
    // Sends real keystrokes, so the cell's own input rules apply and the fraction is cut: 15000.5
    // is saved as 15000.
    charges.typeKeys(1, "CHARGE_AMT", "15000.5");
    saveScreenshot(editor(), "staff-editor-detail");
    press("cxButton3");
    // Only the amount was typed. A new row starts on the current day and ends thirty days later,
    // from 20260302 to 20260401.
    EXPECT_EQ(sent("CS07_11_V01"), "branch│W00001│1001│15000│20260302│20260401│");
    // Saving reads the deductions again after an add, so the new row has its number too.
    EXPECT_THAT(charges.texts("CHARGE_NO"), Not(Contains(QString())));
    server.clearRequests();
    press("cxButton3");
    // Nothing was added, so there is no number to read back.
    EXPECT_THAT(requestIds(), ElementsAre("CS07_10_V01", "CS07_10_V01"));
    // No row is chosen after the reload, so this press does nothing: the boxes below hold a single
    // one for a deletion.
    press("cxButton2");
    charges.click(1, "CHARGE_AMT");
    press("cxButton2");
    EXPECT_EQ(charges.rowCount(), 1);
    // A deletion is the same request as a change, with 0 instead of 1 before the deduction's
    // number.
    EXPECT_EQ(sent("CS07_10_V01"), "branch│1001│15000│20260302│20260401│0│2│");
    EXPECT_THAT(boxes.take(),
                ElementsAre("저장했습니다.", "저장했습니다.", "저장했습니다.", "저장했습니다.", "삭제했습니다."));

    showTab("cxTabSheet3");
    typeIn("CCE_PA_MYST_CALAMT", "500.5");
    press("cxButton12");
    EXPECT_EQ(sent("CS07_21_V02").split(u'│').value(7), "500");
    saveScreenshot(editor(), "staff-editor-delivery");
    showTab("cxTabSheet4");
    saveScreenshot(editor(), "staff-editor-documents");
}

TEST_F(StaffEditor, WithoutTheListOfFeeGroupsTheStoredGroupIsSavedAgain)
{
    // Both lines come before the rider is opened, because the load uses them up. Field 12 is the
    // stored fee group, 7.
    server.script("CS07_17_V01", {.rows1 = {row(13, {{2, "N"}, {6, "2"}, {7, "150"}, {12, "7"}})}});
    loseNext("CS07_28_V01");
    openRider();
    EXPECT_THAT(boxes.take(), Contains(LAN_NET_FAIL));
    showTab("cxTabSheet3");
    press("cxButton12");
    // Group 7 has no entry to choose while the list is missing. It must still be sent, or saving
    // would take the rider out of the group.
    EXPECT_THAT(sent("CS07_21_V02").toStdString(), EndsWith("│7│"));
}

TEST_F(StaffEditor, AContractIsUploadedShownAndDeleted)
{
    openRider();
    showTab("cxTabSheet4");
    const QTemporaryDir folder;
    const QString picture = folder.filePath("계약서 사본.png");
    QImage page(60, 80, QImage::Format_RGB32);
    page.fill(Qt::darkCyan);
    ASSERT_TRUE(page.save(picture));

    // Applies to the first upload only. After the refusal the editor asks for a file again by
    // itself, so one press uses both queued answers and gives two boxes.
    server.scriptHttp("/linkage/fileUpload.asp", {.body = "N│너무 큽니다"});
    dialogs.answer(picture);
    dialogs.answer(picture);
    press("CBT_WORKIMG_UPLOAD");
    EXPECT_THAT(boxes.take(),
                ElementsAre("근로 계약서  이미지가 정상적으로 등록되지 않았습니다 이미지 사이즈를 확인하여 주세요",
                            "배송원 근로 계약서 이미지가 정상적으로 등록되었습니다"));
    EXPECT_EQ(sent("CS07_09_V01"), "1│1│W00001│4│wk_contract_W00001_4.png│││");

    const QList<standin::HttpRequest> posts = server.httpRequests();
    // Searches from the end, since the refused upload went to the same path. The list is a named
    // constant, so iterators from both reversed views point into the same data.
    const auto upload =
        std::ranges::find(posts | std::views::reverse, QString("/linkage/fileUpload.asp"), &standin::HttpRequest::path);
    ASSERT_NE(upload, (posts | std::views::reverse).end());
    EXPECT_EQ(upload->headers.value("connection"), "Keep_Alive");
    EXPECT_EQ(upload->headers.value("cache-control"), "no-cache");
    EXPECT_EQ(upload->headers.value("content-encoding"), "utf-8");
    EXPECT_EQ(upload->headers.value("accept-encoding"), "gzip, deflate");
    const QByteArray type = upload->headers.value("content-type");
    ASSERT_TRUE(type.startsWith("multipart/form-data; boundary="));
    QByteArray body = upload->body;
    // The boundary changes from one upload to the next, so it is replaced by B before the parts
    // are compared.
    body.replace(type.mid(type.indexOf('=') + 1), "B");
    // The picture starts after the blank line that ends its headers, and those four characters are
    // skipped. The picture's bytes are left out of the comparison; the next part is searched from
    // here on.
    const qsizetype picturePart = body.indexOf("\r\n\r\n") + 4;
    EXPECT_EQ(body.left(picturePart),
              "--B\r\nContent-Disposition: form-data; name=\"FileImg\"; filename=\"12345.png\"\r\n"
              "Content-Type: image/png\r\n\r\n");
    EXPECT_EQ(body.mid(body.indexOf("\r\n--B\r\n", picturePart)),
              "\r\n--B\r\nContent-Disposition: form-data; name=\"UploadType\"; filename=\"wk_contract\"\r\n"
              "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
              "wk_contract\r\n"
              "--B\r\nContent-Disposition: form-data; name=\"Code\"; filename=\"S000001\"\r\n"
              "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
              "S000001\r\n"
              "--B\r\nContent-Disposition: form-data; name=\"wk_code\"; filename=\"W00001\"\r\n"
              "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
              "W00001\r\n--B--\r\n");
    // The upload must leave no file behind in the image folder.
    EXPECT_THAT(QDir(GS_IMG_PATH).entryList(QDir::Files), IsEmpty());

    const auto* contracts = child(editor(), "CGB_WORKPAPER");
    QList<TFRM_IMG*> tiles = contracts->findChildren<TFRM_IMG*>();
    ASSERT_EQ(tiles.size(), 2);
    EXPECT_TRUE(tiles[0]->isVisibleTo(&editor()) && tiles[1]->isVisibleTo(&editor()));
    // The middle of the 60 x 80 page, to show that the tile holds the uploaded picture.
    EXPECT_EQ(tiles[1]->picture().toImage().pixelColor(30, 40), QColor(Qt::darkCyan));
    saveScreenshot(editor(), "staff-editor-documents-uploaded");

    QTest::mouseDClick(child(*tiles[1], "Image1"), Qt::LeftButton);
    auto* viewer = child<TFRM_CONTRACT>(editor(), "FRM_CONTRACT");
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), "계약서");
    EXPECT_EQ(viewer->picture().size(), QSize(60, 80));
    viewer->close();

    // Deleting takes two steps: the record is removed first, and then the file on the web server.
    click(child<QPushButton>(*tiles[0], "CBT_DEL"));
    EXPECT_EQ(sent("CS07_09_V01"), "0│1│W00001│4│doc1.bmp││1│");
    const QList<standin::HttpRequest> afterDeletion = server.httpRequests();
    const auto deletion =
        std::ranges::find(afterDeletion, QString("/linkage/fileDelete.asp"), &standin::HttpRequest::path);
    ASSERT_NE(deletion, afterDeletion.end());
    EXPECT_EQ(deletion->fields.value("FileImg"), "doc1.bmp");
    EXPECT_THAT(boxes.take(), ElementsAre("배송원 근로 계약서 이미지가 정상적으로 삭제되었습니다"));
    // Tiles are used again rather than destroyed: the remaining contract moves into the first tile
    // and the second is hidden. The pointers taken above therefore stay valid.
    EXPECT_EQ(tiles[0]->FILENM, "wk_contract_W00001_4.png");
    EXPECT_FALSE(tiles[1]->isVisibleTo(&editor()));

    server.clearRequests();
    // A cancelled file dialog must end the upload before anything is sent.
    dialogs.cancel();
    press("CBT_PARENTIMG_UPLOAD");
    EXPECT_THAT(server.httpRequests(), IsEmpty());
}

TEST_F(StaffEditor, HistoriesArePagedByFifty)
{
    openRider();
    press("CBT_PEOPLE_POINT");
    auto& points = *child<QWidget>(editor(), "FRM_PPL_POINT");
    const GridDriver evaluations(points, "CGTV_POINT_VIEW");
    // Finds the button anew for each use.
    const auto next = [&points] { return child<QPushButton>(points, "CBT_NEXT1"); };
    EXPECT_EQ(sent("CS07_23_V01"), "1│50│20260223│20260302│W00001│");
    EXPECT_EQ(evaluations.rowCount(), 50);
    saveScreenshot(points, "staff-evaluations");

    // The reply for page 2 is lost. The rows and the button must stay, and the page number may
    // move only after a reply, so the next click asks for page 2 again and not for page 3.
    loseNext("CS07_23_V01");
    click(next());
    EXPECT_EQ(evaluations.rowCount(), 50);
    EXPECT_TRUE(next()->isEnabled());
    click(next());
    EXPECT_EQ(sent("CS07_23_V01"), "2│50│20260223│20260302│W00001│");
    click(next());
    EXPECT_EQ(sent("CS07_23_V01"), "3│50│20260223│20260302│W00001│");
    // 50 + 50 + 20 rows. A page with fewer than fifty is the last one and switches the button off.
    EXPECT_EQ(evaluations.rowCount(), 120);
    EXPECT_FALSE(next()->isEnabled());
    // Listing again starts over at page 1 and replaces the rows instead of adding to them.
    click(points, "CBT_GRADE_LIST");
    EXPECT_EQ(sent("CS07_23_V01"), "1│50│20260223│20260302│W00001│");
    EXPECT_EQ(evaluations.rowCount(), 50);

    child<QDateEdit>(points, "CDE_GRADE_SD")->setDate(QDate(2026, 3, 1));
    // The rows shown belong to the old dates, so a next page would mix two periods. The button
    // stays off until the list is read again.
    EXPECT_FALSE(next()->isEnabled());
    click(points, "CBT_GRADE_LIST");
    EXPECT_EQ(sent("CS07_23_V01"), "1│50│20260301│20260302│W00001│");
    EXPECT_LT(evaluations.rowCount(), 50);
    EXPECT_THAT(boxes.take(), ElementsAre(NoReplyText));

    press("CBT_VESOPAY_LIST");
    auto& cash = *child<QWidget>(editor(), "FRM_PPL_PAYLIST");
    const GridDriver entries(cash, "CGTV_PAY_VIEW");
    // This history is asked for by the number of rows to skip, 0 and then 50, not by a page number
    // as the evaluations are.
    EXPECT_EQ(sent("CS07_22_V01"), "0│50│20260223│20260302│W00001│");
    EXPECT_EQ(entries.rowCount(), 50);
    EXPECT_EQ(entries.text(1, "CASH_ADDED"), "-3,300");
    saveScreenshot(cash, "staff-cash-history");
    click(cash, "CBT_NEXT1");
    EXPECT_EQ(sent("CS07_22_V01"), "50│50│20260223│20260302│W00001│");
    // There are exactly fifty entries, so the first page is full and the button stays on. Only the
    // empty second page shows that there are no more.
    EXPECT_EQ(entries.rowCount(), 50);
    EXPECT_FALSE(child(cash, "CBT_NEXT1")->isEnabled());
}

TEST_F(StaffEditor, AnEmployeeIsRegisteredWithoutARidersRows)
{
    registerNew("E");
    EXPECT_EQ(editor().windowTitle(), "종업원 관리");
    EXPECT_EQ(child<QLabel>(editor(), "CLB_PA_STATUS")->text(), "*종업원 상태");
    EXPECT_EQ(child<QLabel>(editor(), "CLB_MOVE_TYPE")->text(), "근무장소");
    // An employee has none of the rows that belong to a rider, and the delivery tab is hidden as
    // well.
    EXPECT_FALSE(isShown("pnlResident") || isShown("pnlRealName") || isShown("pnlGrade") || isShown("CGB_WK_CHARGE")
                 || isShown("CGB_CHARGE_ACCOUNT"));
    const auto* pages = child<QTabWidget>(editor(), "cxPageControl1");
    EXPECT_FALSE(pages->isTabVisible(pages->indexOf(child(editor(), "cxTabSheet3"))));
    saveScreenshot(editor(), "staff-editor-new-employee");

    EXPECT_FALSE(isEnabled("cxButton9"));
    typeIn("CTE_PA_ID", "hall01");
    press("CBT_AUTH_ID");
    typeIn("CTE_PA_ENO", "E100");
    press("CBT_AUTH_ENO");
    typeIn("CTE_PA_PASS", "pass1");
    typeIn("CTE_PA_NAME", "나새봄");
    typeIn("CTE_PA_AUTH_PHONE", "01077771234");
    ::press(editor(), "CTE_PA_AUTH_PHONE", Qt::Key_Return);
    // Return in the first phone box copies its number into the second one, with dashes added. Both
    // go to the server as digits.
    EXPECT_EQ(text("CTE_PA_PHONE"), "010-7777-1234");
    press("CBT_PEOPLE_SAVE");
    // The checks and saves of employees have request ids of their own, and the registration
    // carries no resident number or real name.
    EXPECT_EQ(sent("CS06_51_V01"), "hall01│");
    EXPECT_EQ(sent("CS06_50_V01"), "S000001│E100│");
    EXPECT_EQ(sent("CS06_52_V01"),
              "branch│S000001│hall01│pass1│나새봄│E100│01077771234│01077771234│260302│M│20260302│││");
    EXPECT_EQ(text("CTE_PA_WORK_CD"), "E00001");

    showTab("cxTabSheet2");
    press("cxButton9");
    EXPECT_THAT(sent("CS06_57_V01").toStdString(), AllOf(StartsWith("branch│E00001│"), EndsWith("│││││0│09002350│1│")));
    EXPECT_THAT(boxes.take(), ElementsAre("사용 가능합니다.", "사용 가능합니다.", "저장했습니다.", "저장했습니다."));
    saveScreenshot(editor(), "staff-editor-employee");
}

TEST_F(StaffEditor, EachOpeningStartsEmpty)
{
    openRider();
    // The rider was loaded once already. When the second load fails, the values of the first must
    // be gone, and saving must be refused rather than send empty fields.
    loseNext("CS07_15_V01");
    window->proc_Worker_Open(staff::EditMode::Modify);
    EXPECT_EQ(text("CTE_PA_NAME"), "");
    EXPECT_EQ(GridDriver(editor(), "CTV_WK_CHARGE").rowCount(), 0);
    press("CBT_PEOPLE_SAVE");
    showTab("cxTabSheet2");
    press("cxButton9");
    EXPECT_THAT(server.requestIds(), Not(Contains(AnyOf("CS07_19_V03", "CS07_20_V01"))));
    EXPECT_THAT(boxes.take(), ElementsAre(NoReplyText, "정보를 불러오지 못해 저장할 수 없습니다.",
                                          "정보를 불러오지 못해 저장할 수 없습니다."));

    window->proc_Worker_Open(staff::EditMode::Register, "W");
    EXPECT_EQ(GridDriver(editor(), "CTV_WK_CHARGE").rowCount(), 0);
    // The list of fee groups is cleared down to its single fixed entry.
    EXPECT_EQ(child<CodeCombo>(editor(), "CCB_WK_GRP_NO")->count(), 1);
    EXPECT_EQ(text("CTE_PA_NAME"), "");
}

TEST_F(StaffEditor, AnotherPersonClosesTheLastOnesPopups)
{
    openRider();
    press("CBT_PEOPLE_POINT");
    // Both popups show data of the first rider, so they may not stay open once the editor moves on
    // to another person.
    QTest::mouseClick(child(editor(), "CIME_PA_PEOPLE"), Qt::LeftButton);
    ASSERT_TRUE(isOpen("FRM_PPL_POINT") && isOpen("FRM_CONTRACT"));
    grid("CTV_PEOPLE_VIEW").click(1, "NAME");
    window->proc_Worker_Open(staff::EditMode::Modify);
    EXPECT_EQ(text("CTE_PA_WORK_CD"), "W00002");
    EXPECT_FALSE(isOpen("FRM_PPL_POINT") || isOpen("FRM_CONTRACT"));
}

TEST_F(StaffEditor, LoadedValuesThatTheControlsLackAreKept)
{
    openRider();
    // A row with a status, 9, that has no choice of its own among the usual ones, and with a birth
    // date but no resident number.
    QStringList stored = row(25, {{0, "S000001"},
                                  {2, "W00001"},
                                  {4, "pw12"},
                                  {5, "한결"},
                                  {6, "R1"},
                                  {7, "01011112222"},
                                  {8, "01011112222"},
                                  {9, "200315"},
                                  {10, "F"},
                                  {11, "20240105"},
                                  {12, "2025"},
                                  {20, "9"},
                                  {21, "0"},
                                  {22, "4"},
                                  {23, ""},
                                  {24, "한결"}});
    server.script("CS07_15_V01", {.rows1 = {stored}});
    server.script("CS07_17_V01",
                  {.rows1 = {row(13, {{2, "N"}, {6, "2"}, {7, "150"}, {8, "1"}, {9, "700"}, {12, "99"}})}});
    window->proc_Worker_Open(staff::EditMode::Modify);
    // The stored birth date fills the first half of the resident number. Together with the half
    // typed below it is saved as 2003152345678.
    EXPECT_EQ(text("CTE_JUMINNUM"), "200315");
    EXPECT_EQ(text("CTE_PA_GRADE_CNT"), "0.0");
    EXPECT_FALSE(isEnabled("CRB_PA_STATUS1"));
    EXPECT_TRUE(child<QRadioButton>(editor(), "CRB_PA_STATUS9")->isChecked());
    typeIn("CTE_JUMINNUM2", "2345678");
    press("CBT_PEOPLE_SAVE");
    EXPECT_EQ(sent("CS07_19_V03"), "branch│W00001│9│S000001│pw12│한결│R1│01011112222│01011112222│200315│F│20240105││││"
                                   "2003152345678│한결│");

    showTab("cxTabSheet3");
    press("cxButton12");
    // 150 and 700 were not touched, so they go back as loaded. The list of fee groups did arrive
    // this time and lacks group 99, so 0 is sent, unlike when the list itself is missing.
    EXPECT_EQ(sent("CS07_21_V02"), "branch│W00001│N││0│0│2│150│1│700│N│N│0│");
    // Typed amounts are limited, other than loaded ones: the 250 is sent as 100 and the 12000 as
    // 10000.
    typeIn("CCE_PA_MYST_CALAMT", "250");
    typeIn("CCE_PA_OTST_CALAMT", "12000");
    press("cxButton12");
    EXPECT_EQ(sent("CS07_21_V02"), "branch│W00001│N││0│0│2│100│1│10000│N│N│0│");
}

TEST_F(StaffEditor, AnAddressThatHoldsTheSeparatorKeepsTheFieldsAfterItInPlace)
{
    openRider();
    // Rows may come as texts for any request; the address splits into two fields there.
    const QString written = "S000001││W00001││pw12│한결│R1│01011112222│01011112222│200315│F│20240105││서울│강남구││"
                            "123-45-678│5000│0│││9│0│4││한결│";
    server.script(
        "CS07_15_V01",
        {.body = QString(R"({"OUT_CODE":"1","OUT_MSG":"","OUT_VAL":"","OUT_ROW1":["%1"]})").arg(written).toUtf8()});
    server.script("CS07_17_V01",
                  {.rows1 = {row(13, {{2, "N"}, {6, "2"}, {7, "150"}, {8, "1"}, {9, "700"}, {12, "99"}})}});
    window->proc_Worker_Open(staff::EditMode::Modify);
    // The status comes after the address in the row. If the surplus field were not joined back
    // into the address, another field would be read as the status.
    EXPECT_TRUE(child<QRadioButton>(editor(), "CRB_PA_STATUS9")->isChecked());
    typeIn("CTE_JUMINNUM2", "2345678");
    press("CBT_PEOPLE_SAVE");
    // A parameter cannot carry the separator, so the address goes with a bar in its place.
    EXPECT_EQ(sent("CS07_19_V03"), "branch│W00001│9│S000001│pw12│한결│R1│01011112222│01011112222│200315│F│20240105││"
                                   "서울|강남구││2003152345678│한결│");
}

TEST_F(StaffEditor, APayOrADeductionThatNoWholeNumberHoldsShowsAsNoneAndNeverAWrappedOne)
{
    // The replies are scripted anew in each pass, before the rider is opened. The added pair shows
    // that a loaded fraction is rounded, 2500000.5 to 2,500,001, whereas a typed one is cut.
    for (const auto& [given, shown] : figuresAtTheEnds({{"2500000.5", "2,500,001"}})) {
        SCOPED_TRACE(given.toStdString());
        server.script("CS07_16_V01",
                      {.rows1 = {row(11, {{0, "W00001"}, {1, "홍길동"}, {8, given}})},
                       .rows2 = {row(7, {{0, "1"}, {2, "1001"}, {4, given}, {5, "20260302"}, {6, "20260401"}})}});
        openRider();
        showTab("cxTabSheet2");
        EXPECT_EQ(text("CCE_PA_PAYAMT"), shown);
        EXPECT_THAT(GridDriver(editor(), "CTV_WK_CHARGE").texts("CHARGE_AMT"), ElementsAre(shown));
    }
}

TEST_F(StaffEditor, PayTermsWhoseHolderHoldsTheSeparatorKeepTheirAmount)
{
    // The table of every reader cannot hold this one: its header names a field enum that another reader's does too.
    const std::optional<Row> read = staff::termsLayout().read(
        "CS07_16_V01", Row::fromText("W1│홍길동│004│123-45-678│홍│길동│1│2│3│2000000│09001800││"));
    ASSERT_TRUE(read);
    // The fields are joined by another bar, so the separator inside the holder can be told from
    // the borders. Thirteen pieces were read as twelve fields, and the amount 2000000 is still in
    // its own.
    EXPECT_EQ(read->fields().join(u'|'), "W1|홍길동|004|123-45-678|홍│길동|1|2|3|2000000|09001800|");
}

TEST_F(StaffEditor, ABadPictureLeavesAnEmptyTile)
{
    // Two ways to fail: a reply that is no picture, and a request that never arrives.
    server.scriptHttp("/images/doc1.bmp", {.body = "<html>not here</html>"});
    server.faultHttp("/images/photo3.bmp", {.requestLost = true});
    openRider();
    const QList<TFRM_IMG*> contracts = child(editor(), "CGB_WORKPAPER")->findChildren<TFRM_IMG*>();
    ASSERT_EQ(contracts.size(), 1);
    // The tile stays, without a picture, so the stored document still has a place in the editor.
    EXPECT_FALSE(contracts[0]->isHidden());
    EXPECT_TRUE(contracts[0]->picture().isNull());
    // The other documents still load and the later requests are still sent: a bad picture neither
    // stops the load nor brings up a box.
    EXPECT_FALSE(child(editor(), "CGB_PARENTAPPLY")->findChildren<TFRM_IMG*>().at(0)->picture().isNull());
    EXPECT_THAT(server.requestIds(), Contains("CS07_17_V01"));
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(StaffEditor, DeductionDatesGoAsEightDigits)
{
    openRider();
    showTab("cxTabSheet2");
    GridDriver charges(editor(), "CTV_WK_CHARGE");
    // A full date may be typed with slashes. The cell keeps it as typed, and only the request
    // turns it into 20260220.
    charges.edit(0, "CHARGE_SDATE", "2026/02/20");
    charges.edit(0, "CHARGE_EDATE", "2026-3");
    press("cxButton3");
    // A date that does not give eight digits is refused by the editor and emptied, and the row's
    // other date is kept.
    EXPECT_EQ(charges.text(0, "CHARGE_EDATE"), "");
    EXPECT_EQ(charges.text(0, "CHARGE_SDATE"), "2026/02/20");
    charges.edit(0, "CHARGE_EDATE", "2026-03-31");
    press("cxButton3");
    EXPECT_EQ(sent("CS07_10_V01"), "branch│1001│30000│20260220│20260331│1│1│");
    EXPECT_THAT(boxes.take(), ElementsAre("1번째에 날짜형식이 안맞는게 있습니다.", "저장했습니다."));
}

TEST_F(StaffEditor, RefusedDeductionsStayAsTyped)
{
    openRider();
    showTab("cxTabSheet2");
    GridDriver charges(editor(), "CTV_WK_CHARGE");
    // This has eight digits and so passes the format check, but there is no month 13 and the row
    // is refused when it is saved.
    charges.edit(0, "CHARGE_EDATE", "2026-13-01");
    press("cxButton1");
    charges.edit(1, "CHARGE_AMT", "7000");
    charges.edit(1, "CHARGE_SDATE", "2026-02-31");
    press("cxButton1");
    charges.edit(2, "CHARGE_AMT", "9000");
    press("cxButton3");
    EXPECT_THAT(boxes.take(),
                ElementsAre("1번째 Err:날짜가 올바르지 않습니다.\r\n2번째 Err:날짜가 올바르지 않습니다."));
    ASSERT_EQ(charges.rowCount(), 3);
    // The saved row comes back from the server with its number, and the refused new row is put
    // after it. So the 7,000 typed in row 1 is now in row 2, and the 9,000 is in row 1.
    EXPECT_THAT(charges.texts("CHARGE_NO"), ElementsAre("1", Not(QString()), QString()));
    EXPECT_THAT(charges.texts("CHARGE_EDATE"), ElementsAre("2026-13-01", "2026-04-01", "2026-04-01"));
    EXPECT_THAT(charges.texts("CHARGE_SDATE"), ElementsAre("2026-02-20", "2026-03-02", "2026-02-31"));
    EXPECT_THAT(charges.texts("CHARGE_AMT"), ElementsAre("30,000", "9,000", "7,000"));
}

TEST_F(StaffEditor, ADeductionWhoseNumberWasNotLearntIsNotAddedAgain)
{
    GridDriver charges = addADeductionWithoutLearningItsNumber();
    EXPECT_THAT(boxes.take(), ElementsAre(LAN_NET_FAIL));
    ASSERT_EQ(charges.rowCount(), 2);

    // Deleting it now would only drop it from the grid: the numbers are fetched first.
    charges.click(1, "CHARGE_AMT");
    // Deleting and saving both read the numbers first. While that fails neither may go on, and the
    // grid keeps both rows.
    loseNext("CS07_16_V01");
    press("cxButton2");
    loseNext("CS07_16_V01");
    press("cxButton3");
    EXPECT_THAT(boxes.take(), ElementsAre(LAN_NET_FAIL, LAN_NET_FAIL));
    EXPECT_EQ(charges.rowCount(), 2);
    // A refusal by the server has to stop the save just as a lost reply does.
    server.script("CS07_16_V01", {.code = "0", .message = "잠시 후 다시 하세요"});
    press("cxButton3");
    EXPECT_THAT(boxes.take(), ElementsAre(LAN_FAILED + "\r\n잠시 후 다시 하세요"));
    EXPECT_EQ(charges.rowCount(), 2);

    // What the user changed while the number was not known is what is saved, under the number read back.
    charges.edit(0, "CHARGE_AMT", "31000");
    charges.edit(1, "CHARGE_AMT", "20000");
    server.clearRequests();
    press("cxButton3");
    // One read and two changes, but no add: the row sent before is recognised as the one the
    // server already has.
    EXPECT_THAT(requestIds(), ElementsAre("CS07_16_V01", "CS07_10_V01", "CS07_10_V01"));
    EXPECT_EQ(server.requests("CS07_10_V01").front().val, "branch│1001│31000│20260220│20260322│1│1│");
    const QString number = charges.text(1, "CHARGE_NO");
    EXPECT_NE(number, "");
    EXPECT_EQ(server.requests("CS07_10_V01").back().val, "branch│1001│20000│20260302│20260401│1│" + number + "│");
    EXPECT_THAT(charges.texts("CHARGE_AMT"), ElementsAre("31,000", "20,000"));
    EXPECT_THAT(boxes.take(), ElementsAre("저장했습니다."));
}

/// Whether the add that got no reply was applied by the server (its reply lost) or lost on its way.
class StaffEditorAddWithoutReply : public StaffEditor, public WithParamInterface<bool> {};

// Bool() runs the test with false and with true, so both cases are covered.
INSTANTIATE_TEST_SUITE_P(Applied, StaffEditorAddWithoutReply, Bool());

TEST_P(StaffEditorAddWithoutReply, ANewDeductionIsNeverAddedTwice)
{
    const bool applied = GetParam();
    openRider();
    showTab("cxTabSheet2");
    GridDriver charges(editor(), "CTV_WK_CHARGE");
    press("cxButton1");
    charges.edit(1, "CHARGE_AMT", "15000");
    // With cutAfter 0 the server handles the request and the reply is cut before its first byte.
    // With requestLost the request never gets there. The editor sees the same failure in both
    // cases.
    server.fault("CS07_11_V01", applied ? standin::Fault{.cutAfter = 0} : standin::Fault{.requestLost = true});
    server.clearRequests();
    press("cxButton3");
    EXPECT_THAT(boxes.take(), ElementsAre("2번째 Err:인터넷 연결이 원활하지 정보 요청에 실패했습니다."));
    // After an add without a reply the deductions are read again at once, since only the server's
    // list can tell whether it was applied.
    EXPECT_THAT(requestIds(), ElementsAre("CS07_10_V01", "CS07_11_V01", "CS07_16_V01"));
    ASSERT_EQ(charges.rowCount(), 2);
    // The row has a number exactly when the server had applied the add.
    EXPECT_EQ(charges.text(1, "CHARGE_NO").isEmpty(), !applied);

    server.clearRequests();
    press("cxButton3");
    EXPECT_THAT(boxes.take(), ElementsAre("저장했습니다."));
    // The second save adds the deduction only if the first add was lost on its way; otherwise the
    // row is saved under the number it has by now.
    EXPECT_EQ(server.requests("CS07_11_V01").size(), applied ? 0 : 1);
    ASSERT_EQ(charges.rowCount(), 2);
    EXPECT_NE(charges.text(1, "CHARGE_NO"), "");
    EXPECT_THAT(charges.texts("CHARGE_AMT"), ElementsAre("30,000", "15,000"));
}

TEST_F(StaffEditor, ADeductionWhoseNumberWasNotLearntIsDeletedByTheNumberReadAfterwards)
{
    GridDriver charges = addADeductionWithoutLearningItsNumber();
    boxes.take();

    // Changed after it was saved as 15,000, so the row no longer equals the one on the server and
    // still has to be matched to its number.
    charges.edit(1, "CHARGE_AMT", "20000");
    server.clearRequests();
    charges.click(1, "CHARGE_AMT");
    press("cxButton2");
    EXPECT_THAT(requestIds(), ElementsAre("CS07_16_V01", "CS07_10_V01"));
    EXPECT_THAT(sent("CS07_10_V01").toStdString(), StartsWith("branch│1001│20000│20260302│20260401│0│"));
    // Field 6 is the deduction's number. Without it the request would not say which one to delete.
    EXPECT_NE(sent("CS07_10_V01").split(u'│').at(6), "");
    EXPECT_EQ(charges.rowCount(), 1);
    EXPECT_THAT(boxes.take(), ElementsAre("삭제했습니다."));
}

TEST_F(StaffEditor, ADeductionSentAsNewThatTheServerDoesNotHaveIsOnlyDroppedFromTheGrid)
{
    openRider();
    showTab("cxTabSheet2");
    GridDriver charges(editor(), "CTV_WK_CHARGE");
    press("cxButton1");
    // Neither the add nor the read after it gets through, so the row is left marked as sent
    // although the server does not have it.
    loseNext("CS07_11_V01");
    loseNext("CS07_16_V01");
    press("cxButton3");
    EXPECT_THAT(boxes.take(), ElementsAre(LAN_NET_FAIL, "2번째 Err:" + LAN_NET_FAIL));

    server.clearRequests();
    charges.click(1, "CHARGE_AMT");
    press("cxButton2");
    // The read shows that there is no such deduction, so no deletion is sent and only the row
    // goes.
    EXPECT_THAT(requestIds(), ElementsAre("CS07_16_V01"));
    EXPECT_EQ(charges.rowCount(), 1);
    EXPECT_THAT(boxes.take(), ElementsAre("삭제했습니다."));
}

TEST_F(StaffEditor, ALoadWithoutARowSavesNoBasicData)
{
    openRider();
    // A reply that succeeds but holds no row. The other tabs still load, but the basic data count
    // as not read, so saving them is refused.
    server.script("CS07_15_V01", {});
    window->proc_Worker_Open(staff::EditMode::Modify);
    EXPECT_THAT(server.requestIds(), Contains("CS07_16_V01"));
    press("CBT_PEOPLE_SAVE");
    EXPECT_THAT(server.requestIds(), Not(Contains("CS07_19_V03")));
    EXPECT_THAT(boxes.take(), ElementsAre("정보를 불러오지 못해 저장할 수 없습니다."));
}

TEST_F(StaffEditor, PayTermsThatCannotBeReadAreNotSavedOver)
{
    openRider();
    // The holder holds the separator, and the amount is no number: no reading of the row fits.
    server.script("CS07_16_V01", asTextRows({"W00001│홍길동│004│123-45-678│홍│길동│1│2│3│이백만│09001800│본사│"}));
    window->proc_Worker_Open(staff::EditMode::Modify);
    EXPECT_THAT(boxes.take(), ElementsAre("실패했습니다."));
    showTab("cxTabSheet2");
    // The rest of the editor is open as usual. Only the pay terms are barred from saving, because
    // their fields do not hold what the server has.
    press("cxButton9");
    EXPECT_THAT(server.requestIds(), Not(Contains("CS07_20_V01")));
    EXPECT_THAT(boxes.take(), ElementsAre("정보를 불러오지 못해 저장할 수 없습니다."));
}

TEST_F(StaffEditor, DeliverySettingsThatCannotBeReadAreNotSavedOver)
{
    openRider();
    // The name holds the separator, and the own store's amount is no number: no reading of the row fits.
    server.script("CS07_17_V01", asTextRows({"W00001│홍│길동│N│00000450│3│5│2│백오십│1│700│N│N│7│"}));
    window->proc_Worker_Open(staff::EditMode::Modify);
    EXPECT_THAT(boxes.take(), ElementsAre("실패했습니다."));
    showTab("cxTabSheet3");
    // The delivery settings keep their own record of whether they were read, so this save has to
    // be stopped as well.
    press("cxButton12");
    EXPECT_THAT(server.requestIds(), Not(Contains("CS07_21_V02")));
    EXPECT_THAT(boxes.take(), ElementsAre("정보를 불러오지 못해 저장할 수 없습니다."));
}

TEST_F(StaffEditor, TracesHoldNoPasswordOrResidentNumber)
{
    const QTemporaryDir traces;
    open("branch");
    GS_REQ_LOG_DIR = traces.path() + "/";
    GB_REQ_LOG = true;
    search("CBT_SEARCH0", "CTV_PEOPLE_VIEW").click(0, "NAME");
    window->proc_Worker_Open(staff::EditMode::Modify);
    // Makes sure that the password was really loaded; otherwise its absence from the traces would
    // prove nothing.
    ASSERT_EQ(text("CTE_PA_PASS"), "pw0001");
    press("CBT_PEOPLE_SAVE");
    window->proc_Worker_Open(staff::EditMode::Register, "E");
    typeIn("CTE_PA_ID", "hall02");
    press("CBT_AUTH_ID");
    typeIn("CTE_PA_ENO", "E200");
    press("CBT_AUTH_ENO");
    fillRequiredFields();
    press("CBT_PEOPLE_SAVE");
    // The flag is global and would go on writing traces for later tests, into a folder that is
    // deleted at the end of this one.
    GB_REQ_LOG = false;

    QStringList written = installation.log();
    for (const QString& name : QDir(traces.path()).entryList(QDir::Files)) {
        QFile file(traces.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        written << QString::fromUtf8(file.readAll());
    }
    // Shows that the traces do hold the requests that carried the secrets, so the check below does
    // not pass on empty files.
    EXPECT_THAT(written.join(u'\n').toStdString(), AllOf(HasSubstr("CS07_15_V01"), HasSubstr("CS06_52_V01")));
    EXPECT_THAT(written, Each(AllOf(Not(HasText("pw0001")), Not(HasText("pass1")), Not(HasText("1234567")))));
}

TEST_F(StaffEditor, APhotoIsSentAgainWithoutAskingAgain)
{
    openRider(1);
    const QTemporaryDir folder;
    const QString photo = folder.filePath("me.jpg");
    QImage face(40, 50, QImage::Format_RGB32);
    face.fill(Qt::darkRed);
    ASSERT_TRUE(face.save(photo, "JPG"));

    // One answer serves both presses: the second sends the same file without opening a dialog.
    dialogs.answer(photo);
    press("CBT_PA_PEOPLE_PICTURE");
    EXPECT_EQ(sent("CS07_08_V01"), "W00002│worker_W00002_4.jpg│");
    press("CBT_PA_PEOPLE_PICTURE");
    // The number in the name goes up with each sending, even of the same picture, from 4 to 5 and
    // then to 6.
    EXPECT_EQ(sent("CS07_08_V01"), "W00002│worker_W00002_5.jpg│");

    server.script("CS07_08_V01", {.code = "0", .message = "용량 초과"});
    // After a refusal the editor asks for another file, so an answer has to be ready. Cancelling
    // ends the attempt with the last of the four boxes.
    dialogs.cancel();
    press("CBT_PA_PEOPLE_PICTURE");
    EXPECT_THAT(boxes.take(),
                ElementsAre("배송원 이미지가 정상적으로 등록되었습니다", "배송원 이미지가 정상적으로 등록되었습니다",
                            "배송원 이미지 작업중 장애가 발생하였습니다!\n용량 초과",
                            "이미지가 정상적으로 등록되지 않았습니다 이미지 사이즈를 확인하여 주세요"));
    EXPECT_THAT(installation.log(), Contains("CS07_08_V01 W00002│worker_W00002_6.jpg│용량 초과"));

    QTest::mouseClick(child(editor(), "CIME_PA_PEOPLE"), Qt::LeftButton);
    const auto* viewer = child<TFRM_CONTRACT>(editor(), "FRM_CONTRACT");
    EXPECT_EQ(viewer->windowTitle(), "이미지보기");
    // The refused sending left the accepted photo of 40 x 50 in place, and the viewer shows it at
    // its full size.
    EXPECT_EQ(viewer->picture().size(), QSize(40, 50));
}
