#pragma once

#include <QString>

struct TMyWorker;

namespace board {
struct ChangeLists;
}

namespace dispatchmap {

class MapPage;

/// Moves, shows, hides and adds the riders' pins between two loads of the maps, after each rider poll: on the
/// all-riders map for every rider of a ticked branch, and on the selected rider's map for that rider, who it follows.
class RiderPinFollower {
public:
    /// Where the two windows part.
    struct Rules {
        /// A hidden rider comes back on the selected rider's map only with a picture.
        bool selectedNeedsPicture = false;
        /// The info of a new pin on the all-riders map, before its picture is set with the usual info.
        QString (*newPinInfo)(const TMyWorker& rider) = nullptr;
    };

    RiderPinFollower(MapPage& allRiders, MapPage& selectedRider, Rules rules);

    /// Follows the riders that GSL_WK_MARK_CHANGED lists, and empties it.
    void proc_SetWorkPosotionChange(board::ChangeLists& changes, const QString& selectedCode, const QString& infoYn);

private:
    void follow(MapPage& page, bool selected, const TMyWorker& rider, const QString& infoYn) const;

    MapPage& m_allRiders;
    MapPage& m_selectedRider;
    Rules m_rules;
};

} // namespace dispatchmap
