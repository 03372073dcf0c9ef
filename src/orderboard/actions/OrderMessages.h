#pragma once

#include "core/records/Message.h"
#include "orderboard/order/Order.h"

namespace board {

enum class PreparedMessage { ToStore, ToRiderStore, ToRider, CallOffice, CallStore };

/// A message about the order, ready to be sent.
TMSG_LIST preparedMessage(const Order& order, PreparedMessage kind, const QString& text);

enum class Recipient { Store, RiderBranch, RiderStore, Rider };

/// What the compose window starts from; the operator writes the title and the body.
struct MessageDraft {
    TMSG_LIST gMsg;
    QString gsOrdNo; ///< The order's serial, as messages quote it.
    QString FPOP_GRP_NAME;
};

MessageDraft messageDraft(const Order& order, Recipient recipient);

} // namespace board
