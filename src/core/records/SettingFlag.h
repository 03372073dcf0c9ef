#pragma once

#include <QString>

/// A switch of the settings file, kept in the shared records as its text: "1" on, "0" off.
namespace SettingFlag {

inline const QString On = "1";
inline const QString Off = "0";

inline bool isOn(QStringView value)
{
    return value == On;
}

inline QString of(bool on)
{
    return on ? On : Off;
}

} // namespace SettingFlag
