#pragma once

#include "core/request/Request.h"

// The requests by which an operator changes an order.

namespace board {

struct StatusChange {
    QString orderNumber;
    QString from;
    QString to;
    QString cancelReason; ///< Sent only with a cancel.
};

Request statusRequest(const StatusChange& change);
Request sameDayStatusRequest(const StatusChange& change);

/// Answers a new order: it stays received or becomes a request, and arrives in so many minutes.
Request confirmationRequest(const StatusChange& change, int arrivalMinutes);

Request settlementCancelRequest(const QString& orderNumber);
Request registerAgainRequest(const QString& orderNumber);

/// A parcel was unloaded at the end of a collection or trunk leg.
Request parcelArrivalRequest(const QString& orderNumber);

enum class DispatchMode { First = 1, ChangeOfRider };

Request dispatchRequest(const QString& orderNumber, const QString& riderCode, DispatchMode mode);

} // namespace board
