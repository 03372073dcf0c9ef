#pragma once

#include "orderboard/grid/OrderRecord.h"
#include "widgets/grid/GridField.h"

#include <vector>

namespace board {

using OrderColumns = std::vector<GridField<OrderRecord>>;

/// The 109 columns of the live grid. Other grids of orders start from these and change what differs.
OrderColumns liveColumns();
OrderColumns completedColumns();

/// Throws std::out_of_range for an unknown name.
GridField<OrderRecord>& columnNamed(OrderColumns& columns, const QString& name);

} // namespace board
