/*
 * Runs the loaders one after another in a fixed order, with the same groups serving the start-up
 * load and the re-synchronisation.
 */
#include "session/Reference.h"

#include "core/domain/AreaInfo.h"
#include "core/records/User.h"
#include "session/Progress.h"

namespace session {

namespace {

void runWithProgress(std::initializer_list<void (*)()> loaders)
{
    for (const auto load : loaders) {
        load();
        proc_InitDataReceiveAfter();
    }
}

void loadOffices()
{
    runWithProgress({proc_Load_HdList, proc_Load_BrList, proc_Load_DvryGroup});
}

void loadStores()
{
    runWithProgress({proc_Load_Store, proc_Load_GoodsGroup});
    // Called directly, so the gauge does not move after this loader.
    proc_Load_BrMaster();
}

void loadAddressesAndPeople()
{
    runWithProgress({proc_Sys_Addr, proc_Load_StTel, proc_Load_WkTel, proc_Load_Worker});
}

} // namespace

void loadReferenceData()
{
    runWithProgress({proc_Load_ComCode});
    loadOffices();
    loadStores();
    LoadAreaInfo(USER_INFO.GUBUN);
    runWithProgress({proc_Load_AddrFile});
    // proc_Sys_Addr adds to the list that proc_Load_AddrFile clears and rebuilds, so this group
    // must follow it.
    loadAddressesAndPeople();
    runWithProgress({proc_Load_ShareGroup});
}

void reloadReferenceData(SyncScope scope)
{
    if (scope == SyncScope::Everything)
        loadOffices();
    loadStores();
    loadAddressesAndPeople();
    if (scope == SyncScope::Everything)
        runWithProgress({proc_Load_ShareGroup});
    // Emitted last, so that receivers find the reloaded lists.
    emit events().referenceReloaded(scope);
}

} // namespace session
