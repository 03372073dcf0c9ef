#include "updater/Placement.h"

#include "platform/ConfinedName.h"
#include "platform/Files.h"
#include "platform/IoError.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace updater {
namespace {

const QString RetiredUpdaterName = "UpdaterPLORTemp";
constexpr qint64 CopyBlock = 1 << 16;

void prepare(QFile& file, const platform::ConfinedName& target, const QDateTime& time)
{
    QFile::Permissions permissions = target.filePermissions().value_or(platform::openFilePermissions(file));
    if (platform::isProgramContent(file)) {
        permissions |= QFile::ExeOwner | QFile::ExeUser;
        permissions.setFlag(QFile::ExeGroup, permissions.testFlag(QFile::ReadGroup));
        permissions.setFlag(QFile::ExeOther, permissions.testFlag(QFile::ReadOther));
    }
    if (!platform::setOpenFilePermissions(file, permissions))
        throw platform::IoError("Cannot set the permissions of " + target.path());
    platform::stampModificationTime(file, time);
}

void copyContent(QFile& from, QFile& to)
{
    if (!from.seek(0))
        throw platform::IoError("Cannot read the download: " + from.errorString());
    while (!from.atEnd()) {
        const QByteArray block = from.read(CopyBlock);
        if (block.isEmpty() && from.error() != QFile::NoError)
            throw platform::IoError("Cannot read the download: " + from.errorString());
        if (to.write(block) != block.size())
            throw platform::IoError("Cannot write a copy of the download: " + to.errorString());
    }
}

/// For a target on another file system, where no rename reaches: a copy beside the target can be renamed.
void copyOver(const Download& download, const QString& top, const QString& target, const QDateTime& time)
{
    const platform::ConfinedName copy(top, target + '.' + QFileInfo(download.name.path()).fileName(), true);
    copy.remove();
    const auto tidy = qScopeGuard([&] { copy.remove(); });
    const auto file = copy.createNew();
    copyContent(download.file, *file);
    const platform::ConfinedName place(top, target, true);
    prepare(*file, place, time);
    copy.moveTo(*file, place);
}

} // namespace

void putInPlace(const Download& download, const QString& top, const QString& target, const QDateTime& time)
{
    const platform::ConfinedName place(top, target, true);
    prepare(download.file, place, time);
    try {
        download.name.moveTo(download.file, place);
    } catch (const platform::CrossesDevices&) {
        copyOver(download, top, target, time);
    }
}

// The old file gets its second name before the new one takes the first in one step, so that whenever the updater
// stops, a file of its own name is there to start.
void replaceOwnFile(const Download& download, const QString& top, const QString& target, const QDateTime& time)
{
    const platform::ConfinedName place(top, target);
    prepare(download.file, place, time);
    const platform::ConfinedName retired(top, RetiredUpdaterName);
    retired.remove();
    place.linkAs(retired);
    download.name.moveTo(download.file, place);
}

bool putBackRetiredUpdater(const QString& updater)
{
    const QString retired = QFileInfo(updater).path() + '/' + RetiredUpdaterName;
    return !QFileInfo::exists(updater) && QFileInfo(retired).isFile() && platform::moveFileOver(retired, updater);
}

} // namespace updater
