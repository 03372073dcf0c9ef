#pragma once

#include "orderboard/grid/OrderColumns.h"

namespace board {

/// The live grid's columns, with times in place of the figures that age.
OrderColumns pastColumns();

} // namespace board
