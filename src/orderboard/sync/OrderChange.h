#pragma once

#include "orderboard/order/Order.h"

#include <optional>
#include <vector>

namespace board {

/// Where the board lists an order. Hidden is another group's order that the user may not see, or not yet.
enum class Place { Hidden, Live, Completed };

/// An order that was written into a grid, or taken off the board.
struct OrderChange {
    Order order;
    Place place = Place::Hidden;

    std::optional<Order> before; ///< As the board listed it until now.
    Place placeBefore = Place::Hidden;

    /// For a request: its status in the live grid when its row came, which may be some polls ago. Else empty.
    QString statusBeforeRequest;
};

/// All that one load did to the board.
struct OrderChanges {
    bool cleared = false;  ///< Every order was dropped first.
    bool brokeOff = false; ///< The reply ended before its last packet: what came before it was applied.
    std::vector<OrderChange> list;
};

} // namespace board
