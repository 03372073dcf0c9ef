#include "updater/Placement.h"

#include "core/Installation.h"
#include "platform/Files.h"
#include "platform/IoError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

namespace updater {
namespace {

const QString RetiredUpdaterName = "UpdaterPLORTemp";

void prepare(const QString& download, const QString& target, const QDateTime& time)
{
    if (QFileInfo(target).isFile())
        QFile::setPermissions(download, QFile::permissions(target));
    if (platform::isProgramFile(download) && !platform::makeExecutable(download))
        throw platform::IoError("Cannot make " + target + " executable");
    if (!platform::setModificationTime(download, time))
        throw platform::IoError("Cannot set the time of " + target);
}

/// For a target on another drive, where no move reaches: a copy beside the target can be moved.
bool copyOver(const QString& download, const QString& target, const QDateTime& time)
{
    const QString copy = target + '.' + QFileInfo(download).fileName();
    QFile::remove(copy);
    const auto tidy = qScopeGuard([&] { QFile::remove(copy); });
    return QFile::copy(download, copy) && platform::setModificationTime(copy, time)
           && platform::moveFileOver(copy, target);
}

} // namespace

void putInPlace(const QString& download, const QString& target, const QDateTime& time)
{
    prepare(download, target, time);
    QDir().mkpath(QFileInfo(target).path());
    if (!platform::moveFileOver(download, target) && !copyOver(download, target, time))
        throw platform::IoError("Cannot replace " + target);
}

// The old file gets its second name before the new one takes the first in one step, so that whenever the updater
// stops, a file of its own name is there to start.
void replaceOwnFile(const QString& download, const QString& target, const QDateTime& time)
{
    prepare(download, target, time);
    const QString retired = GS_EXE_PATH + RetiredUpdaterName;
    QFile::remove(retired);
    platform::addName(target, retired);
    if (!platform::moveFileOver(download, target))
        throw platform::IoError("Cannot replace " + target);
}

bool putBackRetiredUpdater(const QString& updater)
{
    const QString retired = QFileInfo(updater).path() + '/' + RetiredUpdaterName;
    return !QFileInfo::exists(updater) && QFileInfo(retired).isFile() && platform::moveFileOver(retired, updater);
}

} // namespace updater
