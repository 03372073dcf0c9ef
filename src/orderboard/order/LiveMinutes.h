#pragma once

// The figures of a live order that age with the clock.

#include "core/domain/OrderTimes.h"
#include "orderboard/order/Order.h"

#include <optional>

namespace board {

/// The halves of GetOrderElapsed for the order: the minutes in its present status, and those of it all.
std::optional<int> minutesInStatusOf(const Order& order);
std::optional<int> totalMinutesOf(const Order& order);

/// As USER_SET.COOK_VIEW_TYPE says: the minutes past the end of the cooking time, or that time itself.
std::optional<int> cookingMinutes(const Order& order);

/// "배차후" or "요청후": from when the cooking time counts.
QString cookingStartText(const Order& order);

/// "-3분" while the rider is not yet due at the store; empty unless the order is dispatched.
QString riderDueText(const Order& order);

} // namespace board
