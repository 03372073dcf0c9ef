#include "dispatchmap/common/ControlWindow.h"

#include "core/Guard.h"
#include "core/records/Worker.h"
#include "orderboard/panels/BranchSelector.h"
#include "orderboard/sync/BoardFeed.h"
#include "widgets/Controls.h"
#include "widgets/ScreenFit.h"

namespace dispatchmap {

ControlWindow::ControlWindow(board::BoardFeed& feed, Setup setup, QWidget* parent)
    : QWidget(parent, setup.flags)
    , m_feed(feed)
    , cccbBrName(makeNamed<board::BranchSelector>("cccbBrName", feed))
    , m_search(new RiderSearch(setup.searchName, setup.resetName, this))
    , m_status(m_search->m_status)
    , edtWorkControlWkName(m_search->edtWorkControlWkName)
    , m_counters(new RiderCounters)
    , m_info(new InfoToggles(this))
    , m_maps(new MapPair(setup.allRidersLog, setup.selectedRiderLog, setup.pins))
    , Chromium1(m_maps->Chromium1)
    , Chromium2(m_maps->Chromium2)
    , m_held(new HeldOrders(feed.orders(), *Chromium2, *m_info, std::move(setup.held), this))
    , CTV_WK_ORD(m_held->CTV_WK_ORD)
    , pnlWorkBaecha(m_held->pnlWorkBaecha)
    , m_openFlag(setup.openFlag)
    , m_refiltersRiders(setup.refiltersRiders)
{
    connect(m_search, &RiderSearch::changed, this, [this] { guarded("proc_wk_filter", [this] { proc_wk_filter(); }); });
    connectGuarded(m_info, &InfoToggles::changed, this, "chkMapInfoClick",
                   [this](InfoKind kind) { proc_SetMapInfoView(kind); });
}

ControlWindow::~ControlWindow()
{
    *m_openFlag = false;
}

void ControlWindow::finishOpening()
{
    followBoard(m_feed, this, *this);
    m_status->release(m_status->btnWkStatusOut);
    *m_openFlag = true;
    openWithinScreen(*this, {1400, 860});
}

void ControlWindow::showCounters()
{
    m_counters->showRiders(m_feed.riderCounts());
}

void ControlWindow::proc_WorkReadInfo()
{
    board::ChangeLists& changes = m_feed.changeLists();
    guarded("proc_WorkReadInfo", [&] {
        for (const QString& code : changes.GSL_WK_UPDATED) {
            if (TMyWorker* rider = MY_WORKER.find(code))
                riderUpdated(*rider);
        }
    });
    changes.GSL_WK_UPDATED.clear();
    if (m_refiltersRiders)
        proc_wk_filter();
    showCounters();
}

void ControlWindow::proc_WorkChangeCount()
{
    board::ChangeLists& changes = m_feed.changeLists();
    guarded("proc_WorkChangeCount", [&] {
        m_counters->showOrders(m_feed.riderCounts());
        for (const auto& [code, order] : changes.GSL_WK_CNT_CHANGED) {
            if (TMyWorker* rider = MY_WORKER.find(code))
                riderCountsChanged(*rider);
        }
    });
    if (m_refiltersRiders)
        proc_wk_filter();
    showCounters();
}

void ControlWindow::proc_WorkChangeInfo()
{
    board::ChangeLists& changes = m_feed.changeLists();
    if (FMapCenterCount++ == 1) {
        if (const TMyWorker* rider = MY_WORKER.find(FLastWkCode))
            Chromium2->proc_MoveMap(rider->WkLanX, rider->WkLatY);
    }
    if (!changes.GSL_WK_CNT_CHANGED.empty()) {
        proc_WorkChangeCount();
        changes.GSL_WK_CNT_CHANGED.clear();
    }
    proc_GetWorkOrder(FLastWkCode, true);
}

void ControlWindow::proc_SetWorkPosotionChange()
{
    m_maps->follower.proc_SetWorkPosotionChange(m_feed.changeLists(), FLastWkCode, infoFlag(InfoKind::Riders));
}

void ControlWindow::branchesChanged()
{
    GetReloadAllWokerMap();
    proc_wk_filter();
    proc_Readycall_filter();
    proc_WorkReadInfo();
}

} // namespace dispatchmap
