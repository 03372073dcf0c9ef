#include "mainwindow/Wiring.h"

#include "backoffice/settlement/CALCULATEU.h"
#include "backoffice/statistics/STATISTICSU.h"
#include "core/Guard.h"
#include "mainwindow/MainU.h"
#include "mainwindow/Program.h"
#include "mainwindow/services/RemoteSupport.h"
#include "mainwindow/storestatus/StoreStatusPanel.h"
#include "session/Events.h"
#include "session/Login.h"

namespace shell {

Wiring::Wiring(Program& program, TFRM_MAIN& window)
    : m_program(program)
    , m_window(window)
{
    wireShell();
    wireBackOffice();
}

Wiring::~Wiring() = default;

void Wiring::wireShell()
{
    connect(&m_window, &TFRM_MAIN::closed, this, [this] { m_program.proc_ShutDown(); });
    connect(&m_program, &Program::started, &m_deliveryApps, &DeliveryAppReceiver::listen);
    connect(&session::events(), &session::Events::referenceReloaded, this, [this] { m_groupPoll.startOver(); });
    connect(&session::events(), &session::Events::optionsChanged, &m_window.topBar(), &TopBar::updatePrintButton);
    connectGuarded(&m_program.housekeeping(), &Housekeeping::secondPassed, &m_window.storeStatus(), "cxButton18Click",
                   &StoreStatusPanel::countDown);

    m_window.onTopButton(TopButton::Sync, [this] { m_program.proc_ReInitialization(session::SyncScope::Everything); });
    m_window.onTopButton(TopButton::Remote, startRemoteSupport);
    m_window.onTopButton(TopButton::Admin, [this] {
        session::proc_CheckChangeLoginInfo();
        m_adminPage.open();
    });
}

void Wiring::wireBackOffice()
{
    m_window.addPage(Page::Settlement, [] { return std::make_unique<TFRM_CALCULATE>(); });
    m_window.addPage(Page::Statistics, [] { return std::make_unique<TFRM_STATISTICS>(); });
}

} // namespace shell
