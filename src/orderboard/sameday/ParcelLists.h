#pragma once

#include "core/request/Request.h"
#include "core/request/Row.h"
#include "core/request/RowLayout.h"
#include "orderboard/order/OrderOpening.h"

#include <array>
#include <optional>

// The rules of the two lists of same-day parcels.

namespace board {

namespace ParcelStatus {
inline const QString CollectionRequested = "6101";
inline const QString CollectionDeparted = "6203";
inline const QString TrunkDeparted = "7203";
} // namespace ParcelStatus

/// The statuses that share a filter button and a counter.
struct ParcelGroup {
    QString name; ///< Ends the names of its button and its counter.
    QString caption;
    QStringList statuses;
};

/// Eight of the branch line, then four of the collection and four of the trunk leg.
const QList<ParcelGroup>& parcelGroups();

/// From 1 to 16; 0 for a status of no group.
int ProcSameDayGroup(QStringView status);

/// The total, then by group.
using ParcelCounts = std::array<int, 17>;

/// What both lists' rows begin with.
enum class ParcelField { Number };

/// What differs between the two lists.
struct ParcelList {
    /// Its fields, and the free texts among them that may hold the separator.
    RowLayout layout;
    int statusField;
    int stampField;

    /// Nothing when the user takes no part in the list.
    std::optional<Request> (*request)(const QString& syncKey);
    QString (*keyOf)(const Row& row);
    /// Only the parcels of the user's area are counted; with limitedToArea, only those are shown.
    bool (*isInArea)(const Row& row);
    bool (*limitedToArea)();
    std::optional<OrderOpening> (*openingOf)(const Row& row);
};

extern const ParcelList BranchLineList;
extern const ParcelList HubList;

} // namespace board
