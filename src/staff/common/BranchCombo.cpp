/*
 * Fills a combo of fixed width with the user's branches and looks up the chosen branch's master
 * store anew on each call.
 */
#include "staff/common/BranchCombo.h"

#include "core/domain/Lookups.h"
#include "core/fillers/ComboFillers.h"
#include "core/records/Store.h"

namespace staff {

BranchCombo::BranchCombo(const QString& name)
{
    setObjectName(name);
    setFixedWidth(160);
    FillMyBranchCombo(this, WithAll::No);
}

QString BranchCombo::storeCode() const
{
    const TST_LIST* store = findBranchMasterStore(value());
    return store ? QString(store->ST_CODE) : QString();
}

} // namespace staff
