#pragma once

#include "orderboard/order/Order.h"
#include "widgets/grid/GridColumn.h"

namespace board {

/// The look of an order's row: its status colour, unless something about it needs the operator's eye.
CellStyle rowStyleOf(const Order& order);

/// The same without the marks that matter only while an order is being worked on.
CellStyle statusStyleOf(const Order& order);

} // namespace board
