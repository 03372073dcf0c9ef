#pragma once

#include "orderboard/sync/OrderChange.h"

class QObject;

namespace board {
class BoardFeed;
}

namespace dispatchmap {

/// What a control map does when the board's polls bring news. Each window keeps its own differences.
class ControlMap {
public:
    virtual ~ControlMap() = default;

    /// The riders that the polls reported.
    virtual void proc_WorkReadInfo() = 0;
    /// The orders that changed.
    virtual void proc_OrderChangeMultiInfo() = 0;
    /// The selected rider and the counts.
    virtual void proc_WorkChangeInfo() = 0;
    /// The riders' pins.
    virtual void proc_SetWorkPosotionChange() = 0;

    /// One order that a load wrote or took away, before the calls above.
    virtual void applyOrderChange(const board::OrderChange& change) = 0;

    /// The board dropped all its orders and took the day's anew: an order that it no longer holds is gone.
    virtual void forgetVanishedOrders() = 0;

    /// The branches ticked on the board changed.
    virtual void branchesChanged() = 0;

    /// The minutes that requests have waited are to be shown anew.
    virtual void waitingTimesDue() {}

    /// Whether the refresh after a load of the orders is for this window.
    virtual bool refreshesAfterOrders() const { return true; }
};

/// Makes the window follow the feed for as long as the context lives.
void followBoard(board::BoardFeed& feed, QObject* context, ControlMap& map);

} // namespace dispatchmap
