#pragma once

// Which buttons an entry window offers for an order.

#include "intake/order/OrderSource.h"

#include <QString>

#include <vector>

namespace intake {

/// The status in which a same-day parcel waits to be collected.
inline const QString PickupRequested = "6101";

enum class ActionKind {
    Accept, ///< saves a new order in the status
    Save,
    SaveAndChange,
    Change,
    Cancel,
    CancelWithSettlement,
    Recalculate,
    CancelSettlement,
    SameDayChange,
    SameDayCancel,
    PrintLabel,
    Close,
};

struct OrderAction {
    ActionKind kind = ActionKind::Close;
    QString status;
    QString reason; ///< of a cancellation
    QString rider;

    bool needsReason() const;
};

struct ActionButton {
    QString name;
    QString caption;
    OrderAction action;
    bool enabled = true;
};

struct ButtonGroup {
    QString name;
    std::vector<ActionButton> buttons; ///< The last one closes the window.
    /// The status whose indicator the history page presses; empty when the order's status is unknown.
    QString stage;
};

/// What decides a loaded order's buttons.
struct OrderState {
    QString status;
    OrderSource source = OrderSource::Board;
    bool takeout = false;
    bool sameDay = false;
    bool settled = false;
    bool derived = false; ///< made from another order
};

ButtonGroup buttonsForNewOrder(const QString& orderType);
ButtonGroup buttonsFor(const OrderState& order);
/// For an order that could not be loaded.
ButtonGroup closeButtonOnly();

} // namespace intake
