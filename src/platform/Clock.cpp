#include "platform/Clock.h"

#include "platform/System.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

using namespace std::chrono_literals;

namespace platform {
namespace {

ManualClock* manualClock = nullptr;
SystemClockRecorder* systemClockRecorder = nullptr;
std::atomic<qint64> offsetMilliseconds = 0;

/// Making a local time looks at the time zone's file, and a grid asks for the time in every cell that shows minutes.
QDateTime systemTime()
{
    thread_local qint64 lastReading = 0;
    thread_local QDateTime lastTime;
    if (const qint64 reading = QDateTime::currentMSecsSinceEpoch(); reading != lastReading) {
        lastReading = reading;
        lastTime = QDateTime::fromMSecsSinceEpoch(reading);
    }
    return lastTime;
}

} // namespace

QDateTime systemNow()
{
    return manualClock ? manualClock->m_origin.addMSecs(manualClock->m_elapsed.count()) : systemTime();
}

QDateTime now()
{
    const qint64 offset = offsetMilliseconds;
    return offset == 0 ? systemNow() : systemNow().addMSecs(offset);
}

void setServerOffset(std::chrono::milliseconds offset)
{
    offsetMilliseconds = offset.count();
}

std::chrono::milliseconds serverOffset()
{
    return std::chrono::milliseconds(offsetMilliseconds);
}

bool setSystemClock(const QDateTime& time)
{
    if (!systemClockRecorder)
        return writeSystemClock(time);
    systemClockRecorder->m_settings.append(time);
    return systemClockRecorder->m_accepted;
}

SystemClockRecorder::SystemClockRecorder()
{
    systemClockRecorder = this;
}

SystemClockRecorder::~SystemClockRecorder()
{
    systemClockRecorder = nullptr;
}

QList<QDateTime> SystemClockRecorder::takeSettings()
{
    return std::exchange(m_settings, {});
}

void sleepFor(std::chrono::milliseconds duration)
{
    if (!manualClock) {
        std::this_thread::sleep_for(duration);
        return;
    }
    manualClock->m_elapsed += duration;
    if (manualClock->m_sleepWatcher)
        manualClock->m_sleepWatcher(duration);
}

Timer::Timer(std::chrono::milliseconds interval, Mode mode, QObject* parent)
    : QObject(parent)
    , m_interval(interval)
    , m_mode(mode)
{
}

Timer::~Timer()
{
    stop();
}

void Timer::start()
{
    stop();
    m_active = true;
    if (manualClock) {
        m_due = manualClock->m_elapsed + std::max(m_interval, 1ms);
        manualClock->m_timers.append(this);
    } else {
        m_systemTimerId = startTimer(m_interval, Qt::PreciseTimer);
    }
}

void Timer::stop()
{
    m_active = false;
    if (m_systemTimerId != 0)
        killTimer(std::exchange(m_systemTimerId, 0));
    if (manualClock)
        manualClock->m_timers.removeOne(this);
}

void Timer::setInterval(std::chrono::milliseconds interval)
{
    m_interval = interval;
    if (m_active)
        start();
}

void Timer::timerEvent(QTimerEvent*)
{
    fire();
}

void Timer::fire()
{
    if (m_mode == Mode::SingleShot)
        stop();
    else if (manualClock)
        start();
    emit timeout();
}

ManualClock::ManualClock(const QDateTime& start)
    : m_origin(start)
{
    manualClock = this;
}

ManualClock::~ManualClock()
{
    manualClock = nullptr;
}

void ManualClock::advance(std::chrono::milliseconds duration)
{
    const auto target = m_elapsed + duration;
    for (;;) {
        const auto next = std::ranges::min_element(m_timers, {}, &Timer::m_due);
        if (next == m_timers.end() || (*next)->m_due > target)
            break;
        m_elapsed = std::max(m_elapsed, (*next)->m_due);
        (*next)->fire();
    }
    m_elapsed = std::max(m_elapsed, target);
}

void ManualClock::set(const QDateTime& time)
{
    m_origin = time.addMSecs(-m_elapsed.count());
}

} // namespace platform
