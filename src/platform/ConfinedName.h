#pragma once

#include "platform/IoError.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

#include <memory>
#include <optional>

namespace platform {

/// What ConfinedName::moveTo throws when the two names lie on different file systems, which no rename joins.
struct CrossesDevices : IoError {
    using IoError::IoError;
};

/// A name below a top folder, whose folders are opened one at a time from the top without following a symbolic link.
/// All that is done through it stays below the top: a link planted on the way, before or while the work goes on, makes
/// it fail rather than lead out. The top folder itself is trusted as given.
class ConfinedName {
public:
    /// Opens the folders of the relative `name` below `top`, creating those that are missing when asked. Throws IoError
    /// when a part of the way is a link or no folder, or when the name would leave the top. Where a folder is missing
    /// and none are created, the name names nothing: removing it succeeds, and nothing can be put there.
    ConfinedName(const QString& top, const QString& name, bool createsFolders = false);
    ~ConfinedName();
    ConfinedName(ConfinedName&& other) noexcept;
    ConfinedName& operator=(ConfinedName&&) = delete;
    Q_DISABLE_COPY(ConfinedName)

    /// The whole path, for messages.
    const QString& path() const { return m_path; }

    /// The permissions of a regular file of this name; nothing when the name is missing or something else bears it.
    std::optional<QFile::Permissions> filePermissions() const;

    /// A file of this name that was not there before in any form, open for reading and writing without a buffer of its
    /// own, so that each write's error shows at once. Never one that a link leads to. Throws IoError.
    std::unique_ptr<QFile> createNew() const;

    /// Removes what bears the name: a link itself, never what it leads to. False when something of the name is left.
    bool remove() const;

    /// Whether anything bears the name, a link included.
    bool exists() const;

    /// The regular file of this name, open for reading; nothing when the name is missing or a link or something else
    /// bears it.
    std::unique_ptr<QFile> openExisting() const;

    /// Gives the open file, which bears this name, the name `to` in one step, over whatever bore that. Throws IoError
    /// when this name no longer bears the file, or `to` did not come to bear it; CrossesDevices between file systems.
    /// Whatever bore `to` before is then removed, or takes the name `oldName` when one is given; where `to` ends up
    /// bearing something else, what bore it before is given its name back.
    void moveTo(const QFileDevice& file, const ConfinedName& to, const ConfinedName* oldName = nullptr) const;

private:
    /// Gives the file of this name a second name or, where the file system has no second names, a copy of it with its
    /// permissions and time. False when neither works.
    bool keepAs(const ConfinedName& other) const;

    int m_folder = -1;
    QByteArray m_leaf;
    QString m_path;
};

/// Sets the open file's last-write time and reads it back. Throws IoError when the file system keeps another time, as
/// one does for a time outside the years that it can hold.
void stampModificationTime(const QFileDevice& file, const QDateTime& time);

QFile::Permissions openFilePermissions(const QFileDevice& file);

/// Sets the open file's permissions. False when the system refuses.
bool setOpenFilePermissions(const QFileDevice& file, QFile::Permissions permissions);

/// Whether the open file's content is of a kind that this system can run.
bool isProgramContent(const QFileDevice& file);

} // namespace platform
