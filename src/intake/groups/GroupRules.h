#pragma once

#include "core/records/Store.h"

#include <QString>

#include <vector>

namespace intake {

/// A delivery group to which a store may give an order.
struct OfferedGroup {
    QString code;
    QString name;
    QString phone;

    // Its state of the moment; empty while the server has reported none.
    QString service() const;
    QString delayText() const;
    QString surchargeText() const;
};

/// The store's own group, then its partners. Notes for each partner whether it is within its working hours.
std::vector<OfferedGroup> offeredDeliveryGroups(const TST_LIST& store);

// For a group without a state of its own these two go by the user's group.

/// The minutes by which the group lengthens every cooking time.
int func_Group_Delay(const QString& group);
bool isGroupRunning(const QString& group);

} // namespace intake
