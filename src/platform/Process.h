#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <utility>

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

/// Shows a page or a file in the user's program for it. Tests intercept both with QDesktopServices::setUrlHandler.
bool openDocument(const QUrl& url);
bool openDocument(const QString& filePath);

} // namespace platform
