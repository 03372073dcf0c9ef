/*
 * Carries the changed map marks of riders over to both maps without a reload.
 * proc_SetWorkPosotionChange picks the riders from the change list, and follow compares each one's
 * earlier mark with the present one to choose between updating, adding, showing again and hiding
 * the pin. The list is consumed by each run.
 */
#include "dispatchmap/map/RiderPinFollower.h"

#include "core/records/Organisation.h"
#include "core/records/Worker.h"
#include "dispatchmap/common/Riders.h"
#include "dispatchmap/map/MapPage.h"
#include "orderboard/sync/ChangeLists.h"
#include "orderboard/sync/Riders.h"

namespace dispatchmap {

// The pages are held by reference and must outlive the follower. The rules must bring a newPinInfo
// function, because adding a pin to the all-riders map calls it.
RiderPinFollower::RiderPinFollower(MapPage& allRiders, MapPage& selectedRider, Rules rules)
    : m_allRiders(allRiders)
    , m_selectedRider(selectedRider)
    , m_rules(rules)
{
}

void RiderPinFollower::proc_SetWorkPosotionChange(board::ChangeLists& changes, const QString& selectedCode,
                                                  const QString& infoYn)
{
    for (const QString& code : changes.GSL_WK_MARK_CHANGED) {
        const TMyWorker* rider = MY_WORKER.find(code);
        // A rider of a branch that is not ticked stays off the maps.
        if (!rider || !GSL_SEL_BR_CODE.contains(rider->BrCode))
            continue;
        // The selected rider is followed on both maps, since the same pin stands on each.
        if (code == selectedCode)
            follow(m_selectedRider, true, *rider, infoYn);
        follow(m_allRiders, false, *rider, infoYn);
    }
    // Skipped riders are dropped as well, so a rider of an unticked branch is not kept for a later
    // run.
    changes.GSL_WK_MARK_CHANGED.clear();
}

void RiderPinFollower::follow(MapPage& page, bool selected, const TMyWorker& rider, const QString& infoYn) const
{
    using namespace board::MapMark;
    // Only the first character of the earlier mark counts; whatever follows it is ignored.
    const QString before = rider.WkMapMarkBef.left(1);
    const bool shownNow = rider.WkMapMark == Shown;
    const QString picture = riderPicture(rider.WkAttendWorkWait);
    const QString info = func_WkPinInfo(rider);
    const QString& code = rider.WkCode;
    // A rider shown before and now but without a picture matches no branch, so the pin keeps its
    // last picture and place.
    if (before == Shown && shownNow && !picture.isEmpty()) {
        page.proc_ChangeMarkerImg(code, picture, info);
        page.proc_MoveMarker(code, rider.WkLanX, rider.WkLatY, info);
        // The selected rider's map follows its rider.
        if (selected)
            page.proc_MoveMap(rider.WkLanX, rider.WkLatY);
    } else if (before == NotPlaced && shownNow && !picture.isEmpty()) {
        page.proc_AddMarker({rider.WkLanX, rider.WkLatY, picture,
                             selected ? QString(rider.WkName) : m_rules.newPinInfo(rider), code, infoYn});
        if (!selected)
            page.proc_ChangeMarkerImg(code, picture, info);
    } else if (before == Hidden && shownNow && (!picture.isEmpty() || !selected || !m_rules.selectedNeedsPicture)) {
        if (selected && !picture.isEmpty())
            page.proc_ChangeMarkerImg(code, picture, info);
        page.proc_ShowMoveMarker(code, rider.WkLanX, rider.WkLatY, infoYn);
    } else if (before == Shown && !shownNow) {
        page.proc_HideMarker(code);
    }
}

} // namespace dispatchmap
