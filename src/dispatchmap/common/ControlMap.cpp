#include "dispatchmap/common/ControlMap.h"

#include "core/Guard.h"
#include "orderboard/sync/BoardFeed.h"

namespace dispatchmap {
namespace {

void refresh(board::BoardFeed& feed, ControlMap& map)
{
    board::ChangeLists& changes = feed.changeLists();
    if (!changes.GSL_WK_UPDATED.empty())
        map.proc_WorkReadInfo();
    map.proc_OrderChangeMultiInfo();
    map.proc_WorkChangeInfo();
    if (!changes.GSL_WK_MARK_CHANGED.empty())
        map.proc_SetWorkPosotionChange();
}

} // namespace

void followBoard(board::BoardFeed& feed, QObject* context, ControlMap& map)
{
    using board::BoardFeed;
    QObject::connect(&feed, &BoardFeed::ridersLoaded, context,
                     [&feed, &map] { guarded("proc_Dvry_List", [&] { refresh(feed, map); }); });
    QObject::connect(&feed, &BoardFeed::ordersChanged, context, [&map](const board::OrderChanges& changes) {
        guarded("proc_Load_Order", [&] {
            for (const board::OrderChange& change : changes.list)
                map.applyOrderChange(change);
            if (changes.cleared)
                map.forgetVanishedOrders();
        });
    });
    QObject::connect(&feed, &BoardFeed::ordersLoaded, context, [&feed, &map] {
        if (map.refreshesAfterOrders())
            guarded("proc_Load_Order", [&] { refresh(feed, map); });
    });
    QObject::connect(&feed, &BoardFeed::branchesChanged, context,
                     [&map] { guarded("cccbBrNamePropertiesCloseUp", [&] { map.branchesChanged(); }); });
    QObject::connect(&feed, &BoardFeed::waitingTimesDue, context,
                     [&map] { guarded("proc_Load_WorkControl_ReadyTime", [&] { map.waitingTimesDue(); }); });
}

} // namespace dispatchmap
