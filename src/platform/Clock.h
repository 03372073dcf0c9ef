#pragma once

#include <QDateTime>
#include <QObject>

#include <chrono>

namespace platform {

/// The local time. All code reads the time here, so that a test can replace it with a ManualClock.
QDateTime now();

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

private:
    friend class Timer;
    friend QDateTime now();
    friend void sleepFor(std::chrono::milliseconds);

    QDateTime m_origin;
    std::chrono::milliseconds m_elapsed{};
    QList<Timer*> m_timers;
};

} // namespace platform
