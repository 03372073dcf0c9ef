#include "standin/agency/Restrictions.h"

#include "standin/agency/Agency.h"

namespace standin {

Restrictions::Restrictions(Agency& agency)
{
    // Every third rider has been warned by two stores of the branch, and then barred by the second.
    for (int index = 1; index < agency.riders.size(); index += 3) {
        const Rider& rider = agency.riders[index];
        QDateTime time = agency.businessDayStart().addDays(-5 - index % 20).addSecs(14 * 3600);
        const auto note = [&](const Store& store, qint64 level, const QString& reason) {
            time = time.addDays(1);
            changes[{rider.code, store.code}] << RestrictionChange{agency.newNumber(), time, "head", level, reason};
        };
        for (int count = 0; const Store& store : agency.stores) {
            if (store.branch != rider.branch || store.code == agency.branches.at(store.branch).masterStore)
                continue;
            note(store, RestrictionChange::Warned, "픽업 지연");
            if (++count == 2) {
                note(store, RestrictionChange::Barred, "상품 파손");
                break;
            }
        }
    }
}

} // namespace standin
