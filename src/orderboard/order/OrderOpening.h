#pragma once

#include "orderboard/order/Order.h"

#include <QString>

#include <optional>

namespace board {

/// An order that the operator wants to see in a modify window.
struct OrderOpening {
    enum class Window { Delivery, Quick };

    Window window = Window::Delivery;
    QString orderNumber;
    QString status;
    QString dailySerial;
    QString orderType; ///< Given only for a same-day parcel.

    bool operator==(const OrderOpening&) const = default;
};

/// Nothing for a kind of order that no modify window takes from a grid of orders.
std::optional<OrderOpening> openingOf(const Order& order);

} // namespace board
