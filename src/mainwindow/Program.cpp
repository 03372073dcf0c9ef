#include "mainwindow/Program.h"

#include "core/uTcpClient.h"
#include "core/ufunc.h"
#include "core/ugnl.h"
#include "mainwindow/MainU.h"
#include "mainwindow/Wiring.h"
#include "mainwindow/login/LoginU.h"
#include "mainwindow/services/ProgramFolder.h"
#include "mainwindow/services/RemoteSupport.h"
#include "mainwindow/services/UpdateCheck.h"
#include "mainwindow/storestatus/StoreStatusPanel.h"
#include "mainwindow/window/StatusBar.h"
#include "session/Login.h"
#include "session/Progress.h"
#include "session/Reference.h"
#include "session/Settings.h"
#include "session/WebAddresses.h"
#include "updater/Placement.h"
#include "updater/UpdatePass.h"

#include <QApplication>
#include <QFileInfo>

namespace shell {
namespace {

const QString RiderViewProgram = "FENDRAL.exe";

/// Runs a load with the window disabled. Returns the text of its error, which is shown once the window works again.
std::optional<QString> loadBehind(QWidget& window, const std::function<void()>& load)
{
    std::optional<QString> failure;
    window.setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    tryOrReport(load, [&](const QString& error) { failure = error; });
    QApplication::restoreOverrideCursor();
    window.setEnabled(true);
    return failure;
}

} // namespace

Program::Program(const QString& programFile)
    : m_programFile(programFile)
{
    USER_INFO.GUBUN = USER_INFO.GUBUN_MODE = RunMode::Production;
    GS_BUILD_VER = GetFileDateText(programFile);
    SetLanguage();
    setProgramFolder(QFileInfo(programFile).path());
    connect(&requestEvents(), &RequestEvents::sessionEnded, this, [this] { proc_ShutDown(); });
}

Program::~Program() = default;

void Program::start()
{
    // Taken out of the environment, so that it counts for this start only and no program started later inherits it.
    const updater::UpdatePass lastRun = updater::UpdatePass::take();
    if (!lastRun.excusesAll() && func_CheckUpdate(lastRun) && handOverToUpdater())
        return;
    // The dialog is laid out while the settings file is read on a thread of its own; it shows them once they are in.
    session::resetSession();
    m_login = std::make_unique<TfrmLogin>();
    showErrorAs("frmMain[FormCreate]:", [this] { FormCreate(); });
    if (lastRun.excusesAll())
        WriteLog("The updater could not read the list of the program's files, so this start checks for no update");
    else if (!lastRun.isEmpty())
        WriteLog("The updater could not bring these files up to date: " + lastRun.names().join(", "));
    func_Login();
}

void Program::proc_ReInitialization(session::SyncScope scope)
{
    if (!GB_INIT_DONE || (scope == session::SyncScope::Everything && !maySynchronise()))
        return;
    GB_INIT_DONE = false;
    m_housekeeping.stop();
    emit syncStarted();

    const auto failure = loadBehind(*FRM_MAIN, [&] {
        const session::ProgressScope progress(LAN_SYNC, 9);
        session::reloadReferenceData(scope);
        FRM_MAIN->storeStatus().reload();
        FRM_MAIN->showBoard();
    });
    if (m_stopped)
        return;

    GB_INIT_DONE = true;
    m_housekeeping.start();
    emit syncFinished();
    if (failure)
        ShowMsgBox("frmMain[reInitialization]:" + *failure);
}

void Program::proc_ShutDown(const QString& message)
{
    if (std::exchange(m_stopped, true))
        return;
    m_farewell = message;
    GB_INIT_DONE = false;
    m_connection.close();
    m_housekeeping.stop();
    session::CloseProgressForm();
    emit stopped();
}

void Program::tearDown()
{
    const bool hadSession = FRM_MAIN != nullptr;
    m_login.reset();
    const auto closeWindows = [this] {
        FRM_MAIN->hide();
        FRM_MAIN->pages().proc_SubFormClose();
        m_wiring.reset();
        FRM_MAIN.reset();
        KillTask(RiderViewProgram);
    };
    if (hadSession)
        tryOrReport(closeWindows, [](const QString&) { WriteLog("TFRM_MAIN Except"); });
    if (!m_farewell.isEmpty()) {
        ShowMsgBox(m_farewell, MsgKind::Error);
        WriteLog("Proc Close KillProcess Message:" + m_farewell + "\r\n");
    }
    if (hadSession) {
        WriteLog("Proc Close KillProcess Before\r\n");
        KillTask(m_programFile);
    }
}

void Program::FormCreate()
{
    proc_CheckFolders();
    WriteLog("---------- START PROGRAM " + GS_PROGRAM_ID + " ----------");
    WriteLog("Program Main FormCreate");
    WriteLog("Program Version Info : " + GS_VERSION);
    if (!DEPLOYMENT.refusal.isEmpty())
        WriteLog(DEPLOYMENT.refusal);
    if (!DEPLOYMENT.missingKeys.isEmpty())
        WriteLog("deployment.ini lacks " + DEPLOYMENT.missingKeys.join(", "));
    DeleteOldLogFile();
    ensureRemoteSupportShortcut();
    session::loadSettings();
}

bool Program::handOverToUpdater()
{
    ShowMsgBox("프로그램 업데이틀 실행합니다.");
    if (updater::putBackRetiredUpdater(GS_EXE_PATH + GS_UPDATER_EXE)) {
        proc_CheckFolders();
        WriteLog("The updater had only its old file, which got its name back: " + GS_EXE_PATH + GS_UPDATER_EXE);
    }
    // The updater starts the program again, perhaps at once, so the other instances must be gone before it runs.
    if (QFileInfo(GS_EXE_PATH + GS_UPDATER_EXE).isExecutable())
        KillTask(m_programFile);
    if (!RunProcess(GS_EXE_PATH + GS_UPDATER_EXE, {}, WaitForExit::No).started) {
        proc_CheckFolders();
        WriteLog("The updater could not be started: " + GS_EXE_PATH + GS_UPDATER_EXE);
        return false;
    }
    proc_ShutDown();
    return true;
}

void Program::func_Login()
{
    m_login->showSavedChoices();
    connectGuarded(m_login.get(), &TfrmLogin::loginAccepted, &m_connection, "proc_OpenServerConnection",
                   &ConnectionWatch::proc_OpenServerConnection);
    connect(m_login.get(), &QDialog::rejected, this, [this] { proc_ShutDown(); });
    connect(m_login.get(), &QDialog::accepted, this, &Program::Proc_Initialization, Qt::QueuedConnection);
    m_login->show();
}

void Program::Proc_Initialization()
{
    if (m_stopped)
        return;
    const auto createWindows = [this] {
        session::loadSavedBranchFilter();
        FRM_MAIN = std::make_unique<TFRM_MAIN>();
        m_wiring = std::make_unique<Wiring>(*this, *FRM_MAIN);
        FRM_MAIN->applyRights();
        FRM_MAIN->statusBar().showExtension();
        FRM_MAIN->showMaximized();
    };
    const auto giveUp = [this](const QString& error) {
        WriteLogFile("frmMain[Proc_Initialization]:" + error, GS_LOG_FILE);
        proc_ShutDown("frmMain[Proc_Initialization]:" + error);
    };
    if (!tryOrReport(createWindows, giveUp))
        return;

    session::ShowProgressForm();
    const auto failure = loadBehind(*FRM_MAIN, [this] { loadSession(); });
    finishStartUp();
    if (failure && !m_stopped)
        ShowMsgBox("frmMain[tmr_InitializationTimer]:" + *failure);
}

void Program::loadSession()
{
    session::loadReferenceData();
    if (m_stopped)
        return;
    emit referenceLoaded();
    session::proc_InitDataReceiveAfter();
    session::proc_Load_Config();
    session::proc_InitDataReceiveAfter();

    FRM_MAIN->statusBar().proc_Set_Stat();
    FRM_MAIN->storeStatus().reload();
    FRM_MAIN->proc_Load_Main(TFRM_MAIN::HomeLoad::Load);
}

void Program::finishStartUp()
{
    for (const auto step : {&Program::noticesDue, &Program::savedMessagesDue}) {
        if (!m_stopped)
            emit(this->*step)();
        session::proc_InitDataReceiveAfter();
    }
    session::CloseProgressForm();
    if (m_stopped)
        return;

    GB_MSG_READY = true;
    GB_INIT_DONE = true;
    m_housekeeping.start();
    emit started();
}

} // namespace shell
