#pragma once

#include "standin/agency/Order.h"
#include "standin/frame/Reply.h"

namespace standin {

/// The 74 fields with which every order-detail reply begins.
Row orderDetailRow(Agency& agency, const Order& order);

} // namespace standin
