/*
 * Maps an order to the data for its modify window, choosing Quick or Delivery by its type, and
 * gives nothing for other types.
 */
#include "orderboard/order/OrderOpening.h"

#include "core/Codes.h"

namespace board {

std::optional<OrderOpening> openingOf(const Order& order)
{
    const bool quick = OrderType::isQuickKind(order.view(OrderField::Type));
    if (!quick && !OrderType::isDeliveryKind(order.view(OrderField::Type)))
        return std::nullopt;
    // orderType is not set here, so it stays empty.
    return OrderOpening{.window = quick ? OrderOpening::Window::Quick : OrderOpening::Window::Delivery,
                        .orderNumber = order.number(),
                        .status = order.text(OrderField::Status),
                        .dailySerial = QString::number(order.dailySerial())};
}

} // namespace board
