#pragma once

#include "core/text/Times.h"
#include "orderboard/alarm/AlarmOrder.h"

namespace board {

/// What the alarm does in one second.
struct CountdownTick {
    bool expired = false;
    bool rings = false;
    QString timeLeft; ///< Empty for an order that is never cancelled by itself.
};

CountdownTick countdownTick(const AlarmHeader& order, LocalTime shownAt, LocalTime now);

} // namespace board
