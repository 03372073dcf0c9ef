#pragma once

#include "core/request/Request.h"
#include "core/request/RowLayout.h"

#include <optional>

// The request of the riders to whom an order can be given, and the fields of its rows.

namespace intake {

struct RiderQuery {
    QString orderNo;
    std::optional<QString> storeCode; ///< Only the delivery window sends it.
};

/// Its riders come in OUT_ROW2.
Request ridersRequest(const RiderQuery& query);

enum class RiderField { Code, StaffNumber, Name, OrdersInHand, Phone, StoreName, Metres, Latitude, Longitude, Count };
const RowLayout& riderLayout();

} // namespace intake
