#pragma once

#include "dispatchmap/map/MapPage.h"
#include "dispatchmap/map/RiderPinFollower.h"
#include "platform/Clock.h"

#include <QStackedWidget>

namespace dispatchmap {

/// The two map pages of a control window, one shown at a time: all riders in Chromium1, the selected rider in
/// Chromium2. The all-riders map moves to its first rider once a load of it has ended.
class MapPair : public QStackedWidget {
    Q_OBJECT

public:
    /// The names that the log gives the loads of the two pages.
    MapPair(const QString& allRidersLog, const QString& selectedRiderLog, RiderPinFollower::Rules rules);

    MapPage* Chromium1;
    MapPage* Chromium2;
    RiderPinFollower follower;

    /// Whether a load that is under way makes room for the new one.
    enum class Running { Stopped, Left };
    /// Shows the page and, when asked, loads the document into it.
    void proc_LoadMap(MapPage* page, const QString& document, const DocumentParts& parts, bool load = true,
                      Running running = Running::Left);

    /// The pins of the riders that the all-riders map shows, each now shown; the first is where the map moves to.
    void addAllRiderPins(DocumentParts& parts, board::ChangeLists& changes, const QString& infoYn);
    /// The pin of a rider who is on duty where known, when there is one; null when the rider has no map.
    static const TMyWorker* addRiderPin(DocumentParts& parts, const QString& riderCode, const QString& infoYn);

private:
    void moveAllRidersMapToCentre();

    QString FSWkAllCenterX;
    QString FSWkAllCenterY;
    platform::Timer m_centreTimer{std::chrono::milliseconds(300), platform::Timer::Mode::SingleShot};
};

} // namespace dispatchmap
