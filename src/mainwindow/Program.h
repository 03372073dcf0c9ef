#pragma once

#include "mainwindow/services/ConnectionWatch.h"
#include "mainwindow/services/Housekeeping.h"
#include "session/Events.h"

#include <QObject>

#include <functional>
#include <memory>

class TFRM_MAIN;
class TfrmLogin;

namespace shell {

class Wiring;

/// The program's life: update check, login, start-up load, re-synchronisations and the end. What the subsystems do at
/// each step is connected to these signals in Wiring.cpp.
class Program : public QObject {
    Q_OBJECT

public:
    explicit Program(const QString& programFile);
    ~Program() override;

    /// Hands over to the updater when an update is due; otherwise prepares the folders and shows the login dialog.
    void start();

    void proc_ReInitialization(session::SyncScope scope);

    /// Stops all work at once. Any handler may be running further down the stack, so nothing is destroyed before
    /// tearDown(), which shows the message.
    void proc_ShutDown(const QString& message = {});

    /// Once the event loop has ended: frees the windows, and ends the companion program and the other instances.
    void tearDown();

    ConnectionWatch& connection() { return m_connection; }
    Housekeeping& housekeeping() { return m_housekeeping; }

    /// Null before the login.
    TFRM_MAIN* window() const { return FRM_MAIN.get(); }
    TfrmLogin* loginDialog() const { return m_login.get(); }

    /// Asked before a full re-synchronisation. Whoever refuses tells the user why.
    std::function<bool()> maySynchronise = [] { return true; };

signals:
    // The steps of the start-up, in order.
    void referenceLoaded();
    void noticesDue();
    void savedMessagesDue();
    /// The last step: polls and calls may begin.
    void started();

    void syncStarted();
    void syncFinished();

    /// Timers must stop and devices close.
    void stopped();

private:
    void FormCreate();
    bool handOverToUpdater();
    void func_Login();
    void Proc_Initialization();
    void loadSession();
    void finishStartUp();

    const QString m_programFile;
    ConnectionWatch m_connection;
    Housekeeping m_housekeeping;
    std::unique_ptr<TfrmLogin> m_login;
    std::unique_ptr<TFRM_MAIN> FRM_MAIN;
    std::unique_ptr<Wiring> m_wiring;
    bool m_stopped = false;
    QString m_farewell;
};

} // namespace shell
