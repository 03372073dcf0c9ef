#include "staff/users/UsersPage.h"

#include "core/Rights.h"
#include "core/request/ListLoad.h"
#include "core/ufunc.h"
#include "session/CodeTables.h"
#include "session/Export.h"
#include "staff/users/PPL_USERU.h"
#include "staff/users/PPL_USER_GRADE_VIEWU.h"
#include "staff/users/Users.h"
#include "widgets/DisableGuard.h"

namespace staff {
namespace {

RowGrid::Columns userColumns()
{
    using enum ColumnKind;
    return {
        {{.name = "UUM_UserName", .caption = "사용자명", .width = 160, .stretch = true}, RowField{UserField::Name}},
        {{.name = "UUM_UserTel", .caption = "전화번호", .width = 160, .stretch = true, .alignment = Qt::AlignHCenter},
         [](const Row& user) { return FormatTelNo(user.value(UserField::Phone)); }},
        {{.name = "UUM_UserType", .caption = "사용자구분", .kind = Code, .stretch = true, .codes = session::CCB_UT},
         RowField{UserField::Kind}},
        {{.name = "UUM_UserDataStatus", .caption = "상태", .kind = Code, .width = 120, .codes = StatusNames},
         RowField{UserField::Status}},
    };
}

} // namespace

UsersPage::UsersPage()
    : cxGridUserManager(makeNamed<RowGrid>("cxGridUserManager", userColumns(), FixedGrid))
{
    cxGridUserManager->setKey([](const Row& user) { return user.value(UserField::Serial); });

    QPushButton* btnUserAdd = makeButton("btnUserAdd", "사용자 등록", Look::Normal, "plus-lg");
    btnUserAdd->setEnabled(CheckAuthGrade(0));
    QPushButton* btnUserMod = makeButton("btnUserMod", "사용자 수정", Look::Normal, "pencil");
    QPushButton* addEmployee = makeButton("cxButton9", "종업원 등록");
    addEmployee->hide(); // The editor is not offered in this edition.
    QPushButton* exportButton = session::makeExportButton("cxButton8");
    QPushButton* btnUserGradeView = makeButton("btnUserGradeView", "사용자권한\r\n등급별\r\n기능표", Look::Secondary);
    QLayout* tools = makeRow({btnUserSearch, btnUserAdd, btnUserMod, addEmployee, Stretch{}, exportButton});
    fill(this, makeColumn({makeCard(makeRow({grow(makeColumn({tools, m_filters})), btnUserGradeView})),
                           grow(makeCard(cxGridUserManager))}));

    const auto modify = [this] { proc_User_Open(EditMode::Modify); };
    onClick(btnUserSearch, this, &UsersPage::btnUserSearchClick);
    onClick(btnUserAdd, this, [this] { proc_User_Open(EditMode::Register); });
    onClick(btnUserMod, this, modify);
    onClick(addEmployee, this, &UsersPage::newEmployeeRequested);
    onClick(exportButton, this, [this] { session::exportAndOpen(*cxGridUserManager, "사용자관리.xlsx"); });
    onClick(btnUserGradeView, this, &UsersPage::showRights);
    connectGuarded(m_filters, &FilterBar::statusChosen, this, "btnUserSearchClick", &UsersPage::btnUserSearchClick);
    connectGuarded(m_filters, &FilterBar::textEntered, this, "proc_User_Filter", &UsersPage::proc_User_Filter);
    connectGuarded(cxGridUserManager, &GridView::cellDoubleClicked, this, "proc_User_Open", modify);
}

void UsersPage::btnUserSearchClick()
{
    const DisableGuard busy(btnUserSearch);
    if (LoadedRows loaded = loadRows(usersRequest(), OnNoReply::Tell); loaded.answered()) {
        cxGridUserManager->setRecords(userLayout().wholeRows(usersRequest().id, loaded.rows));
        proc_User_Filter();
    }
}

void UsersPage::proc_User_Filter()
{
    cxGridUserManager->setFilter(m_filters->filter());
}

void UsersPage::proc_User_Open(EditMode mode)
{
    if (FRM_PPL_USER && FRM_PPL_USER->isVisible()) {
        ShowMsgBox("사용자 창이 실행되어 있습니다.");
        return;
    }
    const Row* focused = cxGridUserManager->focusedRecord();
    if (mode == EditMode::Modify && !focused)
        return;
    const Row user = mode == EditMode::Modify ? *focused : Row();
    if (!CheckAuthGrade(0) && user.view(UserField::Id) != USER_INFO.ID) {
        ShowMsgBox("마스터 사용자가 아닙니다.\r\n로그인 사용자의 정보만 수정 할 수 있습니다.");
        return;
    }
    if (!FRM_PPL_USER) {
        FRM_PPL_USER = new TFRM_PPL_USER(this);
        connect(FRM_PPL_USER, &RecordEditor::saved, this, &UsersPage::btnUserSearchClick);
    }
    FRM_PPL_USER->openFor(user.value(UserField::Serial), user.value(UserField::Id));
}

void UsersPage::showRights()
{
    if (!FRM_PPL_USER_GRADE_VIEW)
        FRM_PPL_USER_GRADE_VIEW = new TFRM_PPL_USER_GRADE_VIEW(this);
    FRM_PPL_USER_GRADE_VIEW->popUp();
}

} // namespace staff
