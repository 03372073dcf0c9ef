#pragma once

#include "orderboard/order/Order.h"

#include <optional>
#include <set>

namespace board {

/// The items of the row menu that come and go.
enum class MenuItem {
    ReOrder,
    OrderCheck,
    Ready,
    Start,
    StartCancel,
    Wait,
    WaitFree,
    CancelDispatch,
    Complete,
    Cancel,
    CancelWithSettlement,
    OtherWorkTitle,
    Dispatch,
    DispatchAnother,
    Restrict,
    MessageStore,
    MessageRiderBranch,
    MessageRiderStore,
    MessageRider,
    CallOffice,
    CallStore,
};

/// What the user may do with the order; nothing when it has no menu at all.
std::optional<std::set<MenuItem>> func_GetOrderPopupSet(const Order& order);

/// The order is new, and nobody has promised an arrival time yet.
bool awaitsConfirmation(const Order& order);

/// A rider holds the order, and its store is one of the user's.
bool hasRestrictableRider(const Order& order);

} // namespace board
