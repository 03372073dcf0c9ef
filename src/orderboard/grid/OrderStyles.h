#pragma once

#include "orderboard/order/Order.h"
#include "widgets/grid/GridColumn.h"

namespace board {

/// The look of an order's row: its status colour, unless something about it needs the operator's eye.
CellStyle rowStyleOf(const Order& order);

/// Whether the row is marked as an app order that its store has left unanswered. Time alone turns an order to it.
bool isMarkedUnconfirmed(const Order& order);

/// The same without the marks that matter only while an order is being worked on.
CellStyle statusStyleOf(const Order& order);

} // namespace board
