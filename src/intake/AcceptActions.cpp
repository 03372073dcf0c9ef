// What the buttons of TFRM_ACCEPT do.

#include "core/ufunc.h"
#include "intake/ACCEPTU.h"
#include "intake/AcceptPanels.h"
#include "intake/actions/OrderActions.h"
#include "intake/order/OrderSave.h"
#include "widgets/DisableGuard.h"

#include <QScopedValueRollback>

using namespace intake;

// An action may keep a message box open, during which another signal can arrive, such as a chosen
// rider; m_acting drops it.
void TFRM_ACCEPT::act(const OrderAction& action)
{
    if (m_acting)
        return;
    if (action.kind == ActionKind::Close || runAction(action))
        proc_Close_Acc();
}

/// True when the window has done its work.
bool TFRM_ACCEPT::runAction(const OrderAction& action)
{
    // These guards end before act() calls proc_Close_Acc(). Closing from in here would let the
    // rollback undo the GB_CAL_CHARGE = false that closing sets.
    const QScopedValueRollback acting(m_acting, true);
    // Losing the focus to a message box must not change the fee that the operator has just confirmed.
    const QScopedValueRollback keepFee(GB_CAL_CHARGE, false);
    const DisableGuard noSecondClick(m_actions);
    if (action.kind == ActionKind::Accept)
        return proc_Accept_Order(action.status);
    // Empty for a new order and after a failed load, so there is nothing that could be changed.
    if (!m_loaded)
        return false;

    // A copy, which the label callback keeps as well, so that neither depends on m_loaded.
    const QString orderNo = m_loaded->orderNo;
    const ActionTarget target{.orderNo = orderNo,
                              .status = m_loaded->state.status,
                              .save = [this] { return func_Modify_Order(); },
                              .showRiders = [this] { showPage(Page::Riders); },
                              .printLabel = [this, orderNo] { emit sameDayLabelRequested(orderNo); }};
    return performAction(action, target) == AfterAction::CloseWindow;
}

void TFRM_ACCEPT::proc_Close_Acc()
{
    // Stays off until the next order has been prepared.
    GB_CAL_CHARGE = false;
    m_menuPage->reset();
    emit closed();
}

/// All that is entered, unless something is wrong with it, which the operator is then told.
std::optional<OrderDraft> TFRM_ACCEPT::checkedDraft()
{
    // Must precede the copy, or a value still being typed into the tree would be missing from the
    // draft.
    m_goods->commitEdit();
    // The panels' values go into a copy, so a failed check leaves m_draft as it was.
    OrderDraft draft = m_draft;
    draft.terms = m_orderBox->terms();
    draft.group = m_groupPage->group();
    draft.feeBreakdown = m_feeAsker.fee().breakdown;
    draft.phone = m_phone->phone();
    draft.address = m_address->address();
    draft.remarks = m_remarks->text();
    if (const std::optional<InputProblem> problem = func_Check_Input(draft)) {
        report(*problem);
        return std::nullopt;
    }
    return draft;
}

void TFRM_ACCEPT::report(const InputProblem& problem)
{
    using enum InputProblem::Field;
    ShowMsgBox(problem.message);
    if (problem.field == Store && !isModifyWindow())
        showPage(Page::Stores);
    else if (problem.field == Phone)
        m_phone->setFocus(Qt::TabFocusReason);
    else if (problem.field == Detail)
        m_address->focusDetail();
    else if (problem.field == InputProblem::Field::Fee)
        m_orderBox->focusFee();
    else if (problem.field == Line)
        m_goods->focusLine(problem.line);
    else
        m_amounts->focusField(problem.field);
}

bool TFRM_ACCEPT::proc_Accept_Order(const QString& status)
{
    const std::optional<OrderDraft> draft = checkedDraft();
    // Without a checked draft nothing is saved; without an order number the window stays open with
    // all that was entered.
    const std::optional<QString> orderNo = draft ? saveNewOrder(*draft, status) : std::nullopt;
    if (orderNo && status == PickupRequested)
        emit sameDayLabelRequested(*orderNo);
    return orderNo.has_value();
}

bool TFRM_ACCEPT::func_Modify_Order()
{
    // Needs a loaded order, which runAction() has tested.
    const LoadedOrder loaded = *m_loaded;
    const std::optional<OrderDraft> draft = checkedDraft();
    if (!draft)
        return false;
    const int shortest = loaded.draft.terms.cookingMinutes;
    // With a group delay and a loaded time of 40 minutes, 30 is refused and the field goes back to
    // 40, while 40 or more passes. Without a delay 30 passes too.
    if (func_Group_Delay(draft->group) > 0 && draft->terms.cookingMinutes < shortest) {
        ShowMsgBox(QString("준비시간을 %1분 미만으로 줄일수 없습니다.").arg(shortest));
        m_orderBox->setCookingMinutes(shortest);
        return false;
    }
    return saveModifiedOrder(*draft, loaded, GB_GOODS ? GoodsChanged::Yes : GoodsChanged::No);
}
