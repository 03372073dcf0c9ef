/*
 * Decides which buttons an entry window offers for an order and what action each one carries. A
 * loaded order's status is first reduced by mainStatus(); a same-day parcel then gets its buttons
 * from parcelButtons(), any other order from statusButtons(). The group also receives the stage
 * that the history page shows. Nothing here sends a request or touches a widget: the actions are
 * plain data for ActionBar to emit and performAction() to carry out.
 */
#include "intake/actions/ActionButtons.h"

#include "core/text/Strings.h"
#include "core/ugnl.h"

namespace intake {
namespace {

using namespace OrderStatus;
using enum ActionKind;

const QStringList ParcelUnderway{"6201", "6203", "6301", "7101", "7201", "7203",
                                 "7301", "8101", "8201", "8203", "8301"};

/// The one status that stands for those that are treated alike.
QString mainStatus(const QString& status)
{
    // A status that yields no number falls back to -1 and so counts as received.
    if (toInt(status, -1) < 0)
        return Received;
    if (isWaiting(status))
        return Waiting;
    if (isRequested(status))
        return Requested;
    // A released order is treated as an inquiry from here on, so it gets that panel and, through
    // stageOf(), the cancelled stage.
    if (status == Released)
        return Inquiry;
    return status == DepartedAlt ? Departed : status;
}

// Inquiries and cancelled orders share one panel, and here they share one stage too. The argument
// must already have passed through mainStatus().
QString stageOf(const QString& status)
{
    return status == Inquiry ? Cancelled : status;
}

/// Names its buttons "CBT_", its digit, and the status that they lead to.
struct StatusPanel {
    QString name;
    int digit;

    // Digit 5 and code "0009" give "CBT_50009".
    QString buttonName(const QString& code) const { return QString("CBT_%1%2").arg(digit).arg(code); }
    ActionButton change(const QString& caption, const QString& status, bool enabled = true) const
    {
        return {buttonName(status), caption, {Change, status}, enabled};
    }
    ActionButton cancel() const { return {buttonName(Cancelled), "취소", {Cancel}}; }
    // Frames the given buttons: saving goes in front and closing goes last. Both places matter,
    // because ButtonGroup promises that its last button closes the window and ActionBar picks the
    // look of a button partly by its index.
    ButtonGroup with(std::vector<ActionButton> buttons) const
    {
        buttons.insert(buttons.begin(), {buttonName("0009"), "수정", {Save}});
        buttons.push_back({buttonName("0010"), "닫기", {Close}});
        return {name, buttons};
    }
};

ButtonGroup completedButtons(const OrderState& order)
{
    const QString user = USER_INFO.userType();
    // Settlement can be redone or cancelled when the order is settled, was not made from another
    // order, and the user belongs to the head office or a branch. Otherwise the two buttons stay
    // visible but disabled.
    const bool settles = order.settled && !order.derived && (user == UserType::HeadOffice || user == UserType::Branch);
    const StatusPanel panel{"CGB_ST4001", 5};
    return panel.with({{"CBT_AJ_RECALC", "수정정산", {Recalculate}, settles},
                       panel.cancel(),
                       {"CBT_540021", "취소+정산취소", {CancelWithSettlement}, settles}});
}

ButtonGroup cancelledOrInquiryButtons(const OrderState& order, const QString& status)
{
    // The one flag switches the panel between its two uses. A cancelled order is registered anew
    // through RegisteredAgain, which has a request of its own in OrderActions, while an inquiry
    // simply moves to Received.
    const bool cancelled = status == Cancelled;
    const StatusPanel panel{"CGB_ST5001", 7};
    ButtonGroup group = panel.with(
        {{"CBT_71001", cancelled ? "취소건신규접수" : "접수", {Change, cancelled ? RegisteredAgain : Received}},
         panel.change("준비", Requested, !cancelled),
         {"CBT_AJ_CANCEL", "정산취소", {CancelSettlement}, cancelled && order.settled && !order.derived}});
    // front() is the save button that with() has put before the others.
    group.buttons.front().enabled = !(cancelled && order.takeout);
    return group;
}

// The take-out test also matches Received and Requested, so it must stay ahead of their own
// panels. A status without a panel gives nothing, which buttonsFor() turns into a lone close
// button.
std::optional<ButtonGroup> statusButtons(const OrderState& order, const QString& status)
{
    // Nobody delivers a take-out order: it goes straight to its completion.
    if (status == Departed || (order.takeout && (status == Received || status == Requested))) {
        const StatusPanel panel{"CGB_ST3003", 4};
        return panel.with({panel.change("완료", Completed), panel.cancel()});
    }
    if (status == Received) {
        const StatusPanel panel{"CGB_ST1001", 1};
        // This button saves the edits before it changes the status; the others on this panel that
        // change the status leave unsaved edits behind.
        return panel.with(
            {{"cxButton86", "배달요청", {SaveAndChange, Requested}}, panel.change("대기", Waiting), panel.cancel()});
    }
    if (status == Requested) {
        const StatusPanel panel{"CGB_ST2001", 2};
        // The action names no rider, so performAction() opens the rider list instead of sending
        // the change. With saving and closing added this panel has six buttons, as many as
        // ActionBar can show.
        return panel.with({{"CBT_22001", "배차", {Change, Dispatched}},
                           panel.change("출발", Departed),
                           panel.change("대기", Waiting),
                           panel.cancel()});
    }
    if (status == Dispatched) {
        const StatusPanel panel{"CGB_ST3001", 3};
        return panel.with(
            {panel.change("출발", Departed), panel.change("배차취소", DispatchCancelled), panel.cancel()});
    }
    if (status == Waiting) {
        const StatusPanel panel{"CGB_ST1002", 6};
        return panel.with({panel.change("대기해제", Released), panel.cancel()});
    }
    if (status == Completed)
        return completedButtons(order);
    if (status == Cancelled || status == Inquiry)
        return cancelledOrInquiryButtons(order, status);
    return std::nullopt;
}

/// Of a past order only the settlement can still be changed.
void lockPastOrder(ButtonGroup& group)
{
    for (ActionButton& button : group.buttons) {
        const ActionKind kind = button.action.kind;
        // The &= can only take away: a recalculation already disabled for this user stays
        // disabled.
        button.enabled &= kind == Close || kind == Recalculate || kind == CancelSettlement;
    }
}

/// The stage of a parcel's status, and the buttons that move the parcel on; nothing for an unknown status.
ButtonGroup parcelButtons(const QString& status)
{
    // The two helpers differ in the button name alone. A stage that offers two ways on needs both,
    // so that the names stay distinct.
    const auto request = [](const QString& caption, const QString& target) {
        return ActionButton{"btnSameDayReq", caption, {SameDayChange, target}};
    };
    const auto second = [](const QString& caption, const QString& target) {
        return ActionButton{"btnSameDayChg", caption, {SameDayChange, target}};
    };
    const ActionButton edit{"btnSameDayEdit", "수정", {Save}};
    const ActionButton cancel{"btnSameDayCancel", "취소", {SameDayCancel}};
    // Keeps the cancel button in its place but disabled once the parcel has been requested.
    const ActionButton tooLateToCancel{cancel.name, cancel.caption, cancel.action, false};
    const std::map<QString, std::vector<ActionButton>> table{
        {Received, {edit, request("집하요청", PickupRequested), cancel}},
        {Waiting, {edit, request("대기해제", Released), cancel}},
        {Inquiry, {edit, request("접수", Received), cancel}},
        {Requested, {request("배차", Dispatched), second("출발", Departed), tooLateToCancel}},
        {Dispatched, {request("출발", Departed), second("배차취소", DispatchCancelled), tooLateToCancel}},
        {Departed, {request("완료", Completed), tooLateToCancel}},
        {Completed, {}},
        {Cancelled, {}},
    };
    // A parcel waiting for collection can still be edited and cancelled, but has no button to move
    // it on.
    if (status == PickupRequested)
        return {.buttons = {edit, cancel}, .stage = Requested};
    // These statuses allow no change by hand: "6203", for example, gives an empty button list and
    // the dispatched stage.
    if (ParcelUnderway.contains(status))
        return {.stage = Dispatched};
    return table.contains(status) ? ButtonGroup{.buttons = table.at(status), .stage = stageOf(status)} : ButtonGroup{};
}

ButtonGroup sameDayButtons(const QString& status)
{
    ButtonGroup group = parcelButtons(status);
    group.name = "pnlSameDayEdit";
    // Clears the buttons but keeps the stage, so the history page still shows where the parcel is.
    // Printing and closing are added afterwards and remain for these users too.
    if (USER_INFO.SAMEDAY_NORMAL_TYPE != 1)
        group.buttons.clear();
    group.buttons.push_back({"btnSameDayPrint", "인쇄", {PrintLabel}});
    group.buttons.push_back({"btnSameDayClose", "닫기", {Close}});
    return group;
}

} // namespace

bool OrderAction::needsReason() const
{
    // ActionBar opens the reason menu for these kinds. Cancelling a settlement is not among them;
    // it asks a yes-or-no question when it is carried out.
    return kind == Cancel || kind == CancelWithSettlement || kind == SameDayCancel;
}

ButtonGroup buttonsForNewOrder(const QString& orderType)
{
    // Both order types use the same button names, and differ in the caption and target status of
    // the second button.
    const bool parcel = orderType == OrderType::SameDay;
    return {"CGB_ACC",
            {{"CBT_ACCEPT", "접수", {Accept, Received}},
             {"btnOrdSaveReady", parcel ? "집화요청" : "배달요청", {Accept, parcel ? PickupRequested : Requested}},
             {"CBT_REQ", "문의", {Accept, Inquiry}},
             {"CBT_CLOSE", "닫기", {Close}}}};
}

ButtonGroup buttonsFor(const OrderState& order)
{
    const QString status = mainStatus(order.status);
    if (order.sameDay && !order.takeout)
        return sameDayButtons(status);
    std::optional<ButtonGroup> group = statusButtons(order, status);
    if (!group)
        return closeButtonOnly();
    // Set from the reduced status, not from the one the order came with. A group for an unknown
    // status has returned before this and keeps its stage empty.
    group->stage = stageOf(status);
    if (order.source != OrderSource::Board)
        lockPastOrder(*group);
    return *group;
}

ButtonGroup closeButtonOnly()
{
    return {.buttons = {{"CBT_CLOSE", "닫기", {Close}}}};
}

} // namespace intake
