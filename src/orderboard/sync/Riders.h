#pragma once

#include "core/request/Row.h"
#include "orderboard/sync/ChangeLists.h"

namespace board {

/// The riders of the ticked branches by what they are doing, and their orders.
struct RiderCounts {
    int out = 0;
    int rest = 0;
    int working = 0;
    int waiting = 0;
    int dispatched = 0;
    int departed = 0;
    int completed = 0;

    int riders() const { return out + rest + working + waiting; }
    bool operator==(const RiderCounts&) const = default;
};

RiderCounts proc_Chk_WkCnt();

/// The values of TMyWorker::WkMapMark.
namespace MapMark {
inline const QString NotPlaced = "N";
inline const QString Shown = "S";
inline const QString Hidden = "H";
} // namespace MapMark

/// Writes a row of the rider poll into MY_WORKER. A row that is too short throws and changes nothing.
void applyRiderRow(const Row& row, ChangeLists& changeLists);

} // namespace board
