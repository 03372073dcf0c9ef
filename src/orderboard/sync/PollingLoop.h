#pragma once

#include "platform/Clock.h"

#include <QObject>

#include <functional>

namespace board {

class StepLog;

/// What the loop polls. A step that is not set is passed over.
struct PollSteps {
    using Step = std::function<void()>;

    // Every third second, in this order.
    Step riders;
    Step orders;
    Step sameDayLists;
    Step cash;

    Step waitingTimes; ///< Every eleventh second.
    Step groupStates;  ///< Every GI_DVRY_INFO_TICKS seconds, followed by the next.
    Step groupDisplay;
    Step messages; ///< Every GI_MSG_CHK_TICKS seconds.
};

/// The one-second beat on which all of the client's polling hangs. It goes on while the server is away, and then
/// tries to reconnect every fifth second.
class PollingLoop : public QObject {
    Q_OBJECT

public:
    explicit PollingLoop(QObject* parent = nullptr);

    void start();
    void stop();

    /// A held loop does not tick, whoever starts it meanwhile.
    void setHeld(bool held);

    /// Lets the next three-second poll come in three seconds.
    void restartCycle() { m_ticksInCycle = 0; }

    /// Started, and neither held nor in the middle of a tick.
    bool isRunning() const { return TMR_SEARCH.isActive(); }

    PollSteps steps;

signals:
    void ticked();

private:
    void TMR_SEARCHTimer();
    void pollServer();
    void loadLists(StepLog& log);
    void pollGroups(StepLog& log);
    void pollMessages(StepLog& log);
    void tryToReconnect();
    void updateTimer();

    platform::Timer TMR_SEARCH{std::chrono::seconds(1)};
    bool m_started = false;
    bool m_held = false;
    bool m_ticking = false;
    int m_ticksInCycle = 0;
    int GI_READY_TIME_CNT = 0;
};

} // namespace board
