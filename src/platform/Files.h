#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace platform {

/// The whole file, or nothing when it is missing or unreadable.
std::optional<QByteArray> readFile(const QString& path);

/// The file's first bytes, at most so many of them, so that a file past a limit costs no more than the limit.
std::optional<QByteArray> readFileUpTo(const QString& path, qint64 bytes);

/// Gives the file new content in one step: whatever happens, even a crash, it is whole, old or new. It keeps its
/// permissions and may be a running program. Throws IoError, or what `write` throws.
void replaceFile(const QString& path, const std::function<void(QIODevice&)>& write);
void replaceFile(const QString& path, const QByteArray& content);

/// Renames a file in one step, over any file of the new name. False when that fails, as it does between drives.
bool moveFileOver(const QString& path, const QString& newPath);

/// Whether the path, with every symbolic link on it followed as far as it exists, stays inside the folder.
bool liesWithin(const QString& path, const QString& folder);

/// What every write of a file changes: which file the name leads to, its size and its times, to the nanosecond.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

/// Nothing for a missing file.
std::optional<FileStamp> fileStamp(const QString& path);

/// The local time of the last write, in whole seconds; nothing for a missing file.
std::optional<QDateTime> modificationTime(const QString& path);
bool setModificationTime(const QString& path, const QDateTime& time);

/// Lets everybody who may read the file run it.
bool makeExecutable(const QString& path);

/// The path for a lock or a socket in a folder that only this user can reach.
QString runtimeFilePath(const QString& fileName);

} // namespace platform
