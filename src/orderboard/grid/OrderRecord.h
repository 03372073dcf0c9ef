#pragma once

#include "orderboard/order/Order.h"
#include "orderboard/order/OrderFilter.h"

#include <optional>

namespace board {

/// A row of an order grid.
struct OrderRecord {
    Order order;
    bool ticked = false;
    std::optional<int> lastMinutes; ///< Shown in a status that has no elapsed minutes of its own.
    /// Of the order, filled by the first search that reads the record, and emptied whenever the order is replaced.
    /// A search over all records then reads an order only where it may match, so that it costs little more for many
    /// records than for a few; the orders lie scattered in memory, the records side by side.
    mutable SearchedCharacters searched;
};

} // namespace board
