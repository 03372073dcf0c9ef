#pragma once

#include "dispatchmap/common/ControlMap.h"
#include "dispatchmap/common/HeldOrders.h"
#include "dispatchmap/common/RiderCounters.h"
#include "dispatchmap/common/RiderSearch.h"
#include "dispatchmap/map/InfoToggles.h"
#include "dispatchmap/map/MapPair.h"

#include <QWidget>

class QLineEdit;

namespace board {
class BoardFeed;
class BranchSelector;
} // namespace board

namespace dispatchmap {

/// What the rider control window and the order control window are both made of: the branch choice, the rider
/// search, the counters, the info boxes, the two maps and the selected rider's orders, and the refresh that the
/// board's polls bring to them. Each window lays them out and adds its own panels.
///
/// It polls nothing: the board's feed keeps it current for as long as it lives, shown or not.
class ControlWindow : public QWidget, public ControlMap {
    Q_OBJECT

public:
    ~ControlWindow() override;

    // ControlMap
    void proc_WorkReadInfo() override;
    void proc_WorkChangeInfo() override;
    void proc_SetWorkPosotionChange() override;
    void branchesChanged() override;

    virtual void GetReloadAllWokerMap() = 0;
    virtual void proc_wk_filter() = 0;
    virtual void proc_Readycall_filter() = 0;

protected:
    struct Setup {
        Qt::WindowFlags flags;
        QString searchName;
        QString resetName;
        QString allRidersLog;
        QString selectedRiderLog;
        RiderPinFollower::Rules pins;
        HeldOrders::Rules held;
        bool* openFlag;
        /// A change of a rider's data or counts filters the riders anew, as it may show or hide them.
        bool refiltersRiders = false;
    };
    ControlWindow(board::BoardFeed& feed, Setup setup, QWidget* parent);

    /// Follows the board, shows the riders who are off duty no more and opens the window; the last step of making it.
    void finishOpening();

    void proc_WorkChangeCount();
    /// The rider's data changed, or the rider is new.
    virtual void riderUpdated(TMyWorker& rider) = 0;
    virtual void riderCountsChanged(TMyWorker& rider) = 0;
    virtual void proc_SetMapInfoView(InfoKind kind) = 0;
    void showCounters();
    void proc_GetWorkOrder(const QString& riderCode, bool keep) { m_held->proc_GetWorkOrder(riderCode, keep); }
    void removeWorkOrder(const QString& orderNumber) { m_held->removeWorkOrder(orderNumber); }
    QString infoFlag(InfoKind kind) const { return m_info->flag(kind); }

    board::BoardFeed& m_feed;
    board::BranchSelector* cccbBrName;
    RiderSearch* m_search;
    StatusButtons* m_status;
    QLineEdit* edtWorkControlWkName;
    RiderCounters* m_counters;
    InfoToggles* m_info;
    MapPair* m_maps;
    MapPage* Chromium1;
    MapPage* Chromium2;
    HeldOrders* m_held;
    Grid<WorkOrder>* CTV_WK_ORD;
    QFrame* pnlWorkBaecha;

    QString FLastWkCode;
    /// Set to 0 by a selection; the second refresh after it moves the rider's map to the rider.
    int FMapCenterCount = 999;

private:
    bool* m_openFlag;
    bool m_refiltersRiders;
};

} // namespace dispatchmap
