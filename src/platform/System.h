#pragma once

#include <QDateTime>
#include <QString>

namespace platform {

/// Identifies this machine to the server, as "XXXX-XXXX" in upper-case hexadecimal; the same at every start.
QString machineSerial();

QString osMajorVersion();
bool is64BitSystem();
bool isSuperUser();

enum class SpecialFolder { Desktop, ProgramFiles };

/// The folder's path, without a final separator.
QString specialFolder(SpecialFolder folder);

/// Puts a shortcut on the desktop that starts the target in the target's own folder. Throws IoError.
void createDesktopShortcut(const QString& target, const QString& name);
bool hasDesktopShortcut(const QString& name);

/// False when the system refuses, as it does for an ordinary user. The program calls setSystemClock() (Clock.h).
bool writeSystemClock(const QDateTime& time);

/// Registers a COM library, where the system has COM. False when nothing was registered.
bool registerComLibrary(const QString& path);

/// Lets a write past the process's file size limit fail with its error, as a write to a full disk does, instead of
/// ending the process.
void failWritesPastFileSizeLimit();

/// While it lives, the signal that failWritesPastFileSizeLimit() ignores has its default handling again, so that a
/// program started meanwhile does not inherit what we ignore and behaves as one started by hand.
class DefaultSignalHandling {
public:
    DefaultSignalHandling();
    ~DefaultSignalHandling();
    Q_DISABLE_COPY_MOVE(DefaultSignalHandling)

private:
    bool m_wasIgnored = false;
};

/// Sets the user's short date format, where the system lets a program do so. False when nothing was changed.
bool setShortDateFormat(const QString& format);

} // namespace platform
