#pragma once

#include "orderboard/order/Order.h"
#include "widgets/grid/GridColumn.h"

namespace board {

/// The look of an order's row: its status colour, unless something about it needs the operator's eye.
CellStyle rowStyleOf(const Order& order);

} // namespace board
