#include "backoffice/goods/editor/RadioRow.h"

#include "widgets/Layouts.h"
#include "widgets/ToggleGroup.h"

namespace goods {

RadioRow::RadioRow(const QList<Choice>& choices)
    : m_buttons(new ToggleGroup(this, {}))
{
    LayoutItems radios;
    for (const Choice& choice : choices) {
        QRadioButton* radio = makeRadio(choice.name, choice.caption);
        m_buttons->add(radio);
        m_codes << choice.code;
        radios << radio;
    }
    fill(this, makeRow(radios << Stretch{}, 2 * Spacing));
    setFixedHeight(ControlHeight);
}

QString RadioRow::code() const
{
    return m_codes.value(m_buttons->checkedId());
}

void RadioRow::setCode(const QString& code)
{
    if (m_codes.contains(code))
        m_buttons->button(m_codes.indexOf(code))->setChecked(true);
    else
        m_buttons->releaseAll();
}

} // namespace goods
