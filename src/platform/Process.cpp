#include "platform/Process.h"

#include "platform/System.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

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

void openDocument(const QUrl& url, QObject* context, std::function<void()> failed)
{
    // The desktop's launcher is started and watched here: the toolkit's own reports success as soon as one is found,
    // though it may find no program for the page and end with an error.
    const QString launcher = QGuiApplication::platformName() == u"offscreen"
                                 ? QString()
                                 : QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (launcher.isEmpty()) {
        if (!QDesktopServices::openUrl(url))
            failed();
        return;
    }
    // No parent: a launcher that stays with its browser is left running when we end, not killed with us.
    auto* process = new QProcess;
    process->setProgram(launcher);
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    const auto fail = [process, failed = std::move(failed)](bool ended) {
        if (ended && process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0)
            return;
        failed();
    };
    QObject::connect(process, &QProcess::errorOccurred, context ? context : process,
                     [process, fail](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart)
                             fail(false);
                     });
    QObject::connect(process, &QProcess::finished, context ? context : process, [fail] { fail(true); });
    QObject::connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            process->deleteLater();
    });
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->start();
}

void openDocument(const QString& filePath, QObject* context, std::function<void()> failed)
{
    const QFileInfo file(filePath);
    if (!file.exists())
        return failed();
    openDocument(QUrl::fromLocalFile(file.absoluteFilePath()), context, std::move(failed));
}

} // namespace platform
