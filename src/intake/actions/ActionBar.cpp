/*
 * Shows a button group on six buttons that are made once and reused, and turns a press into the
 * triggered signal. A press either emits its action at once or, for a cancellation, opens the
 * reason menu and emits when a reason is picked. m_pressed holds the action between those two
 * steps.
 */
#include "intake/actions/ActionBar.h"

#include "core/Guard.h"
#include "session/CodeTables.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QMenu>
#include <QPushButton>

namespace intake {
namespace {

constexpr int ButtonHeight = 40;

/// The first button saves, and the second leads to the order's next stage.
Look lookOf(const ActionButton& button, int index)
{
    const ActionKind kind = button.action.kind;
    // Tested before the position, so a cancellation looks dangerous wherever it stands in the row.
    if (button.action.needsReason() || kind == ActionKind::CancelSettlement)
        return Look::Danger;
    if (kind == ActionKind::Close || kind == ActionKind::PrintLabel || index > 1)
        return Look::Normal;
    return index == 0 ? Look::Primary : Look::Secondary;
}

} // namespace

ActionBar::ActionBar(QWidget* parent)
    : QWidget(parent)
    , PPM_CANCEL(makeNamed<QMenu>("PPM_CANCEL", this))
{
    LayoutItems row;
    for (int index = 0; index < MostButtons; ++index) {
        m_buttons[index] = makeButton({}, {});
        m_buttons[index]->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
        onClick(m_buttons[index], this, [this, index] { press(index); });
        row << grow(m_buttons[index]);
    }
    fill(this, makeRow(row));
    setFixedHeight(ButtonHeight);
    session::offerCancelReasons(PPM_CANCEL,
                                [this](const session::CancelReason& reason) { proc_ppm_Click(reason.number); });
}

void ActionBar::showGroup(const ButtonGroup& group)
{
    // An open reason menu belongs to a button of the old group, so it closes before the group
    // changes.
    PPM_CANCEL->hide();
    m_group = group;
    setObjectName(group.name);
    for (int index = 0; index < MostButtons; ++index) {
        const bool used = index < std::ssize(group.buttons);
        // Spare buttons are reset as well as hidden, so no name or caption of the previous group
        // lingers on them.
        const ActionButton button = used ? group.buttons[index] : ActionButton{};
        QPushButton* control = m_buttons[index];
        control->setObjectName(button.name);
        control->setText(button.caption);
        control->setEnabled(button.enabled);
        control->setVisible(used);
        setLook(control, lookOf(button, index));
    }
}

void ActionBar::press(int index)
{
    m_pressed = m_group.buttons.at(index).action;
    // The menu opens upwards: its height is taken off the button's top edge.
    if (m_pressed.needsReason())
        PPM_CANCEL->popup(m_buttons[index]->mapToGlobal(QPoint(0, -PPM_CANCEL->sizeHint().height())));
    else
        emit triggered(OrderAction(m_pressed));
}

void ActionBar::proc_ppm_Click(int reason)
{
    // The status is left out because the buttons that need a reason carry none.
    emit triggered({.kind = m_pressed.kind, .reason = QString::number(reason)});
}

} // namespace intake
