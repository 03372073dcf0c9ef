/*
 * Builds the staff page as one set of tabs and opens the person editor on request. The constructor
 * creates the pages whatever the user's rights are; the rights decide which tabs are visible.
 * Requests from the riders' page and the users' page meet in proc_Worker_Open, which works out the
 * person and hands it to one shared editor window.
 */
#include "staff/PEOPLEU_NEW.h"

#include "core/Rights.h"
#include "staff/attendance/AttendancePage.h"
#include "staff/deductions/DeductionsPage.h"
#include "staff/editor/PPL_MNGU.h"
#include "staff/limits/LimitsPage.h"
#include "staff/performance/PerformancePage.h"
#include "staff/riders/RidersPage.h"
#include "staff/users/UsersPage.h"
#include "widgets/Layouts.h"

#include <QTabWidget>

using namespace staff;

TFRM_PEOPLE_NEW::TFRM_PEOPLE_NEW(QWidget* parent)
    : QWidget(parent)
    , m_riders(new RidersPage)
{
    setObjectName("FRM_PEOPLE_NEW");
    setWindowTitle("직원");

    QTabWidget* tabs = makePageTabs("CPC_PEOPLE", windowTitle());
    const auto addPage = [tabs](const QString& name, const QString& caption, QWidget* page, bool visible) {
        const int index = tabs->indexOf(addTab(tabs, name, caption, page));
        tabs->setTabVisible(index, visible);
        // Hidden tabs keep their index, so the current tab can be a hidden one. Without rider
        // rights the first five are hidden, and the selection moves on as pages are added, at the
        // latest to 배차제한, which everyone sees.
        if (!tabs->isTabVisible(tabs->currentIndex()))
            tabs->setCurrentIndex(index);
    };
    const bool hasRiders = USER_INFO.DVRY_MNG_YN == u"Y" || USER_INFO.BR_DVRY_YN == u"Y";
    auto* users = new UsersPage;
    addPage("CTS_PEOPLE0", "배송원 관리", m_riders, hasRiders);
    addPage("CTS_PEOPLE2", "배송원 출근표", new AttendancePage, hasRiders);
    addPage("CTS_PEOPLE1", "배송원 실적", new PerformancePage, hasRiders);
    addPage("tbPeopleWkDvryRule", "배송원 차감그룹", new DeductionsPage, hasRiders);
    addPage("cxTabSheet1", "장비관리", new QWidget, false); // Equipment is not managed here.
    addPage("tbUserManager", "사용자", users, CheckAuthGrade(2));
    addPage("cxTabSheet4", "배차제한", new LimitsPage, true);
    fill(this, tabs);

    connect(m_riders, &RidersPage::editorRequested, this, &TFRM_PEOPLE_NEW::proc_Worker_Open);
    connect(users, &UsersPage::newEmployeeRequested, this,
            [this] { proc_Worker_Open(EditMode::Register, PersonKind::Employee); });
}

void TFRM_PEOPLE_NEW::proc_Worker_Open(EditMode mode, const QString& kind)
{
    // A new person gets the store of the riders' page, even when the request came from the users'
    // page. Without a focused rider an edit request does nothing.
    if (mode == EditMode::Register)
        openEditor({.kind = kind, .storeCode = m_riders->storeCode()});
    else if (const auto rider = m_riders->focusedPerson())
        openEditor({.kind = rider->kind, .storeCode = m_riders->storeCode(), .code = rider->code});
}

void TFRM_PEOPLE_NEW::openEditor(const Person& person)
{
    // Created on first use and then kept for later calls.
    if (!FRM_PPL_MNG)
        FRM_PPL_MNG = new TFRM_PPL_MNG(this);
    FRM_PPL_MNG->openFor(person);
}
