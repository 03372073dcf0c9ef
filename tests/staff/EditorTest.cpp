#include "StaffTest.h"

#include "core/Installation.h"
#include "staff/editor/PPL_MNGU.h"
#include "staff/editor/documents/FRM_IMGU.h"
#include "staff/history/PPL_CONTRACTU.h"
#include "widgets/CodeCombo.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace testing;

namespace {

class StaffEditor : public StaffTest {
protected:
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
        search("CBT_SEARCH0", "CTV_PEOPLE_VIEW").click(row, "NAME");
        server.clearRequests();
        window->proc_Worker_Open(staff::EditMode::Modify);
        return editor();
    }

    QString text(const QString& name) const { return child<QLineEdit>(editor(), name)->text(); }
    bool isEnabled(const QString& name) const { return child(editor(), name)->isEnabled(); }
    bool isShown(const QString& name) const { return child(editor(), name)->isVisibleTo(&editor()); }
    void typeIn(const QString& name, const QString& value) const { type(editor(), name, value); }
    void press(const QString& name) const { click(editor(), name); }

    void fillRequiredFields() const
    {
        typeIn("CTE_PA_PASS", "pass1");
        typeIn("CTE_PA_NAME", "나새봄");
        typeIn("CTE_PA_AUTH_PHONE", "010-7777-1234");
        typeIn("CTE_PA_PHONE", "01088881234");
    }

    QStringList requestIds() { return server.requestIds(); }
};

} // namespace

TEST_F(StaffEditor, ARiderIsRegisteredAfterBothChecks)
{
    registerNew("W");
    EXPECT_EQ(editor().windowTitle(), "배송원 관리");
    EXPECT_FALSE(isEnabled("CBT_PA_PEOPLE_PICTURE") || isEnabled("CBT_PEOPLE_POINT") || isEnabled("cxButton9"));
    EXPECT_EQ(child<CodeCombo>(editor(), "CICB_PA_YEAR")->currentText(), "1926년");
    saveScreenshot(editor(), "staff-editor-new-rider");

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
    EXPECT_EQ(text("CTE_PA_AUTH_PHONE"), "010-7777-1234");

    press("CBT_PEOPLE_SAVE");
    EXPECT_EQ(sent("CS07_18_V03"), "branch│S000001│newrider2│pass1│나새봄│R777│01077771234│01088881234│260302│M│"
                                   "20260302│││004││9901011234567│나새봄│");
    EXPECT_THAT(boxes.take(), ElementsAre("저장했습니다."));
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
