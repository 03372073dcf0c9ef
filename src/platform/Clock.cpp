#include "platform/Clock.h"

#include <algorithm>
#include <thread>

using namespace std::chrono_literals;

namespace platform {
namespace {

ManualClock* manualClock = nullptr;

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

QDateTime now()
{
    return manualClock ? manualClock->m_origin.addMSecs(manualClock->m_elapsed.count()) : systemTime();
}

void sleepFor(std::chrono::milliseconds duration)
{
    if (manualClock)
        manualClock->m_elapsed += duration;
    else
        std::this_thread::sleep_for(duration);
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
