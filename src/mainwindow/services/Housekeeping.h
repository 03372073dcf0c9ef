#pragma once

#include "platform/Clock.h"

#include <QObject>

namespace shell {

/// The main window's one-second timer. It keeps the transfer program running and gives others their beat.
class Housekeeping : public QObject {
    Q_OBJECT

public:
    Housekeeping();

    void start() { TMR_CHK_PROCESS.start(); }
    void stop() { TMR_CHK_PROCESS.stop(); }

signals:
    /// Every third second: the time to remind of notices that await confirmation.
    void noticeReminderDue();
    void secondPassed();

private:
    void TMR_CHK_PROCESSTimer();

    platform::Timer TMR_CHK_PROCESS{std::chrono::seconds(1)};
    int m_tick = 0;
};

} // namespace shell
