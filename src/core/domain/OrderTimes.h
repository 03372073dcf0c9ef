#pragma once

#include <QString>

#include <optional>

// The minute counts that the board and the maps show. Times are server texts; a missing or unreadable one counts as
// now. Unless said otherwise a count wraps at 24 hours.

struct OrderTimes {
    QStringView ordered;
    QStringView requested; // when the delivery was requested
    QStringView dispatched;
    QStringView pickedUp;
    QStringView completed;
};

struct OrderElapsed {
    std::optional<int> inStatus; // minutes in the present status
    std::optional<int> total;    // since the order or its request, as USER_SET.AddTimeViewType says
};

/// Whether departed and completed orders get their minutes in the status too.
enum class LateStatuses { Counted, Blank };

OrderElapsed GetOrderElapsed(QStringView status, const OrderTimes& times, LateStatuses late = LateStatuses::Counted);

/// Each half of GetOrderElapsed alone, for a cell that shows one: each reads only the times that it counts from.
std::optional<int> elapsedInStatus(QStringView status, const OrderTimes& times,
                                   LateStatuses late = LateStatuses::Counted);
std::optional<int> elapsedInAll(const OrderTimes& times);

/// Minutes since a moment, or until it.
struct OrderMinutes {
    std::optional<int> count; // none when the status has no such moment
    bool ahead = false;

    /// Negative while the moment lies ahead.
    std::optional<int> value() const;

    /// "5분", "-5분", or empty.
    QString text() const;
};

enum class MinuteMode {
    Running,     // since time 1; when departed, since time 2; when completed, from time 1 to time 3
    ReadyTime,   // from time 1 plus time 2 minutes
    ArrivalTime, // from the time of day "hhnn" in time 2, on the day nearest to now
    ArrivalDate, // from time 2; does not wrap
};

OrderMinutes GetOrderTimeMin(QStringView status, QStringView time1, QStringView time2, QStringView time3,
                             MinuteMode mode);
