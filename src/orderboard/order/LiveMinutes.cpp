/*
 * Works out the minutes and texts of an order that change as time passes, by handing its status
 * and time fields to the shared time functions. Nothing is stored, so each call gives the figure
 * of that moment. Cooking time counts from the request or from the dispatch, as the order's own
 * flag decides.
 */
#include "orderboard/order/LiveMinutes.h"

#include "core/Codes.h"
#include "core/records/User.h"

namespace board {
namespace {

using enum OrderField;

bool cooksAfterDispatch(const Order& order)
{
    // Anything but "N", an empty field included, means that cooking waits for the dispatch.
    return order.view(CooksAfterDispatch) != u"N";
}

/// Empty while cooking waits for a dispatch that has not come.
QStringView cookingStart(const Order& order)
{
    if (!cooksAfterDispatch(order))
        return order.view(RequestedAt);
    // The start is empty again once the order has left the dispatched kind.
    return order.statusKind() == StatusKind::Dispatched ? order.view(DispatchedAt) : QStringView();
}

} // namespace

std::optional<int> minutesInStatusOf(const Order& order)
{
    return elapsedInStatus(order.status(), {.ordered = order.view(OrderedAt),
                                            .requested = order.view(RequestedAt),
                                            .dispatched = order.view(DispatchedAt),
                                            .pickedUp = order.view(DepartedAt),
                                            .completed = order.view(EndedAt)});
}

std::optional<int> totalMinutesOf(const Order& order)
{
    return elapsedInAll(
        {.ordered = order.view(OrderedAt), .requested = order.view(RequestedAt), .completed = order.view(EndedAt)});
}

std::optional<int> cookingMinutes(const Order& order)
{
    const QStringView minutes = order.view(CookingMinutes);
    if (USER_SET.COOK_VIEW_TYPE == CookView::CookingMinutes) {
        // An order in a status between dispatched and departed still counts as in the kitchen if
        // it cooks from the request, but no longer if it cooks from the dispatch.
        const bool inKitchen = cooksAfterDispatch(order) ? order.status() <= OrderStatus::Dispatched
                                                         : order.status() < OrderStatus::Departed;
        // A missing cooking time gives no figure rather than 0.
        return inKitchen && !minutes.isEmpty() ? std::optional(toInt(minutes)) : std::nullopt;
    }
    if (order.status() < OrderStatus::Requested)
        return std::nullopt;
    return GetOrderTimeMin(order.status(), cookingStart(order), minutes, {}, MinuteMode::ReadyTime).value();
}

QString cookingStartText(const Order& order)
{
    return cooksAfterDispatch(order) ? "배차후" : "요청후";
}

QString riderDueText(const Order& order)
{
    // The full date and time is preferred; the bare clock time serves only when that is empty, and
    // the mode must match the field passed.
    const bool dated = !order.view(RiderDueAt).isEmpty();
    return GetOrderTimeMin(order.status(), order.view(DispatchedAt), order.view(dated ? RiderDueAt : RiderDueTime), {},
                           dated ? MinuteMode::ArrivalDate : MinuteMode::ArrivalTime)
        .text();
}

} // namespace board
