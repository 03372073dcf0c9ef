#include "core/SystemServices.h"

#include "core/Guard.h"
#include "platform/Clock.h"
#include "platform/ColorText.h"
#include "platform/IniFile.h"

#include <QCoreApplication>

using namespace std::chrono_literals;

bool func_Link_Make(const QString& target, const QString& linkName)
{
    return logErrorAs("func_Link_Make Err:", [&] { platform::createDesktopShortcut(target, linkName); });
}

RunResult RunProcess(const QString& program, const QStringList& arguments, WaitForExit wait)
{
    if (wait == WaitForExit::Yes) {
        const auto exitCode = platform::runProgram(program, arguments);
        return {.started = exitCode.has_value(), .exitCode = exitCode.value_or(-1)};
    }
    const auto processId = platform::startProgram(program, arguments);
    return {.started = processId.has_value(), .processId = processId.value_or(0)};
}

QColor IniReadColor(const QString& file, const QString& section, const QString& key, const QColor& fallback)
{
    return platform::parseColorText(platform::IniFile(file).readString(section, key)).value_or(fallback);
}

bool IniWriteStr(const QString& file, const QString& section, const QString& key, const QString& value)
{
    platform::IniFile ini(file);
    return ini.exists() && ini.writeString(section, key, value);
}

void Delay(std::chrono::milliseconds duration)
{
    for (auto waited = 0ms; waited < duration; ++waited) {
        QCoreApplication::processEvents();
        platform::sleepFor(1ms);
    }
}
