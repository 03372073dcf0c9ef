#pragma once

#include "orderboard/sync/OrderChange.h"

#include <QString>

#include <set>
#include <vector>

namespace board {

/// A receipt that is to be printed without the operator asking.
struct PrintJob {
    int printer = 0; ///< An index of PRINT_SET.
    QString orderNumber;
    QString address;
    QString customerOrders; ///< How many orders the customer has completed.
    QString storeName;

    bool operator==(const PrintJob&) const = default;
};

/// What has a sound, in the order in which they are played.
enum class OrderEvent { Accepted, Dispatched, Departed, Completed };

/// How a load makes its changes known.
struct Announcements {
    std::vector<PrintJob> receipts;
    std::set<OrderEvent> events;
};

Announcements announcementsFor(const OrderChanges& changes);

} // namespace board
