#pragma once

#include "orderboard/order/Order.h"

#include <optional>

namespace board {

/// A row of an order grid.
struct OrderRecord {
    Order order;
    bool ticked = false;
    std::optional<int> lastMinutes; ///< Shown in a status that has no elapsed minutes of its own.
};

} // namespace board
