#pragma once

#include "core/records/FixedText.h"

#include <QColor>
#include <QList>
#include <QString>

#include <concepts>
#include <functional>

namespace session {

/// The way between a key's text and a field of the shared records.
struct SettingField {
    using Load = std::function<void(const QString& text, const QString& fallback)>;
    using Text = std::function<QString()>;

    SettingField(QList<const void*> owners, Load loadText, Text makeText);

    // The fallback also stands in for a text that is no number or no colour.
    SettingField(int& number);
    SettingField(QColor& color);

    template <std::derived_from<QString> Field>
    SettingField(Field& field)
        : SettingField(
            {&field}, [&field](const QString& text, const QString&) { field = text; }, [&field] { return field; })
    {
    }

    QList<const void*> addresses; // saving any of these writes the key
    Load load;
    Text text;
};

SettingField flagField(bool& flag, const QString& on, const QString& off);

/// Stores the field's text protected, and still reads one that was stored in the clear or in letters.
enum class OlderForm { Plain, Letters };
SettingField passwordField(const SettingField& field, OlderForm olderForm);

/// Stores the field's text in the letter form.
SettingField letterField(const SettingField& field);

/// Stores an empty text unless the choice is "Y".
SettingField storedIf(const QString& choice, SettingField field);

} // namespace session
