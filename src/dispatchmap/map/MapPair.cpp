/*
 * Stacks the two map pages, fills documents with rider pins and centres the all-riders map after a
 * load. addAllRiderPins remembers the position of the first rider it accepts, the end of the
 * Chromium1 load starts a short timer, and the timer moves the map there and forgets the position.
 * The pins must therefore be gathered before the load they belong to ends.
 */
#include "dispatchmap/map/MapPair.h"

#include "core/Codes.h"
#include "core/Guard.h"
#include "core/records/Organisation.h"
#include "core/records/Worker.h"
#include "dispatchmap/common/Riders.h"
#include "orderboard/sync/ChangeLists.h"
#include "orderboard/sync/Riders.h"
#include "widgets/Controls.h"

namespace dispatchmap {

MapPair::MapPair(const QString& allRidersLog, const QString& selectedRiderLog, RiderPinFollower::Rules rules)
    : Chromium1(makeNamed<MapPage>("Chromium1", allRidersLog))
    , Chromium2(makeNamed<MapPage>("Chromium2", selectedRiderLog))
    , follower(*Chromium1, *Chromium2, rules)
{
    addWidget(Chromium1);
    addWidget(Chromium2);
    connectGuarded(Chromium1, &BrowserView::loadFinished, this, "Chromium1LoadEnd", [this] {
        // An empty position means that no move is due, either because no rider was accepted or
        // because the move has already been made.
        if (!FSWkAllCenterX.isEmpty())
            m_centreTimer.start();
    });
    connect(&m_centreTimer, &platform::Timer::timeout, this,
            [this] { guarded("moveAllRidersMapToCentre", [this] { moveAllRidersMapToCentre(); }); });
}

void MapPair::proc_LoadMap(MapPage* page, const QString& document, const DocumentParts& parts, bool load,
                           Running running)
{
    // The page comes to the front even when load is false, which lets a caller switch maps without
    // reloading.
    setCurrentWidget(page);
    if (!load)
        return;
    // An empty document loads nothing, so the running load is not stopped for it; otherwise the
    // page would be left with neither.
    if (running == Running::Stopped && page->isLoading() && !document.isEmpty())
        page->stop();
    page->loadDocument(document, parts);
}

void MapPair::addAllRiderPins(DocumentParts& parts, board::ChangeLists& changes, const QString& infoYn)
{
    // Without this reset, a document with no riders would move the map to a position from an
    // earlier one.
    FSWkAllCenterX.clear();
    FSWkAllCenterY.clear();
    for (TMyWorker& rider : MY_WORKER) {
        if (!isOnAllRidersMap(rider))
            continue;
        const QString picture = riderPicture(rider.WkAttendWorkWait);
        if (!picture.isEmpty())
            parts.addPin({rider.WkLanX, rider.WkLatY, picture, func_WkPinInfo(rider), rider.WkCode, infoYn});
        else
            parts.markerIds.insert(rider.WkCode);
        rider.WkMapMark = board::MapMark::Shown;
        // The new document already shows the rider's current state, so the follower need not
        // repeat the change on the next pass.
        changes.GSL_WK_MARK_CHANGED.erase(rider.WkCode);
        if (FSWkAllCenterX.isEmpty()) {
            FSWkAllCenterX = rider.WkLanX;
            FSWkAllCenterY = rider.WkLatY;
        }
    }
}

const TMyWorker* MapPair::addRiderPin(DocumentParts& parts, const QString& riderCode, const QString& infoYn)
{
    const TMyWorker* rider = MY_WORKER.find(riderCode);
    if (!rider || rider->WkAttendCD != Attendance::OnDuty || rider->WkLanX.isEmpty() || rider->WkLatY.isEmpty())
        return nullptr;
    const QString picture = riderPicture(rider->WkAttendWorkWait);
    if (!picture.isEmpty())
        parts.addPin({rider->WkLanX, rider->WkLatY, picture, func_WkPinInfo(*rider), rider->WkCode, infoYn});
    return rider;
}

void MapPair::moveAllRidersMapToCentre()
{
    m_centreTimer.stop();
    Chromium1->proc_MoveMap(FSWkAllCenterX, FSWkAllCenterY);
    // Once cleared, a later load end leaves the map where the user has moved it, until
    // addAllRiderPins sets a position again.
    FSWkAllCenterX.clear();
    FSWkAllCenterY.clear();
}

} // namespace dispatchmap
