#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>
#include <utility>

class QObject;

namespace platform {

/// The path of the running program; also known before there is an application object.
QString ownProgramFile();

/// Variables that a started program gets in its environment beside ours.
using Environment = QList<std::pair<QString, QByteArray>>;

/// Starts a program in its own folder, never through a shell, and lets it outlive us. It starts with every signal's
/// default handling, whatever we ignore. Returns its process id, or nothing when it could not be started.
std::optional<qint64> startProgram(const QString& path, const QStringList& arguments = {},
                                   const Environment& environment = {});

/// Runs a program likewise and waits for it. Returns its exit code, or nothing when it did not start or crashed.
std::optional<int> runProgram(const QString& path, const QStringList& arguments = {});

/// Whether another process of this user runs the program with that full path or, ignoring case, that file name. Our
/// own file name stands for our own path, so that other installations are left alone.
bool isProgramRunning(const QString& nameOrPath);

/// Ends the processes that isProgramRunning() finds, so never the caller. False when there was none, or one refused.
bool endProcesses(const QString& nameOrPath);

/// Shows a page or a file in the user's program for it, without waiting for that program. Calls `failed` when it
/// cannot be shown: there is no launcher, it would not start, or it ended with an error. That may happen at once or
/// later from the event loop, for as long as `context` lives; a launcher that stays with the program it started is
/// never waited for. On the offscreen platform the page goes to QDesktopServices, where tests intercept it with
/// setUrlHandler, and fails when nothing takes it.
void openDocument(const QUrl& url, QObject* context, std::function<void()> failed);
/// A file that does not exist fails at once.
void openDocument(const QString& filePath, QObject* context, std::function<void()> failed);

} // namespace platform
