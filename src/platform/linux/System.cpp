#include "platform/System.h"

#include "platform/Files.h"
#include "platform/IoError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>

#include <csignal>
#include <ctime>

#include <unistd.h>

namespace platform {
namespace {

QByteArray machineIdentity()
{
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        if (const QByteArray id = readFile(path).value_or(QByteArray()).trimmed(); !id.isEmpty())
            return id;
    }
    return QSysInfo::machineHostName().toUtf8();
}

QString shortcutPath(QString name)
{
    return specialFolder(SpecialFolder::Desktop) + '/' + name.replace('/', '_') + ".desktop";
}

QString desktopEntryValue(QString text)
{
    return text.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r");
}

QString desktopEntryCommand(QString program)
{
    static const QRegularExpression special(R"((["`$\\]))");
    return desktopEntryValue('"' + program.replace(special, R"(\\1)").replace('%', "%%") + '"');
}

} // namespace

QString machineSerial()
{
    // The machine id itself must stay on the machine; only a digest of it is sent.
    const QByteArray digest = QCryptographicHash::hash("HULPLOR:" + machineIdentity(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.first(4).toHex().toUpper()).insert(4, '-');
}

QString osMajorVersion()
{
    return QSysInfo::kernelVersion().section('.', 0, 0);
}

bool is64BitSystem()
{
    return QSysInfo::currentCpuArchitecture().contains("64");
}

bool isSuperUser()
{
    return geteuid() == 0;
}

QString specialFolder(SpecialFolder folder)
{
    return folder == SpecialFolder::Desktop ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                                            : "/opt";
}

void createDesktopShortcut(const QString& target, const QString& name)
{
    const QFileInfo program(target);
    const QString entry = QString("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\nPath=%3\n")
                              .arg(desktopEntryValue(name), desktopEntryCommand(program.absoluteFilePath()),
                                   desktopEntryValue(program.absolutePath()));
    const QString path = shortcutPath(name);
    QDir().mkpath(specialFolder(SpecialFolder::Desktop));
    replaceFile(path, entry.toUtf8());
    if (!makeExecutable(path))
        throw IoError("Cannot make the shortcut executable: " + path);
}

bool hasDesktopShortcut(const QString& name)
{
    return QFileInfo::exists(shortcutPath(name));
}

bool writeSystemClock(const QDateTime& time)
{
    const timespec value{.tv_sec = time.toSecsSinceEpoch(), .tv_nsec = time.time().msec() * 1'000'000L};
    return time.isValid() && clock_settime(CLOCK_REALTIME, &value) == 0;
}

bool registerComLibrary(const QString&)
{
    return false;
}

bool setShortDateFormat(const QString&)
{
    return false;
}

void failWritesPastFileSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

DefaultSignalHandling::DefaultSignalHandling()
{
    struct sigaction present = {};
    m_wasIgnored = ::sigaction(SIGXFSZ, nullptr, &present) == 0 && present.sa_handler == SIG_IGN;
    if (m_wasIgnored)
        std::signal(SIGXFSZ, SIG_DFL);
}

DefaultSignalHandling::~DefaultSignalHandling()
{
    if (m_wasIgnored)
        std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace platform
