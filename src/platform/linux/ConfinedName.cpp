/*
 * Works on a file below a top folder without following links in the name. The constructor walks
 * down folder by folder and keeps a descriptor of the last one; the methods then combine that
 * descriptor with the leaf name, so a folder renamed or replaced by a link later does not lead
 * them elsewhere. A negative descriptor means that the folder does not exist, which the queries
 * answer as if the file were absent. moveTo() puts a written file in place and compares device and
 * inode to make sure that the name bears the very file that was written. The free functions at the
 * end work on open files rather than names.
 */
#include "platform/ConfinedName.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr mode_t NewFolderMode = 0777; // less what the umask takes, as for every folder made
constexpr mode_t NewFileMode = 0666;

// Reads errno, so it must come before a call that could change it.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The browser library exports a `close` of its own, which a plain call here would bind the updater to.
void closeDescriptor(int descriptor)
{
    ::close_range(unsigned(descriptor), unsigned(descriptor), 0);
}

// O_NOFOLLOW guards just the last part of a path, so `name` must be a single part; this is why the
// constructor opens the folders one at a time.
int openFolder(int parent, const QByteArray& name)
{
    return ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Tells of a link itself, not of what it leads to. Nothing comes back for any failure, not just
// for a missing name.
std::optional<struct stat> factsOf(int folder, const QByteArray& leaf)
{
    struct stat facts = {};
    if (::fstatat(folder, leaf.constData(), &facts, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return facts;
}

struct stat factsOf(const QFileDevice& file)
{
    struct stat facts = {};
    if (::fstat(file.handle(), &facts) != 0)
        throw IoError("Cannot read the facts of an open file: " + systemError());
    return facts;
}

bool sameFile(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Qt has separate flags for the owner and the current user, but the mode has one set of bits for
// both. Reading a mode sets the two together; writing one takes either.
constexpr std::array<std::pair<mode_t, QFile::Permissions>, 9> PermissionBits{{
    {S_IRUSR, QFile::ReadOwner | QFile::ReadUser},
    {S_IWUSR, QFile::WriteOwner | QFile::WriteUser},
    {S_IXUSR, QFile::ExeOwner | QFile::ExeUser},
    {S_IRGRP, QFile::ReadGroup},
    {S_IWGRP, QFile::WriteGroup},
    {S_IXGRP, QFile::ExeGroup},
    {S_IROTH, QFile::ReadOther},
    {S_IWOTH, QFile::WriteOther},
    {S_IXOTH, QFile::ExeOther},
}};

QFile::Permissions permissionsOf(mode_t mode)
{
    QFile::Permissions permissions;
    for (const auto& [bit, flags] : PermissionBits) {
        if (mode & bit)
            permissions |= flags;
    }
    return permissions;
}

} // namespace

ConfinedName::ConfinedName(const QString& top, const QString& name, bool createsFolders)
    : m_path(top.endsWith('/') ? top + name : top + '/' + name)
{
    QList<QByteArray> parts = QFile::encodeName(name).split('/');
    parts.removeAll(QByteArray());
    // Empty parts were dropped, so "a//b" means "a/b", but "a/../b" is refused, because ".." would
    // lead out of the folder already reached.
    if (parts.isEmpty() || parts.contains(".") || parts.contains(".."))
        throw IoError(m_path + " does not name a file below " + top);
    m_leaf = parts.takeLast();

    // Links in the path of `top` itself are followed; the ban starts below it.
    m_folder = ::open(QFile::encodeName(top).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const QByteArray& part : parts) {
        if (m_folder < 0)
            break;
        int next = openFolder(m_folder, part);
        // A folder just made is opened by the same call as the others, so a link put in its place
        // in the meantime is refused too.
        if (next < 0 && errno == ENOENT && createsFolders && ::mkdirat(m_folder, part.constData(), NewFolderMode) == 0)
            next = openFolder(m_folder, part);
        // Closing the parent may change errno, which the next round and the checks after the loop
        // still need.
        const int error = errno;
        closeDescriptor(std::exchange(m_folder, next));
        errno = error;
    }
    // A missing folder is an error only when folders were to be created; otherwise the object
    // stays usable with m_folder at -1. After a successful walk errno means nothing, hence the
    // test of m_folder beside it.
    const bool isMissing = errno == ENOENT && !createsFolders;
    if (m_folder < 0 && !isMissing)
        throw IoError(QString("Cannot reach the folder of %1 without a link: %2").arg(m_path, systemError()));
}

ConfinedName::~ConfinedName()
{
    if (m_folder >= 0)
        closeDescriptor(m_folder);
}

ConfinedName::ConfinedName(ConfinedName&& other) noexcept
    : m_folder(std::exchange(other.m_folder, -1))
    , m_leaf(std::move(other.m_leaf))
    , m_path(std::move(other.m_path))
{
}

std::optional<QFile::Permissions> ConfinedName::filePermissions() const
{
    // The facts are those of the name itself, so a link to a file has no permissions here, just as
    // a folder has none.
    const auto facts = m_folder < 0 ? std::nullopt : factsOf(m_folder, m_leaf);
    if (!facts || !S_ISREG(facts->st_mode))
        return std::nullopt;
    return permissionsOf(facts->st_mode);
}

std::unique_ptr<QFile> ConfinedName::createNew() const
{
    // O_EXCL makes this fail when the name is taken, even by a dangling link, so the returned file
    // is a new one.
    const int descriptor =
        ::openat(m_folder, m_leaf.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NewFileMode);
    if (descriptor < 0)
        throw IoError(QString("Cannot create %1 anew: %2").arg(m_path, systemError()));
    auto file = std::make_unique<QFile>();
    // The QFile closes the descriptor once it has opened it; until then that is up to this method.
    if (!file->open(descriptor, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        closeDescriptor(descriptor);
        throw IoError("Cannot open " + m_path + ": " + file->errorString());
    }
    return file;
}

// A name that is already gone, or whose folder is missing, counts as removed. A folder is not
// removed, since no flag asks for that.
bool ConfinedName::remove() const
{
    return m_folder < 0 || ::unlinkat(m_folder, m_leaf.constData(), 0) == 0 || errno == ENOENT;
}

bool ConfinedName::exists() const
{
    return m_folder >= 0 && factsOf(m_folder, m_leaf).has_value();
}

std::unique_ptr<QFile> ConfinedName::openExisting() const
{
    // O_NONBLOCK keeps the call from hanging on a named pipe that nobody writes to. The type is
    // then checked on the descriptor, not on the name, so nothing can be swapped in between check
    // and use.
    const int descriptor =
        m_folder < 0 ? -1 : ::openat(m_folder, m_leaf.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat facts = {};
    auto file = std::make_unique<QFile>();
    if (::fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode)
        || !file->open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        closeDescriptor(descriptor);
        return nullptr;
    }
    return file;
}

// `file` is the open file that this name should bear. What it replaces at the target goes to
// `oldName`, or is deleted when that is null.
void ConfinedName::moveTo(const QFileDevice& file, const ConfinedName& to, const ConfinedName* oldName) const
{
    const struct stat own = factsOf(file);
    const auto bears = [&](const ConfinedName& name) {
        const auto facts = factsOf(name.m_folder, name.m_leaf);
        return facts && sameFile(*facts, own);
    };
    if (!bears(*this))
        throw IoError(m_path + " was replaced while it was written");
    const auto renameFailed = [&] {
        const QString text = QString("Cannot rename %1 to %2: %3").arg(m_path, to.m_path, systemError());
        // A rename across devices gets its own exception type, so that a caller can tell it from
        // other failures.
        if (errno == EXDEV)
            throw CrossesDevices(text);
        throw IoError(text);
    };
    // After an exchange the replaced file sits at this name, from where it moves on to its old
    // name or is removed.
    const auto takeOld = [&] {
        if (oldName)
            ::renameat(m_folder, m_leaf.constData(), oldName->m_folder, oldName->m_leaf.constData());
        else
            ::unlinkat(m_folder, m_leaf.constData(), 0);
    };

    // The two names change places, so that what bore the target is never lost: should something else have been
    // swapped in at this name since the check, the target bears that, and the two change back.
    // A folder at the target is left to the plain rename, which refuses it.
    const auto target = factsOf(to.m_folder, to.m_leaf);
    const bool hadTarget = target.has_value();
    // RENAME_NOREPLACE covers a file that turns up at the target after the look above: the rename
    // then fails instead of overwriting it.
    const unsigned how = hadTarget ? RENAME_EXCHANGE : RENAME_NOREPLACE;
    if ((!target || !S_ISDIR(target->st_mode))
        && ::renameat2(m_folder, m_leaf.constData(), to.m_folder, to.m_leaf.constData(), how) == 0) {
        if (!bears(to)) {
            if (hadTarget)
                ::renameat2(m_folder, m_leaf.constData(), to.m_folder, to.m_leaf.constData(), RENAME_EXCHANGE);
            else
                ::unlinkat(to.m_folder, to.m_leaf.constData(), 0);
            throw IoError(m_path + " was replaced while it was put in place");
        }
        if (hadTarget)
            takeOld();
        return;
    }
    // EINVAL and ENOSYS say that the file system or the kernel lacks such renames, which leaves
    // the plain way below; other errors are final. With a folder at the target no rename was
    // tried, so errno is not consulted.
    if ((!target || !S_ISDIR(target->st_mode)) && errno != EINVAL && errno != ENOSYS)
        renameFailed();

    // A file system that cannot exchange two names: the old file gets its second name before the rename.
    if (oldName && hadTarget && !to.keepAs(*oldName))
        throw IoError(QString("Cannot keep %1 as %2: %3").arg(to.m_path, oldName->m_path, systemError()));
    if (::renameat(m_folder, m_leaf.constData(), to.m_folder, to.m_leaf.constData()) != 0)
        renameFailed();
    // Something swapped in during the moment between the check and the rename went where the file should have gone.
    if (!bears(to)) {
        ::unlinkat(to.m_folder, to.m_leaf.constData(), 0);
        throw IoError(m_path + " was replaced while it was put in place");
    }
}

// Tries a hard link first, which needs no copying and leaves the content where it is. Where that
// fails, a regular file is copied with its mode and times.
bool ConfinedName::keepAs(const ConfinedName& other) const
{
    if (::linkat(m_folder, m_leaf.constData(), other.m_folder, other.m_leaf.constData(), 0) == 0)
        return true;
    const auto from = openExisting();
    if (!from)
        return false;
    try {
        const auto copy = other.createNew();
        const struct stat facts = factsOf(*from);
        // One call may copy less than asked and moves `offset` on by what it did copy. A result of
        // 0 means that the file has become shorter than its facts say; treating it as a failure
        // keeps the loop from running forever.
        for (off_t offset = 0; offset < facts.st_size;) {
            const ssize_t copied =
                ::copy_file_range(from->handle(), &offset, copy->handle(), nullptr, size_t(facts.st_size - offset), 0);
            if (copied <= 0)
                throw IoError(systemError());
        }
        const std::array<timespec, 2> times{facts.st_atim, facts.st_mtim};
        // The times come after the content, since writing would change them again. fchmod ignores
        // the umask, so the copy gets the exact mode.
        if (::fchmod(copy->handle(), facts.st_mode & 07777) != 0 || ::futimens(copy->handle(), times.data()) != 0)
            throw IoError(systemError());
        return true;
    } catch (const IoError&) {
        other.remove();
        return false;
    }
}

void stampModificationTime(const QFileDevice& file, const QDateTime& time)
{
    const timespec wanted{.tv_sec = time.toSecsSinceEpoch(), .tv_nsec = 0};
    const std::array<timespec, 2> times{timespec{.tv_sec = 0, .tv_nsec = UTIME_OMIT}, wanted};
    if (::futimens(file.handle(), times.data()) != 0)
        throw IoError("Cannot set the time of a file: " + systemError());
    // Read back because a file system may store coarser times without reporting an error: one with
    // steps of two seconds cannot keep 12:00:01, and the difference is thrown here.
    const struct stat kept = factsOf(file);
    if (kept.st_mtim.tv_sec != wanted.tv_sec || kept.st_mtim.tv_nsec != 0)
        throw IoError(QString("The file system keeps %1 in place of the time %2")
                          .arg(QDateTime::fromSecsSinceEpoch(kept.st_mtim.tv_sec).toString(Qt::ISODate),
                               time.toString(Qt::ISODate)));
}

QFile::Permissions openFilePermissions(const QFileDevice& file)
{
    return permissionsOf(factsOf(file).st_mode);
}

bool setOpenFilePermissions(const QFileDevice& file, QFile::Permissions permissions)
{
    // Starting from zero clears what the flags do not name, including the set-user-ID bit.
    // ReadOwner, WriteOwner and ReadGroup together give 0640.
    mode_t mode = 0;
    for (const auto& [bit, flags] : PermissionBits) {
        if (permissions & flags)
            mode |= bit;
    }
    return ::fchmod(file.handle(), mode) == 0;
}

bool isProgramContent(const QFileDevice& file)
{
    constexpr QByteArrayView BinaryMark = "\177ELF";
    constexpr QByteArrayView ScriptMark = "#!";

    std::array<char, BinaryMark.size()> start = {};
    // pread leaves the file's position alone, so the caller can go on reading or writing where it
    // was.
    const ssize_t count = ::pread(file.handle(), start.data(), start.size(), 0);
    // Holds just the bytes that were read: a file shorter than the mark compares by what it has,
    // and a failed read gives an empty view, which matches neither mark.
    const QByteArrayView head(start.data(), std::max<ssize_t>(count, 0));
    return head.startsWith(BinaryMark) || head.startsWith(ScriptMark);
}

} // namespace platform
