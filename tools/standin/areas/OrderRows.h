#pragma once

#include "standin/agency/Agency.h"
#include "standin/frame/Reply.h"

namespace standin {

/// An order as the board and the past orders receive it: 100 fields.
Row orderRow(Agency& agency, const Order& order);

} // namespace standin
