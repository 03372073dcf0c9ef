/*
 * Keeps one "전체" toggle and four single ones in step and reports their changes through one signal.
 * A click on "전체" copies its state to the four; a click on one of the four goes through followOne,
 * which works "전체" out again from chosen(). Both ways listen to clicked, which setChecked does not
 * emit, so they cannot set each other off.
 */
#include "dispatchmap/common/StatusButtons.h"

#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QPushButton>

namespace dispatchmap {

StatusButtons::StatusButtons()
    : btnWkStatusAll(makeToggle("btnWkStatusAll", "전체", Qt::Checked))
    , btnWkStatusDrive(makeToggle("btnWkStatusDrive", "운행", Qt::Checked))
    , btnWkStatusWait(makeToggle("btnWkStatusWait", "대기", Qt::Checked))
    , btnWkStatusRest(makeToggle("btnWkStatusRest", "휴식", Qt::Checked))
    , btnWkStatusOut(makeToggle("btnWkStatusOut", "퇴근", Qt::Checked))
{
    fill(this, makeRow({btnWkStatusAll, btnWkStatusDrive, btnWkStatusWait, btnWkStatusRest, btnWkStatusOut}, 4));
    connect(btnWkStatusAll, &QPushButton::clicked, this, [this](bool down) {
        for (QPushButton* button : {btnWkStatusDrive, btnWkStatusWait, btnWkStatusRest, btnWkStatusOut})
            button->setChecked(down);
        emit changed();
    });
    for (QPushButton* button : {btnWkStatusDrive, btnWkStatusWait, btnWkStatusRest, btnWkStatusOut})
        connect(button, &QPushButton::clicked, this, &StatusButtons::followOne);
}

QStringList StatusButtons::chosen() const
{
    QStringList captions;
    for (const QPushButton* button : {btnWkStatusWait, btnWkStatusRest, btnWkStatusOut, btnWkStatusDrive}) {
        if (button->isChecked())
            captions << button->text();
    }
    return captions;
}

void StatusButtons::release(QPushButton* button)
{
    // No clicked follows from setChecked, so followOne is called by hand to update "전체" and
    // announce the change.
    button->setChecked(false);
    followOne();
}

void StatusButtons::followOne()
{
    // Four is the number of toggles that chosen() looks at; the two have to change together.
    btnWkStatusAll->setChecked(chosen().size() == 4);
    emit changed();
}

} // namespace dispatchmap
