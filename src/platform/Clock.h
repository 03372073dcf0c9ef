#pragma once

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>

namespace platform {

/// The present as the program knows it: the local time of the computer's clock, moved by the server's offset once a
/// login has told it (followServerTime). All code reads the time here, so that a test can replace it with a
/// ManualClock.
QDateTime now();

/// The computer's own clock, without the server's offset.
QDateTime systemNow();

/// From now on, now() runs `offset` ahead of the computer's clock (behind it when negative); zero follows the clock.
void setServerOffset(std::chrono::milliseconds offset);
std::chrono::milliseconds serverOffset();

/// Sets the system's clock; false when the system refuses, as it does for an ordinary user. Under a
/// SystemClockRecorder the time is only recorded.
bool setSystemClock(const QDateTime& time);

/// While it lives, setSystemClock() leaves the system's clock alone and records each time it is given. For tests.
class SystemClockRecorder {
public:
    SystemClockRecorder();
    ~SystemClockRecorder();
    Q_DISABLE_COPY_MOVE(SystemClockRecorder)

    /// What each setSystemClock() call answers from now on; true at first.
    void setAccepted(bool accepted) { m_accepted = accepted; }

    /// The times asked for since the last call, in order.
    QList<QDateTime> takeSettings();

private:
    friend bool setSystemClock(const QDateTime&);

    bool m_accepted = true;
    QList<QDateTime> m_settings;
};

/// Blocks the thread without handling events. Under a ManualClock the time moves on instead.
void sleepFor(std::chrono::milliseconds duration);

/// The program's one kind of timer: it follows the event loop, or the ManualClock while one exists.
class Timer : public QObject {
    Q_OBJECT

public:
    enum class Mode { Repeating, SingleShot };

    explicit Timer(std::chrono::milliseconds interval, Mode mode = Mode::Repeating, QObject* parent = nullptr);
    ~Timer() override;

    /// Starts the timer, or starts its interval anew.
    void start();
    void stop();
    bool isActive() const { return m_active; }

    std::chrono::milliseconds interval() const { return m_interval; }
    void setInterval(std::chrono::milliseconds interval);

signals:
    void timeout();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    friend class ManualClock;
    void fire();

    std::chrono::milliseconds m_interval;
    Mode m_mode;
    bool m_active = false;
    int m_systemTimerId = 0;
    std::chrono::milliseconds m_due{};
};

/// While it lives, time stands still for now() and for every Timer started, until it is advanced.
class ManualClock {
public:
    explicit ManualClock(const QDateTime& start);
    ~ManualClock();
    Q_DISABLE_COPY_MOVE(ManualClock)

    /// Moves the time on, firing each timer that falls due on the way, in order.
    void advance(std::chrono::milliseconds duration);

    /// Changes the time of day without firing a timer.
    void set(const QDateTime& time);

    /// Is called, with the duration, whenever sleepFor() moves the time on. For a test that must change the world
    /// while the program waits between attempts.
    void onSleep(std::function<void(std::chrono::milliseconds)> watcher) { m_sleepWatcher = std::move(watcher); }

private:
    friend class Timer;
    friend QDateTime systemNow();
    friend void sleepFor(std::chrono::milliseconds);

    QDateTime m_origin;
    std::chrono::milliseconds m_elapsed{};
    QList<Timer*> m_timers;
    std::function<void(std::chrono::milliseconds)> m_sleepWatcher;
};

} // namespace platform
