#include "platform/Process.h"

#include "platform/System.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace platform {
namespace {

void prepare(QProcess& process, const QString& path, const QStringList& arguments)
{
    const QFileInfo program(path);
    process.setProgram(program.absoluteFilePath());
    process.setArguments(arguments);
    process.setWorkingDirectory(program.absolutePath());
    process.setStandardInputFile(QProcess::nullDevice());
}

} // namespace

std::optional<qint64> startProgram(const QString& path, const QStringList& arguments, const Environment& environment)
{
    QProcess process;
    prepare(process, path, arguments);
    if (!environment.isEmpty()) {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : environment)
            variables.insert(name, QString::fromUtf8(value));
        process.setProcessEnvironment(variables);
    }
    qint64 id = 0;
    const DefaultSignalHandling asByHand;
    return process.startDetached(&id) ? std::optional(id) : std::nullopt;
}

std::optional<int> runProgram(const QString& path, const QStringList& arguments)
{
    QProcess process;
    prepare(process, path, arguments);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return process.exitCode();
}

bool openDocument(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool openDocument(const QString& filePath)
{
    const QFileInfo file(filePath);
    return file.exists() && openDocument(QUrl::fromLocalFile(file.absoluteFilePath()));
}

} // namespace platform
