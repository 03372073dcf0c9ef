/*
 * Drives the rider administration window: its pages, the rider list, grade changes, the editor and
 * the dispatch limits. A test opens the window as a user with certain rights, queues replies or
 * losses on the scripted server, then operates the controls. It checks both sides, the request
 * sent and what the window shows. Queued replies are used up in order, so they have to be set up
 * before the click that triggers the request.
 */
#include "StaffTest.h"

#include "core/records/Store.h"
#include "core/records/User.h"
#include "platform/Xlsx.h"
#include "staff/editor/PPL_MNGU.h"

using namespace testing;

namespace {

class StaffRiders : public StaffTest {
protected:
    GridDriver searchRiders() const { return search("CBT_SEARCH0", "CTV_PEOPLE_VIEW"); }

    QStringList visiblePages() const
    {
        QStringList captions;
        for (int index = 0; index < tabs()->count(); ++index) {
            if (tabs()->isTabVisible(index))
                captions << tabs()->tabText(index);
        }
        return captions;
    }

    // Builds one reply row of 18 fields that the list accepts by default: kind W, store S000001
    // and the given code. Inserting a map replaces the values of equal keys, so {{0, "E"}} turns
    // the row into an employee.
    static QStringList rider(const QString& code, QMap<int, QString> values = {})
    {
        QMap<int, QString> fields{{0, "W"}, {1, "S000001"}, {4, code}};
        fields.insert(values);
        return row(18, fields);
    }
};

} // namespace

TEST_F(StaffRiders, PagesFollowTheRightsAndCreationSendsNothing)
{
    open("branch");
    EXPECT_THAT(visiblePages(),
                ElementsAre("배송원 관리", "배송원 출근표", "배송원 실적", "배송원 차감그룹", "사용자", "배차제한"));
    // Opening the window must not load anything; requests start with a search.
    EXPECT_THAT(server.requestIds(), IsEmpty());
    EXPECT_FALSE(tabs()->isTabVisible(tabs()->indexOf(child(*window, "cxTabSheet1"))));

    open("branch3");
    EXPECT_THAT(visiblePages(), Not(Contains("사용자")));
    // Missing rights show in two ways: these buttons stay visible but disabled, while the next two
    // disappear.
    for (const char* button : {"CBT_EXCEL0", "CBT_EXCEL2", "cxButton8"})
        EXPECT_FALSE(child(*window, button)->isEnabled()) << button;
    for (const char* button : {"CBT_EXCEL1", "cxButton7"})
        EXPECT_TRUE(child(*window, button)->isHidden()) << button;

    // With both rights withdrawn only the dispatch limits page is left, and it has to become the
    // current one. Raising the grade to 2 then makes the user page current instead.
    USER_INFO.DVRY_MNG_YN = USER_INFO.BR_DVRY_YN = "N";
    create();
    EXPECT_THAT(visiblePages(), ElementsAre("배차제한"));
    EXPECT_EQ(tabs()->currentWidget()->objectName(), "cxTabSheet4");
    USER_INFO.UserAuthGrade = 2;
    create();
    EXPECT_EQ(tabs()->currentWidget()->objectName(), "tbUserManager");
}

TEST_F(StaffRiders, AreSearchedFilteredAndExportedAsShown)
{
    open("head");
    const GridDriver riders = searchRiders();
    EXPECT_EQ(sent("CS07_01_V02"), "S000001│M│");
    EXPECT_EQ(server.lastRequest("CS07_01_V02").callType, "ADM3");
    EXPECT_EQ(riders.rowCount(), 6);
    saveScreenshot(*window, "staff-riders");
    window->resize(1850, 990);
    saveScreenshot(*window, "staff-riders-large");

    filterBy("CTE_SEARCH_PHONE", " 70000002 ");
    EXPECT_THAT(searchRiders().texts("PHONE"), ElementsAre("010-7000-0002"));
    // The answer is queued before the click, because the export asks for its file name while the
    // click is handled.
    dialogs.answer(installation.path("기사.xlsx"));
    click(*window, "CBT_EXCEL0");
    EXPECT_THAT(dialogs.takeProposedNames(), ElementsAre("배송원관리.xlsx"));
    // The file follows the filter: headings, the one matching rider and a last row whose content
    // is left open here.
    EXPECT_THAT(platform::readXlsx(installation.path("기사.xlsx")),
                ElementsAre(Contains("이름"), Contains("이서연"), _));
    EXPECT_THAT(documents.take(), SizeIs(1));

    filterBy("CTE_SEARCH_PHONE", "");
    // Choosing another branch searches at once, without a click on the search button.
    choose(*window, "cbPeopleAdminDvryBR", "서초총판");
    EXPECT_EQ(sent("CS07_01_V02"), "S000002│M│");
    EXPECT_EQ(riders.rowCount(), 4);
    choose(*window, "CCB_STATUS0", "정지");
    EXPECT_EQ(riders.rowCount(), 0);
}

TEST_F(StaffRiders, FieldsAreFormattedAndStrangersLeftOut)
{
    open("branch");
    // The averages sit on the edges of the grades: 4.5 is still A and 4.49 already B, 3.0 is D and
    // 2.99 is E, and no average counts as 0.0. The employee and the rider of S000002 must be left
    // out, as must the row in the second packet, which reports failure.
    server.scriptPackets("CS07_01_V02", {{.rows1 = {rider("a", {{8, "4.5"},
                                                                {9, "3"},
                                                                {10, "-1200"},
                                                                {11, "0002"},
                                                                {12, "09301800"},
                                                                {13, "20240105 "},
                                                                {14, "p.jpg"},
                                                                {15, "2"},
                                                                {16, "0"}}),
                                                    rider("b", {{8, "4.49"}, {10, "x"}}), rider("c", {{8, "3.0"}}),
                                                    rider("d", {{8, "2.99"}}), rider("e"),
                                                    rider("employee", {{0, "E"}}), rider("foreign", {{1, "S000002"}})}},
                                         {.code = "9", .message = "점검", .rows1 = {rider("late")}}});
    const GridDriver riders = searchRiders();

    EXPECT_THAT(riders.texts("CPV_GRADE"), ElementsAre("A등급", "B등급", "D등급", "E등급", "E등급"));
    EXPECT_EQ(riders.text(4, "CPV_GRADE_AVG"), "0.0");
    QStringList first;
    for (const char* column : {"KIND", "STATUS", "CASH", "ATTEND", "HOURS", "HIRED", "PHOTO", "CONTRACT", "CONSENT"})
        first << riders.text(0, column);
    EXPECT_THAT(first, ElementsAre("배송원", "퇴직", "-1,200", "퇴근", "09:30 ~ 18:00", "2024-01-05", "등록", "등록",
                                   "미등록"));
    // The cash value "x" is no number and adds nothing to the sum.
    EXPECT_EQ(riders.footer("CASH"), "-1,200");
    EXPECT_THAT(installation.log(), Contains("CS07_01_V02 is Fail 9:점검"));
    EXPECT_THAT(boxes.take(), IsEmpty());

    // A lost search reply keeps the five riders already listed and only shows a message.
    loseNext("CS07_01_V02");
    EXPECT_EQ(searchRiders().rowCount(), 5);
    EXPECT_THAT(boxes.take(), ElementsAre(NoReplyText));
}

TEST_F(StaffRiders, AGradeBecomesWhatTheServersAverageYields)
{
    open("branch");
    GridDriver riders = searchRiders();
    // The grade has not been edited yet, so the click is refused before anything is sent.
    riders.click(1, "CPV_GRADE_CHG");
    EXPECT_THAT(boxes.take(), ElementsAre("동일한 등급으로는 변경할 수 없습니다."));
    EXPECT_THAT(server.requests("CS07_37_V01"), IsEmpty());

    const QString average = riders.text(1, "CPV_GRADE_AVG");
    // Three outcomes for the three clicks below: a lost reply, a refusal with code 7, and a
    // success without rows. The last has no average to show, so the chosen A and the old average
    // stay.
    loseNext("CS07_37_V01");
    server.script("CS07_37_V01", {.code = "7", .message = "불가"});
    server.script("CS07_37_V01", {});
    riders.edit(1, "CPV_GRADE", "A등급");
    for (int attempt = 0; attempt < 3; ++attempt)
        riders.click(1, "CPV_GRADE_CHG");
    EXPECT_THAT(boxes.take(), ElementsAre(NoReplyText, "7\n불가", "변경되었습니다."))
        << "A change the server took is told as made, also when its reply brings no average.";
    EXPECT_EQ(riders.text(1, "CPV_GRADE") + riders.text(1, "CPV_GRADE_AVG"), "A등급" + average);
    // The server's average overrules the choice: A is requested, but 3.7 comes back and the row
    // shows C.
    server.script("CS07_37_V01", {.rows1 = {{"3.7"}}});
    riders.click(1, "CPV_GRADE_CHG");
    EXPECT_EQ(sent("CS07_37_V01"), "branch│W00002│A│3│");
    EXPECT_THAT(boxes.take(), ElementsAre("변경되었습니다."));
    EXPECT_THAT(installation.log(), Contains("CS07_37_V01 branch│W00002│A│3│:불가"));
    EXPECT_EQ(riders.text(1, "CPV_GRADE") + riders.text(1, "CPV_GRADE_AVG"), "C등급3.7");

    riders.edit(1, "CPV_GRADE", "D등급");
    riders.click(1, "CPV_GRADE_CHG");
    EXPECT_EQ(searchRiders().text(1, "CPV_GRADE"), "D등급");
}

TEST_F(StaffRiders, AfterAFailedChangeOfBranchTheListedRidersKeepTheirStore)
{
    open("head");
    GridDriver riders = searchRiders();
    loseNext("CS07_01_V02");
    choose(*window, "cbPeopleAdminDvryBR", "서초총판");
    riders.click(0, "NAME");
    click(*window, "cxButton7");
    // The branch box already stands on S000002, but its search was lost and the rows still belong
    // to S000001. The second request must therefore take its store from the listed riders, not
    // from the box.
    EXPECT_EQ(sent("CS07_01_V02") + sent("CS07_28_V01"), "S000002│M│S000001│0│");
    EXPECT_THAT(boxes.take(), ElementsAre(NoReplyText));
}

TEST_F(StaffRiders, TickAllIncludesFilteredRows)
{
    open("branch");
    GridDriver riders = searchRiders();
    auto* all = child<QCheckBox>(*window, "chkWkAdmin");
    filterBy("CTE_SEARCH_NAME", "민준");
    click(all);
    // This reads the grid's own row 5, which the name filter does not remove, whereas the clicks
    // below go to the first row shown.
    EXPECT_TRUE(riders.grid().value(5, "GPV_CHK").toBool());
    riders.click(0, "GPV_CHK");
    EXPECT_FALSE(all->isChecked());
    riders.click(0, "GPV_CHK");
    EXPECT_TRUE(all->isChecked());
    // A new search clears the box and the ticks together, so no tick passes to freshly loaded
    // rows.
    searchRiders();
    EXPECT_FALSE(all->isChecked() || riders.grid().value(5, "GPV_CHK").toBool());
}

TEST_F(StaffRiders, HiddenButtonsOpenTheEditor)
{
    open("branch");
    // No rider has been clicked yet, so there is nobody to modify and no editor may open.
    window->proc_Worker_Open(staff::EditMode::Modify);
    EXPECT_EQ(window->findChild<QWidget*>("FRM_PPL_MNG"), nullptr);
    searchRiders().click(1, "NAME");
    QStringList opened;
    for (const char* name : {"cxButton5", "CBT_PEOPLE_ADD0", "cxButton6", "cxButton9"}) {
        EXPECT_TRUE(child(*window, name)->isHidden()) << name;
        // The buttons are hidden, so their click() is called directly, which works without a
        // visible widget.
        child<QPushButton>(*window, name)->click();
        const staff::EditedPerson& person = child<TFRM_PPL_MNG>(*window, "FRM_PPL_MNG")->person();
        opened << person.kind + person.storeCode + person.code;
    }
    // Each entry joins kind, store and code. A new person has no code yet; only the third button
    // edits the clicked rider, W00002.
    EXPECT_THAT(opened, ElementsAre("WS000001", "ES000001", "WS000001W00002", "ES000001"));
}

TEST_F(StaffRiders, LimitsAreShownForTheClickedRider)
{
    open("branch", "cxTabSheet4");
    GridDriver riders = search("btnPeopleWkLimitSearch", "cxGridWkLimitWKList");
    const GridDriver limits = grid("cxGridWkLimitWkST");
    riders.click(riders.rowOf("WLW_WK_CODE", "W00002"), "WLW_WK_NAME");
    EXPECT_EQ(sent("CS07_36_V01"), "W00002│");
    EXPECT_THAT(limits.texts("WLS_RSTR_STATUS"), UnorderedElementsAre("경고변경", "제한변경"));
    saveScreenshot(*window, "staff-limits");

    // The rows arrive as 하늘, 가람 but are listed the other way round, so the count 4 comes first.
    // The failed second packet shows its message without removing them.
    server.scriptPackets("CS07_36_V01", {{.rows1 = {row(7, {{6, "하늘"}}), row(7, {{3, "4"}, {6, "가람"}})}},
                                         {.code = "9", .message = "점검"}});
    riders.click(1, "WLW_WK_NAME");
    EXPECT_THAT(limits.texts("WLS_WARN_CNT"), ElementsAre("4", "1"));
    // Here a lost reply empties the grid, so the limits of the previous rider cannot be taken for
    // those of the clicked one. It adds no message box.
    loseNext("CS07_36_V01");
    riders.click(2, "WLW_WK_NAME");
    EXPECT_EQ(limits.rowCount(), 0);
    EXPECT_THAT(boxes.take(), ElementsAre("실패했습니다.\r\n점검"));
}

TEST_F(StaffRiders, ABranchWithoutMasterStoreHasNoStoreCode)
{
    open("branch");
    // Without a master store the store code is empty. The rider search is still sent, with an
    // empty first field, while the two clicks on the other pages send nothing and yield one
    // message between them.
    ST_LIST.find("S000001")->BR_MASTER_YN = "N";
    searchRiders();
    showPage("cxTabSheet4");
    click(*window, "btnPeopleWkLimitSearch");
    showPage("tbPeopleWkDvryRule");
    click(*window, "btnPeopleWkGrpAdd");
    EXPECT_THAT(server.requestIds(), ElementsAre("CS07_01_V02"));
    EXPECT_EQ(sent("CS07_01_V02"), "│M│");
    EXPECT_THAT(boxes.take(), ElementsAre("선택된 가맹점이 없습니다."));
}
