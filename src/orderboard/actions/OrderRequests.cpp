/*
 * Builds the requests that change an order, without sending them. Most start with the same three
 * parameters from byUser(), followed by those of the particular request.
 */
#include "orderboard/actions/OrderRequests.h"

#include "core/Codes.h"
#include "core/records/User.h"

namespace board {
namespace {

// Parameters go by position, so the order number, user ID and user type always come first and the
// rest follows in the order given.
Params byUser(const QString& orderNumber, const Params& rest)
{
    return Params{orderNumber, USER_INFO.ID, USER_INFO.userType()}.append(rest);
}

Params paramsOf(const StatusChange& change)
{
    // A reason left over from another choice is dropped unless the order is being cancelled. Its
    // empty place stays, so the parameters after it keep their positions.
    const QString reason = change.to == OrderStatus::Cancelled ? change.cancelReason : QString();
    return byUser(change.orderNumber, {change.from, change.to, reason, "", ""});
}

} // namespace

Request statusRequest(const StatusChange& change)
{
    return {.id = "CS01_11_V02", .params = paramsOf(change)};
}

Request sameDayStatusRequest(const StatusChange& change)
{
    return {.id = "CS01_34_V01", .params = paramsOf(change)};
}

Request confirmationRequest(const StatusChange& change, int arrivalMinutes)
{
    // Does not use byUser(), because this request carries no user type.
    return {.id = "CS01_12_V02", .params = {change.orderNumber, USER_INFO.ID, change.from, change.to, arrivalMinutes}};
}

Request settlementCancelRequest(const QString& orderNumber)
{
    return {.id = "CS01_27_V01", .params = byUser(orderNumber, {OrderStatus::Cancelled})};
}

Request registerAgainRequest(const QString& orderNumber)
{
    return {.id = "CS01_30_V01", .callType = "ADM3", .params = byUser(orderNumber, {"1"})};
}

Request parcelArrivalRequest(const QString& orderNumber)
{
    return {.id = "CS01_45_V01", .params = byUser(orderNumber, {"", "", ""})};
}

Request dispatchRequest(const QString& orderNumber, const QString& riderCode, DispatchMode mode)
{
    // The mode goes out as its number: 1 for First, 2 for ChangeOfRider.
    return {.id = "CS01_18_V03", .params = byUser(orderNumber, {riderCode, "", static_cast<int>(mode)})};
}

} // namespace board
