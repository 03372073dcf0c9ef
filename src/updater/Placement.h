#pragma once

#include <QDateTime>
#include <QString>

// Putting a finished download in place. Both throw platform::IoError, and then the installed file is as it was.

namespace updater {

/// The target gets its content, time and permissions together, so that a crash leaves it whole, old or new.
void putInPlace(const QString& download, const QString& target, const QDateTime& time);

/// The same for the running updater, whose old file stays behind under another name until the next time.
void replaceOwnFile(const QString& download, const QString& target, const QDateTime& time);

/// Gives the updater's old file its name back when only that file is there, as an updater stopped while it replaced
/// itself leaves it where a running program cannot be replaced in one step. True when it did.
bool putBackRetiredUpdater(const QString& updater);

} // namespace updater
