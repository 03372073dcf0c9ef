#pragma once

#include "core/request/Reply.h"
#include "core/text/Times.h"
#include "intake/actions/ActionButtons.h"
#include "intake/order/DeliveryFee.h"
#include "intake/order/OrderDraft.h"
#include "intake/order/OrderSource.h"

namespace intake {

/// An order as the server holds it.
struct LoadedOrder {
    QString orderNo;
    OrderState state;
    /// What the window shows first. Its times are the choices nearest to what is left of the stored ones.
    OrderDraft draft;

    QString storeName;
    Position storePosition;
    QString publicPhone; ///< The number shown in place of the customer's for a foreign store's order.
    Fee fee;
    QString baseFee;

    /// Stricter than the state's flag: an order without a clear mark keeps its address and its fee.
    bool markedTakeout = false;
    std::optional<LocalTime> takeoutAt;
    int storedCookingMinutes = 0;
    /// Negative while the food is still being cooked; none for an order that has ended.
    std::optional<int> cookingMinutesOver;
    QString cookingStartedAt;
    QString dispatchedAt;
};

/// Loads the order in full, or tells the operator that it could not.
std::optional<LoadedOrder> proc_Load_Ord_Data(const OrderToModify& listed);

/// The order's discounts, a line for each.
QString proc_Load_Discount(const OrderToModify& listed);

} // namespace intake
