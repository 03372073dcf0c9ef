/*
 * Keeps at most one button down: by QButtonGroup's own exclusivity in StaysDown, and in MayBeAllUp
 * by releasing the others when one goes down.
 */
#include "widgets/ToggleGroup.h"

#include <QAbstractButton>

ToggleGroup::ToggleGroup(QObject* parent, const QList<QAbstractButton*>& buttons, Mode mode)
    : QButtonGroup(parent)
{
    setExclusive(mode == Mode::StaysDown);
    for (QAbstractButton* button : buttons)
        add(button);
    connect(this, &QButtonGroup::buttonToggled, this, [this](const QAbstractButton* button, bool down) {
        if (down && !exclusive())
            releaseAllBut(button);
    });
}

void ToggleGroup::add(QAbstractButton* button)
{
    button->setCheckable(true);
    addButton(button, int(buttons().size()));
}

void ToggleGroup::releaseAllBut(const QAbstractButton* kept)
{
    const bool wasExclusive = exclusive();
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // during the loop.
    setExclusive(false);
    for (QAbstractButton* button : buttons()) {
        if (button != kept)
            button->setChecked(false);
    }
    setExclusive(wasExclusive);
}
