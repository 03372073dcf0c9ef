#pragma once

#include "core/request/Request.h"
#include "core/request/RowLayout.h"

// The request of an order's history, and the fields of its rows.

namespace intake {

/// Whose history is asked for.
struct HistoryQuery {
    QString orderNo;
    QString source; ///< "1" for an order of today's board, "2" for a past one.
    QString orderType;
};

/// The events of an order; a same-day parcel's come from a request of their own.
Request historyRequest(const HistoryQuery& query);

enum class EventField { Time, Status, UserId, UserKind, Description, Phone, OtherUserId, Count };
const RowLayout& eventLayout();

} // namespace intake
