#pragma once

#include "core/request/Row.h"

namespace board {

/// Writes a row of the cash poll into the records of its holder, and into USER_INFO when it is the user's own.
/// A row that is too short throws and changes nothing.
void applyCashRow(const Row& row);

} // namespace board
