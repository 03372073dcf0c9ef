#include "platform/Files.h"

#include "platform/IoError.h"
#include "platform/Memory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <filesystem>

namespace platform {

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A file of some megabytes, such as a settings file that has grown for years, is read into a block whose pages are
    // laid out a piece at a time, just before the piece is read: taking each page as it is first written costs more
    // than reading the file, and a piece whose pages were just laid out is still in the cache when it is filled.
    constexpr qint64 LargeFile = 4 * 1024 * 1024;
    constexpr qint64 Piece = 1024 * 1024;
    QByteArray content;
    if (const qint64 size = file.size(); size >= LargeFile && !file.isSequential()) {
        content.resize(size);
        qint64 filled = 0;
        while (filled < size) {
            const qint64 piece = std::min(Piece, size - filled);
            preparePagesToFill(content.data() + filled, piece);
            const qint64 read = file.read(content.data() + filled, piece);
            filled += std::max(read, qint64(0));
            if (read < piece)
                break; // cut short meanwhile, or unreadable
        }
        content.resize(filled);
    }
    content += file.readAll(); // what a file that grew meanwhile holds more
    return file.error() == QFile::NoError ? std::optional(content) : std::nullopt;
}

std::optional<QByteArray> readFileUpTo(const QString& path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.read(bytes);
    return file.error() == QFile::NoError ? std::optional(content) : std::nullopt;
}

void replaceFile(const QString& path, const std::function<void(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        write(file);
        if (file.commit())
            return;
    }
    throw IoError(QString("Cannot write %1: %2").arg(path, file.errorString()));
}

void replaceFile(const QString& path, const QByteArray& content)
{
    replaceFile(path, [&](QIODevice& file) { file.write(content); });
}

bool moveFileOver(const QString& path, const QString& newPath)
{
    std::error_code error;
    std::filesystem::rename(QFile(path).filesystemFileName(), QFile(newPath).filesystemFileName(), error);
    return !error;
}

bool liesWithin(const QString& path, const QString& folder)
{
    std::error_code error;
    const auto realPath = [&](const QString& name) {
        return std::filesystem::weakly_canonical(QFile(QDir::cleanPath(name)).filesystemFileName(), error);
    };
    const auto real = realPath(path);
    const auto realFolder = realPath(folder);
    if (error)
        return false;
    const auto relative = real.lexically_relative(realFolder);
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

std::optional<QDateTime> modificationTime(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(file.lastModified().toSecsSinceEpoch());
}

bool setModificationTime(const QString& path, const QDateTime& time)
{
    // A running program cannot be opened for writing, and its owner needs no more than this.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.setFileTime(time, QFile::FileModificationTime);
}

bool makeExecutable(const QString& path)
{
    QFile::Permissions permissions = QFile::permissions(path) | QFile::ExeOwner;
    permissions.setFlag(QFile::ExeGroup, permissions.testFlag(QFile::ReadGroup));
    permissions.setFlag(QFile::ExeOther, permissions.testFlag(QFile::ReadOther));
    return QFile::setPermissions(path, permissions);
}

QString runtimeFilePath(const QString& fileName)
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + '/' + fileName;
}

} // namespace platform
