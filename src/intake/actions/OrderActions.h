#pragma once

// What the buttons of a modify window do. Each action tells the operator how it went.

#include "intake/actions/ActionButtons.h"

#include <functional>

namespace intake {

/// The order in a modify window, and what its actions need of that window.
struct ActionTarget {
    QString orderNo;
    QString status;
    /// Saves the edits; true when that succeeded.
    std::function<bool()> save;
    std::function<void()> showRiders;
    std::function<void()> printLabel;
};

enum class AfterAction { StayOpen, CloseWindow };

AfterAction performAction(const OrderAction& action, const ActionTarget& order);

} // namespace intake
