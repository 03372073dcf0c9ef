/*
 * Carries out the action of a pressed button on the order in a modify window. performAction()
 * first diverts a dispatch that has no rider yet to the rider list; perform() then picks the
 * handler, which sends one or more requests. Each handler returns true when the window has done
 * its work, and that becomes the choice between closing the window and keeping it open.
 */
#include "intake/actions/OrderActions.h"

#include "core/request/Actions.h"
#include "core/ufunc.h"
#include "core/ugnl.h"

namespace intake {
namespace {

const QString AlreadyDispatched = "5";

// The parameters that the requests here begin with. They are told apart by position, so callers
// append theirs in a fixed order.
Params identify(const ActionTarget& order)
{
    return {order.orderNo, USER_INFO.ID, USER_INFO.userType()};
}

bool report(const Reply& reply, const QString& successText)
{
    // Without a reply there is no server message to show, so this stays silent and just returns
    // the failure.
    if (reply.received)
        ShowMsgBox((reply.ok() ? successText + "\r\n" : LAN_FAILED + "\n") + reply.message);
    return reply.ok();
}

bool dispatch(const ActionTarget& order, const QString& rider)
{
    // An order that already has a rider needs the operator's consent, and the request then ends in
    // "2" instead of "1".
    const bool changesRider = order.status == OrderStatus::Dispatched || order.status == OrderStatus::Departed;
    if (changesRider && !askYesNo("배차되어 있는 상태입니다.\r\n배송원을 변경하시겠습니까?"))
        return false;
    const Params prefix = identify(order).append({rider, ""});
    // The last parameter goes onto a copy, because ResendDispatch() needs the prefix without it.
    const Reply reply = sendOrTell({.id = "CS01_18_V03", .params = Params(prefix).add(changesRider ? "2" : "1")});
    if (reply.code != AlreadyDispatched)
        return report(reply, LAN_DISPATCHED);
    // The result of this attempt is still false, so the window stays open.
    ResendDispatch(prefix);
    return false;
}

bool sendStatus(const QString& requestId, const ActionTarget& order, const QString& status, const QString& reason)
{
    const Params params = identify(order).append({order.status, status, reason, "", ""});
    return report(sendOrTell({.id = requestId, .params = params}), LAN_STATUS_CHANGED);
}

bool func_Change_Status(const ActionTarget& order, const OrderAction& change)
{
    // A rider takes precedence over the status: such a change is sent as a dispatch, whatever
    // status it names.
    if (!change.rider.isEmpty())
        return dispatch(order, change.rider);
    if (change.status == OrderStatus::RegisteredAgain)
        return report(sendOrTell({.id = "CS01_30_V01", .params = identify(order).add("1")}), "신규로 접수되었습니다.");
    return sendStatus("CS01_11_V02", order, change.status, change.reason);
}

bool func_SameDay_Change_Status(const ActionTarget& order, const QString& status, const QString& reason)
{
    const bool changed = sendStatus("CS01_34_V01", order, status, reason);
    // The label is printed after the server has accepted the collection request, so a refused
    // request prints nothing.
    if (changed && status == PickupRequested)
        order.printLabel();
    return changed;
}

bool cancel(const ActionTarget& order, const QString& reason)
{
    return func_Change_Status(order, {.status = OrderStatus::Cancelled, .reason = reason});
}

CheckResult sendSettlementCancel(const ActionTarget& order, const QString& status, const QString& successText)
{
    return SendAndCheck({.id = "CS01_27_V01", .params = identify(order).add(status)}, successText, OnRefusal::Show);
}

bool cancelWithSettlement(const ActionTarget& order, const QString& reason)
{
    // The order is cancelled first. If that fails, its settlement is left alone.
    if (!cancel(order, reason))
        return false;
    // Passes Cancelled because order.status still holds the status from before the cancellation. A
    // failure here does not undo that cancellation, so the operator is told to reopen the window
    // and the result is still true.
    if (const CheckResult result = sendSettlementCancel(order, OrderStatus::Cancelled, {}); !result.ok())
        tellFailure(result, result.text() + "\r\n수정창을 다시 열어 정산취소 하시기 바랍니다.");
    return true;
}

bool cancelSettlement(const ActionTarget& order)
{
    if (!askYesNo("해당 주문의 정산을 취소하시겠습니까?"))
        return false;
    const CheckResult result = sendSettlementCancel(order, order.status, "정산취소되었습니다.");
    // Refusals are left to OnRefusal::Show; a missing reply needs its own message here.
    if (result.kind == CheckResult::Kind::NoReply)
        ShowMsgBox(LAN_NET_FAIL);
    return result.ok();
}

bool recalculate(const ActionTarget& order)
{
    const CheckResult result = SendAndCheck({.id = "CS01_28_V01", .params = identify(order).add(order.status)},
                                            "수정 후 다시 정산하였습니다.");
    // perform() has saved the edits by now, so the message says that the data changed although the
    // settlement failed. The false result keeps the window open for another try.
    if (!result.ok())
        tellFailure(result, result.text() + "\r\n데이터는 수정되었으나 정산은 실패하였습니다.");
    return result.ok();
}

bool saveEdits(const ActionTarget& order)
{
    const bool saved = order.save();
    if (saved)
        ShowMsgBox("수정했습니다.");
    return saved;
}

/// True when the window has done its work.
bool perform(const OrderAction& action, const ActionTarget& order)
{
    switch (action.kind) {
    case ActionKind::Save:
        return saveEdits(order);
    case ActionKind::SaveAndChange:
        // A failed save stops here and no status is sent. Calling save() directly, not
        // saveEdits(), leaves out the separate message about the saved edits.
        return order.save() && func_Change_Status(order, action);
    case ActionKind::Change:
        return func_Change_Status(order, action);
    case ActionKind::Cancel:
        return cancel(order, action.reason);
    case ActionKind::CancelWithSettlement:
        return cancelWithSettlement(order, action.reason);
    case ActionKind::Recalculate:
        return order.save() && recalculate(order);
    case ActionKind::CancelSettlement:
        return cancelSettlement(order);
    case ActionKind::SameDayChange:
        return func_SameDay_Change_Status(order, action.status, action.status);
    case ActionKind::SameDayCancel:
        return func_SameDay_Change_Status(order, OrderStatus::Cancelled, action.reason);
    case ActionKind::PrintLabel:
        // Printing leaves the order as it was, so the window stays open.
        order.printLabel();
        return false;
    case ActionKind::Accept:
    case ActionKind::Close:
        break;
    }
    // Closing needs no work and counts as done. Accept belongs to new orders and does nothing
    // here.
    return action.kind == ActionKind::Close;
}

} // namespace

AfterAction performAction(const OrderAction& action, const ActionTarget& order)
{
    // A dispatch button carries no rider, so its first press ends here. An action that names the
    // rider passes on to perform().
    if (action.status == OrderStatus::Dispatched && action.rider.isEmpty()) {
        order.showRiders();
        return AfterAction::StayOpen;
    }
    return perform(action, order) ? AfterAction::CloseWindow : AfterAction::StayOpen;
}

} // namespace intake
