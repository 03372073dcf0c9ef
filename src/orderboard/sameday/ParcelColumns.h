/*
 * Offers the columns that a ParcelGrid shows for each list.
 */
#pragma once

#include "core/request/RowGrid.h"

namespace board {

RowGrid::Columns branchLineColumns();
RowGrid::Columns hubColumns();

} // namespace board
