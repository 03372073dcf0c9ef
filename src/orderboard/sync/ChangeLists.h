#pragma once

#include <QString>

#include <map>
#include <set>

namespace board {

/// What the polls changed since a control map last looked. The polls add to the lists, and the map empties them.
struct ChangeLists {
    /// Orders that are new, or whose status, rider, pay method, goods amount or address changed.
    std::set<QString> GSL_ORD_CHANGED;
    /// Riders that were reported.
    std::set<QString> GSL_WK_UPDATED;
    /// Riders whose orders or order counts changed, each with the first order that did it, if an order did.
    std::map<QString, QString> GSL_WK_CNT_CHANGED;
    /// Riders whose marker is to be moved, shown or hidden.
    std::set<QString> GSL_WK_MARK_CHANGED;
};

} // namespace board
