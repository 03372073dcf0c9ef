#include "platform/Process.h"

#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <csignal>

#include <unistd.h>

namespace platform {
namespace {

/// Also right for a program whose file has been replaced since it started.
QString executableOf(const QString& processFolder)
{
    constexpr QStringView Replaced = u" (deleted)";
    const QString path = QFile::symLinkTarget(processFolder + "/exe");
    return path.endsWith(Replaced) ? path.chopped(Replaced.size()) : path;
}

/// The script that was started as this process: the system names a process so, while its executable is the interpreter.
QString scriptOf(const QString& processFolder)
{
    constexpr qsizetype LongestProcessName = 15;
    const QByteArray name = readFile(processFolder + "/comm").value_or(QByteArray()).trimmed();
    const QByteArrayList arguments = readFile(processFolder + "/cmdline").value_or(QByteArray()).split('\0');
    const QFileInfo script(QFile::decodeName(arguments.value(1)));
    const bool isScript = script.isAbsolute() && QFile::encodeName(script.fileName()).left(LongestProcessName) == name;
    return isScript ? script.canonicalFilePath() : QString();
}

bool hasFileName(const QString& path, const QString& name)
{
    return path.endsWith('/' + name, Qt::CaseInsensitive);
}

/// The full path that the argument stands for; empty when any program of that name is meant.
QString requiredPath(const QString& nameOrPath)
{
    if (nameOrPath.contains('/')) {
        const QFileInfo file(nameOrPath);
        return file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
    }
    const QString ownPath = ownProgramFile();
    return hasFileName(ownPath, nameOrPath) ? ownPath : QString();
}

QList<pid_t> otherProcessesOf(const QString& nameOrPath)
{
    const QString path = requiredPath(nameOrPath);
    const auto matches = [&](const QString& program) {
        return path.isEmpty() ? hasFileName(program, nameOrPath) : program == path;
    };

    QList<pid_t> found;
    for (const QFileInfo& process : QDir("/proc").entryInfoList(QDir::Dirs, QDir::Unsorted)) {
        const pid_t id = process.fileName().toInt();
        if (id <= 0 || id == getpid() || process.ownerId() != geteuid())
            continue;
        if (matches(executableOf(process.filePath())) || matches(scriptOf(process.filePath())))
            found.append(id);
    }
    return found;
}

} // namespace

QString ownProgramFile()
{
    return executableOf("/proc/self");
}

bool isProgramRunning(const QString& nameOrPath)
{
    return !otherProcessesOf(nameOrPath).isEmpty();
}

bool endProcesses(const QString& nameOrPath)
{
    const QList<pid_t> processes = otherProcessesOf(nameOrPath);
    const auto ended = std::ranges::count_if(processes, [](pid_t id) { return kill(id, SIGTERM) == 0; });
    return ended > 0 && ended == processes.size();
}

} // namespace platform
