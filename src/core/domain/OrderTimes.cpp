/*
 * Turns the server's time texts into minute counts that suit an order's status. Each public
 * function that measures makes one Stopwatch, so its counts share a single reading of the clock,
 * then sorts the status into a Stage that decides which times are subtracted. The elapsed
 * functions go through stageOfAny, which treats a status that is no number as received, while
 * GetOrderTimeMin uses stageOf and gives no count for it.
 */
#include "core/domain/OrderTimes.h"

#include "core/Codes.h"
#include "core/records/User.h"
#include "core/text/Strings.h"
#include "core/text/Times.h"

using namespace std::chrono;

namespace {

// The order matters: GetOrderTimeMin takes everything up to Dispatched as before pickup, so a new
// stage must be placed with that in mind.
enum class Stage { Received, Requested, Dispatched, Departed, Completed, Other };

Stage stageOf(QStringView status)
{
    if (OrderStatus::isRequested(status))
        return Stage::Requested;
    if (status == OrderStatus::Dispatched)
        return Stage::Dispatched;
    if (status == OrderStatus::Departed)
        return Stage::Departed;
    if (status == OrderStatus::Completed)
        return Stage::Completed;
    return status == OrderStatus::Received || OrderStatus::isWaiting(status) ? Stage::Received : Stage::Other;
}

int wholeMinutes(milliseconds duration)
{
    // The sign goes before rounding, so 90 seconds either way count as 1 minute; flooring -90
    // seconds directly would give -2.
    return static_cast<int>(floor<minutes>(abs(duration)).count());
}

int wrappedMinutes(milliseconds duration)
{
    // Whole days drop out: 25 hours become 60 minutes.
    return wholeMinutes(duration % days(1));
}

/// Measures server times against one reading of the clock.
struct Stopwatch {
    LocalTime now = localNow();

    LocalTime read(QStringView time) const { return parseServerTime(time).value_or(now); }
    int between(QStringView from, QStringView to) const { return wrappedMinutes(read(to) - read(from)); }
    int since(QStringView time) const { return wrappedMinutes(now - read(time)); }

    // A missing time reads as now, which is not past, so it gives no count, where since() would
    // give 0.
    std::optional<int> sinceIfPast(QStringView time) const
    {
        const LocalTime moment = read(time);
        return now > moment ? std::optional(wrappedMinutes(now - moment)) : std::nullopt;
    }

    // A moment equal to now counts as ahead.
    OrderMinutes unwrappedFrom(LocalTime moment) const { return {wholeMinutes(now - moment), moment >= now}; }

    LocalTime nearest(QStringView hhnn) const
    {
        // Only the last four characters are read, as hours and minutes: "1230" gives 12 and 30.
        const int digits = toInt(hhnn.right(4), -1);
        if (digits < 0)
            return now;
        const LocalTime today = floor<days>(now) + hours(digits / 100) + minutes(digits % 100);
        // Shifts by whole days to the nearest occurrence. At 23:50, "0010" first means 00:10
        // today, 23 hours 40 minutes back; that rounds to one day, so the result is 00:10
        // tomorrow, 20 minutes ahead.
        return today - round<days>(today - now);
    }
};

std::optional<int> minutesInStatus(const Stopwatch& watch, Stage stage, const OrderTimes& times, LateStatuses late)
{
    const bool counted = late == LateStatuses::Counted;
    if (stage == Stage::Received)
        return watch.sinceIfPast(times.ordered);
    if (stage == Stage::Requested)
        return watch.sinceIfPast(times.requested);
    if (stage == Stage::Dispatched)
        return watch.sinceIfPast(times.dispatched);
    // With LateStatuses::Blank, this stage and the next fall through to no count.
    if (stage == Stage::Departed && counted)
        return watch.since(times.pickedUp);
    if (stage == Stage::Completed && counted)
        return watch.between(times.ordered, times.completed);
    return std::nullopt;
}

std::optional<int> totalMinutes(const Stopwatch& watch, const OrderTimes& times)
{
    // Stays empty for any other setting, and then no total is given.
    QStringView start;
    if (USER_SET.AddTimeViewType == TotalTimeStart::Ordered)
        start = times.ordered;
    else if (USER_SET.AddTimeViewType == TotalTimeStart::Requested)
        start = times.requested;

    // An order that is not completed is still running, so its total goes up to now.
    if (times.completed.isEmpty())
        return watch.sinceIfPast(start);
    // A completed order needs its request time even when the total starts at the order time.
    if (start.isEmpty() || times.requested.isEmpty())
        return std::nullopt;
    return watch.between(start, times.completed);
}

OrderMinutes readyMinutes(const Stopwatch& watch, QStringView ordered, minutes cooking)
{
    // Without an order time, the whole cooking time still lies ahead.
    if (ordered.isEmpty())
        return {wrappedMinutes(cooking), true};
    // Ordered at 12:00 with 20 minutes of cooking, the order is due at 12:20; at 12:05 that is 15
    // minutes ahead, shown as "-15분".
    const LocalTime due = watch.read(ordered) + cooking;
    return {wrappedMinutes(watch.now - due), due >= watch.now};
}

/// A status that is no number counts as received. Every status of a stage of its own is a number, so only the others
/// need be read as one.
Stage stageOfAny(QStringView status)
{
    const Stage stage = stageOf(status);
    return stage != Stage::Other || toInt(status, -1) >= 0 ? stage : Stage::Received;
}

} // namespace

OrderElapsed GetOrderElapsed(QStringView status, const OrderTimes& times, LateStatuses late)
{
    const Stopwatch watch;
    return {minutesInStatus(watch, stageOfAny(status), times, late), totalMinutes(watch, times)};
}

std::optional<int> elapsedInStatus(QStringView status, const OrderTimes& times, LateStatuses late)
{
    // Takes its own reading of the clock, so this and elapsedInAll called one after the other may
    // fall on either side of a minute; GetOrderElapsed avoids that.
    return minutesInStatus(Stopwatch(), stageOfAny(status), times, late);
}

std::optional<int> elapsedInAll(const OrderTimes& times)
{
    return totalMinutes(Stopwatch(), times);
}

std::optional<int> OrderMinutes::value() const
{
    // The count itself carries no sign; the direction is held in `ahead` alone.
    return count && ahead ? std::optional(-*count) : count;
}

QString OrderMinutes::text() const
{
    return count ? QString(ahead ? "-%1분" : "%1분").arg(*count) : QString();
}

OrderMinutes GetOrderTimeMin(QStringView status, QStringView time1, QStringView time2, QStringView time3,
                             MinuteMode mode)
{
    const Stopwatch watch;
    const Stage stage = stageOf(status);
    const bool beforePickup = stage <= Stage::Dispatched;
    // An arrival is counted only between dispatch and pickup, and only when time 2 is given.
    const bool arrivalPromised = stage == Stage::Dispatched && !time2.isEmpty();

    if (mode == MinuteMode::Running && beforePickup)
        return {watch.sinceIfPast(time1)};
    if (mode == MinuteMode::Running && stage == Stage::Departed)
        return {watch.since(time2)};
    if (mode == MinuteMode::Running && stage == Stage::Completed)
        return {watch.between(time1, time3)};
    if (mode == MinuteMode::ReadyTime && beforePickup)
        return readyMinutes(watch, time1, minutes(toInt(time2)));
    if (mode == MinuteMode::ArrivalTime && arrivalPromised)
        return watch.unwrappedFrom(watch.nearest(time2));
    if (mode == MinuteMode::ArrivalDate && arrivalPromised)
        return watch.unwrappedFrom(watch.read(time2));
    return {};
}
