/*
 * Maps stored times onto the steps of the drop-down lists and words each step for the operator,
 * with zero and unlimited worded apart.
 */
#include "intake/order/TimeChoices.h"

#include "core/text/Language.h"

#include <QStringList>

#include <algorithm>

namespace intake {
namespace {

const QString AtOnce = "즉시";

QString hoursAndMinutes(int minutes)
{
    QStringList parts;
    if (minutes >= 60)
        parts << QString("%1시간").arg(minutes / 60);
    if (minutes % 60 > 0)
        parts << QString("%1분").arg(minutes % 60);
    return parts.join(' ');
}

} // namespace

// The steps must not be empty. The search is linear because LockSteps ends in -1 and so is not
// sorted: 45 gives 50, while 700 and -1 both fall through to the last step, UnlimitedLock.
int stepFor(std::span<const int> steps, int value)
{
    const auto step = std::ranges::find_if(steps, [value](int candidate) { return candidate >= value; });
    return value < 0 || step == steps.end() ? steps.back() : *step;
}

QString cookingText(int minutes, int groupDelay)
{
    const QString own = minutes == 0 ? AtOnce : QString("%1분").arg(minutes);
    return groupDelay > 0 ? own + QString("+%1분").arg(groupDelay) : own;
}

QString takeoutText(int minutes)
{
    return minutes == 0 ? AtOnce : hoursAndMinutes(minutes) + " 후";
}

QString kitchenText(int minutes)
{
    return minutes == 0 ? "도착시" : hoursAndMinutes(minutes) + " 전";
}

QString lockText(int seconds)
{
    // Negative seconds mean unlimited, so they are caught before the division.
    if (seconds <= 0)
        return seconds == 0 ? AtOnce : LAN_UNLIMITED;
    return seconds < 60 ? QString("%1초").arg(seconds) : QString("%1분").arg(seconds / 60);
}

} // namespace intake
