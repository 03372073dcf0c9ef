#pragma once

#include "platform/Clock.h"
#include "updater/UpdateRun.h"
#include "widgets/Controls.h"

#include <QProgressBar>
#include <QWidget>

/// The updater's only window. It shows the run, then starts the main program and closes.
class TfrmUpdater : public QWidget {
public:
    explicit TfrmUpdater(updater::UpdateTimeouts timeouts = {});

    /// The whole update. It blocks, but handles events while a file arrives.
    void FormCreate(const QString& ownFileName);

private:
    void layOut();
    void followRun();
    void showFailures();
    void tmExecuteTimer();

    updater::UpdateRun m_run;
    platform::Timer tmExecute{std::chrono::milliseconds(500), platform::Timer::Mode::SingleShot};
    QLabel* lblStatus = makeLabel("lblStatus", "KWT UPDATE");
    QLabel* lblMsg = makeLabel("lblMsg", "Wait...", Look::Muted);
    QProgressBar* imgSBar = makeNamed<QProgressBar>("imgSBar");
};

namespace updater {

/// Tells the user that another updater is at work.
void showAlreadyRunning();

} // namespace updater
