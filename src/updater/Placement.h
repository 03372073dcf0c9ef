#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>

namespace platform {
class ConfinedName;
}

// Putting a finished download in place. Both throw platform::IoError, and then the installed file is as it was. The
// target is a name relative to the top folder, and its folders are checked again, link by link, at the moment of the
// rename, so that nothing is put outside the top.

namespace updater {

/// A finished download: the name that bears it and the open file.
struct Download {
    const platform::ConfinedName& name;
    QFile& file;
};

/// The target gets its content, time and permissions together, so that a crash leaves it whole, old or new. A time
/// that the file system does not keep as given fails it.
void putInPlace(const Download& download, const QString& top, const QString& target, const QDateTime& time);

/// The same for the running updater, whose old file stays behind under another name until the next time.
void replaceOwnFile(const Download& download, const QString& top, const QString& target, const QDateTime& time);

/// Gives the updater's old file its name back when only that file is there, as an updater stopped while it replaced
/// itself leaves it where a running program cannot be replaced in one step. True when it did.
bool putBackRetiredUpdater(const QString& updater);

} // namespace updater
