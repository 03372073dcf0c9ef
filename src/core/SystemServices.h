#pragma once

// The platform layer's services in the form that the windows use: they report failure and never throw.

#include "platform/Process.h"
#include "platform/System.h"

#include <QColor>

#include <chrono>

inline constexpr auto GetOSMajorVersion = platform::osMajorVersion;
inline constexpr auto IsWin64OS = platform::is64BitSystem;
inline constexpr auto GetVolumeSerial = platform::machineSerial;
inline constexpr auto GetSpecialFolder = platform::specialFolder;
inline constexpr auto KillTask = platform::endProcesses;

/// Puts a shortcut to the program on the desktop.
bool func_Link_Make(const QString& target, const QString& linkName);

enum class WaitForExit { No, Yes };

struct RunResult {
    bool started = false;
    int exitCode = -1;    // when it was waited for
    qint64 processId = 0; // when it was not
};

RunResult RunProcess(const QString& program, const QStringList& arguments, WaitForExit wait);

/// The colour that the key names; the fallback when the file or the key is missing or names none.
QColor IniReadColor(const QString& file, const QString& section, const QString& key, const QColor& fallback);

/// Writes only into a file that exists.
bool IniWriteStr(const QString& file, const QString& section, const QString& key, const QString& value);

/// Waits at least so long while events are handled.
void Delay(std::chrono::milliseconds duration);
