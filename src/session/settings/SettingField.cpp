#include "session/settings/SettingField.h"

#include "core/text/Encodings.h"
#include "core/text/Strings.h"
#include "platform/ColorText.h"
#include "platform/ProtectedPassword.h"

namespace session {

namespace {

using Conversion = std::function<QString(const QString&)>;

SettingField converted(const SettingField& field, const Conversion& decode, const Conversion& encode)
{
    return {field.addresses, [=](const QString& text, const QString& fallback) { field.load(decode(text), fallback); },
            [=] { return encode(field.text()); }};
}

} // namespace

SettingField::SettingField(QList<const void*> owners, Load loadText, Text makeText)
    : addresses(std::move(owners))
    , load(std::move(loadText))
    , text(std::move(makeText))
{
}

SettingField::SettingField(int& number)
    : addresses{&number}
    , load([&number](const QString& stored, const QString& fallback) { number = toInt(stored, toInt(fallback)); })
    , text([&number] { return QString::number(number); })
{
}

SettingField::SettingField(QColor& color)
    : addresses{&color}
    , load([&color](const QString& stored, const QString& fallback) {
        color = platform::parseColorText(stored).value_or(platform::parseColorText(fallback).value());
    })
    , text([&color] { return platform::colorText(color); })
{
}

SettingField flagField(bool& flag, const QString& on, const QString& off)
{
    return {{&flag},
            [&flag, on](const QString& text, const QString&) { flag = text == on; },
            [&flag, on, off] { return flag ? on : off; }};
}

SettingField passwordField(const SettingField& field, OlderForm olderForm)
{
    const auto decode = [olderForm](const QString& stored) {
        if (platform::isProtectedPassword(stored))
            return platform::unprotectPassword(stored).value_or(QString());
        return olderForm == OlderForm::Letters ? DecodeLetters(stored) : stored;
    };
    return converted(field, decode, platform::protectPassword);
}

SettingField letterField(const SettingField& field)
{
    return converted(field, DecodeLetters, EncodeLetters);
}

SettingField storedIf(const QString& choice, SettingField field)
{
    field.text = [&choice, text = field.text] { return choice == "Y" ? text() : QString(); };
    return field;
}

} // namespace session
