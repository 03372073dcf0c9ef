/*
 * Decides for one moment whether the alarm rings, what time is left and whether the order has
 * expired, from the order's header and the two times passed in.
 */
#include "orderboard/alarm/Countdown.h"

#include <map>

using namespace std::chrono;

namespace board {
namespace {

struct Deadline {
    seconds afterOrder;
    seconds ringsEvery;
    seconds ringsBelow = seconds::max();
};

/// By order path.
const std::map<QString, Deadline> Deadlines{{"1001", {5min, 10s}}, {"1014", {10min, 30s, 5min}}};
constexpr seconds Reminder = 10s;

QString textOf(seconds left)
{
    const QString rest = QString("%1초").arg((left % 1min).count());
    return left < 1min ? rest : QString("%1분 ").arg(left / 1min) + rest;
}

} // namespace

CountdownTick countdownTick(const AlarmHeader& order, LocalTime shownAt, LocalTime now)
{
    const auto found = Deadlines.find(order.path);
    // Rounded, so a tick at 9.98 s counts as 10 and still rings.
    if (found == Deadlines.end())
        return {.rings = round<seconds>(now - shownAt) % Reminder == 0s};

    const Deadline& deadline = found->second;
    const LocalTime end = parseServerTime(order.orderedAt).value_or(now) + deadline.afterOrder;
    if (now >= end)
        return {.expired = true};
    // For "1014", 6 min 30 s after the order 210 s are left: below 5 min and a multiple of 30, so
    // it rings.
    const seconds left = floor<seconds>(end - now);
    return {.rings = left < deadline.ringsBelow && left % deadline.ringsEvery == 0s, .timeLeft = textOf(left)};
}

} // namespace board
