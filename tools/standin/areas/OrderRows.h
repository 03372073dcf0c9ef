#pragma once

#include "standin/agency/Agency.h"
#include "standin/frame/Reply.h"

namespace standin {

/// When the confirmed orders were promised to arrive.
struct PromisedArrivals {
    QHash<QString, QDateTime> byOrder;
};

/// An order as the board and the past orders receive it: 100 fields.
Row orderRow(Agency& agency, const Order& order);

} // namespace standin
