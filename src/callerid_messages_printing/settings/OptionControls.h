#pragma once

// The controls of the settings pages write their option as soon as the user changes it. A page loads them once, from
// the shared records, without writing anything.

#include "core/Guard.h"
#include "session/Settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QList>
#include <QRadioButton>

#include <utility>

namespace config {

/// Ticked while the option holds `on`; the user's tick writes `on` or `off`.
template <class Field, class Value>
void bindCheckBox(QCheckBox* box, QObject* receiver, Field& field, Value on, Value off)
{
    onClick(box, receiver, [box, &field, on, off] { session::setOption(field, box->isChecked() ? on : off); });
}

template <class Field, class Value>
void loadCheckBox(QCheckBox* box, const Field& field, const Value& on)
{
    box->setChecked(field == on);
}

/// Makes the radios exclude one another, and only one another.
template <class Value>
void groupRadios(const QList<std::pair<QRadioButton*, Value>>& radios, QObject* owner)
{
    auto* group = new QButtonGroup(owner);
    for (const auto& pair : radios)
        group->addButton(pair.first);
}

/// Radios of one option, each with its value. Choosing one writes its value.
template <class Value, class Field>
void bindRadios(const QList<std::pair<QRadioButton*, Value>>& radios, QObject* receiver, Field& field)
{
    groupRadios(radios, receiver);
    for (const auto& [radio, value] : radios)
        onClick(radio, receiver, [&field, value] { session::setOption(field, value); });
}

/// Selects the radio of the option's value, or the fallback radio when none has it (null: none).
template <class Value, class Field>
void loadRadios(const QList<std::pair<QRadioButton*, Value>>& radios, const Field& field, QRadioButton* fallback)
{
    QRadioButton* chosen = fallback;
    for (const auto& [radio, value] : radios) {
        if (field == value)
            chosen = radio;
    }
    QButtonGroup* group = radios.isEmpty() ? nullptr : radios.front().first->group();
    if (group)
        group->setExclusive(false);
    for (const auto& [radio, value] : radios)
        radio->setChecked(radio == chosen);
    if (group)
        group->setExclusive(true);
}

} // namespace config
