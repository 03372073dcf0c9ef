#include "updater/Placement.h"

#include "updater/Manifest.h"

#include "platform/ConfinedName.h"
#include "platform/Files.h"
#include "platform/IoError.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace updater {
namespace {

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
        // A write cut short says why only when the rest is written again.
        for (qint64 written = 0; written < block.size();) {
            const qint64 count = to.write(block.constData() + written, block.size() - written);
            if (count <= 0)
                throw platform::IoError("Cannot write a copy of the download: " + to.errorString());
            written += count;
        }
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

// The new file and the old one change names in one step, so that whenever the updater stops, a file of its own name
// is there to start; the old one then takes its second name.
void replaceOwnFile(const Download& download, const QString& top, const QString& target, const QDateTime& time)
{
    const platform::ConfinedName place(top, target);
    prepare(download.file, place, time);
    const platform::ConfinedName retired(top, RetiredUpdaterName);
    retired.remove();
    download.name.moveTo(download.file, place, &retired);
}

bool putBackRetiredUpdater(const QString& updater)
{
    const QFileInfo updaterFile(updater);
    try {
        const platform::ConfinedName place(updaterFile.path(), updaterFile.fileName());
        const platform::ConfinedName retired(updaterFile.path(), RetiredUpdaterName);
        const auto file = place.exists() ? nullptr : retired.openExisting();
        if (!file)
            return false;
        retired.moveTo(*file, place);
        return true;
    } catch (const platform::IoError&) {
        return false;
    }
}

} // namespace updater
