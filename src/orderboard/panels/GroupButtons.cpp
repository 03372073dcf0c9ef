/*
 * Turns five toggle buttons into one GroupScope. setMode() swaps between the pair for own and
 * shared groups and the single button for open requests, and scope() reads the result from the
 * buttons and the shared branch count.
 */
#include "orderboard/panels/GroupButtons.h"

#include "core/Guard.h"
#include "core/records/Organisation.h"
#include "widgets/Layouts.h"

namespace board {

GroupButtons::GroupButtons()
{
    fill(this, makeRow({btnSelectGrp, btnSelectBaeCha, Gap{Spacing / 2}, CBT_ORD_IN, CBT_WK_IN, btnMyReadyCall},
                       Spacing / 2));
    btnMyReadyCall->hide();
    followBranchCount();

    onClick(btnSelectGrp, this, [this] { setMode(Mode::Groups); });
    onClick(btnSelectBaeCha, this, [this] { setMode(Mode::Dispatch); });
    for (QPushButton* button : {CBT_ORD_IN, CBT_WK_IN, btnMyReadyCall})
        onClick(button, this, &GroupButtons::changed);
}

GroupScope GroupButtons::scope() const
{
    if (btnMyReadyCall->isChecked())
        return GroupScope::OpenRequests;
    // With one branch ticked, only CBT_ORD_IN down gives Own and only CBT_WK_IN down gives Others.
    // Both down or both up select no side, hence Any.
    if (GI_SEL_BR_CNT != 1 || CBT_ORD_IN->isChecked() == CBT_WK_IN->isChecked())
        return GroupScope::Any;
    return CBT_ORD_IN->isChecked() ? GroupScope::Own : GroupScope::Others;
}

void GroupButtons::followBranchCount()
{
    for (QPushButton* button : {CBT_ORD_IN, CBT_WK_IN})
        button->setEnabled(GI_SEL_BR_CNT == 1);
}

void GroupButtons::setMode(Mode mode)
{
    const bool dispatch = mode == Mode::Dispatch;
    // A click flips a toggle, even the one already down; setting both puts exactly one down again.
    btnSelectGrp->setChecked(!dispatch);
    btnSelectBaeCha->setChecked(dispatch);
    for (QPushButton* button : {CBT_ORD_IN, CBT_WK_IN, btnMyReadyCall}) {
        // Groups mode puts both of its buttons down, which scope() reads as Any.
        const bool ofThisMode = (button == btnMyReadyCall) == dispatch;
        button->setChecked(ofThisMode);
        button->setVisible(ofThisMode);
    }
    emit changed();
}

} // namespace board
