#include "platform/Files.h"

#include <QFile>

#include <sys/stat.h>

namespace platform {

std::optional<FileStamp> fileStamp(const QString& path)
{
    struct stat facts = {};
    if (::stat(QFile::encodeName(path).constData(), &facts) != 0)
        return std::nullopt;
    const auto nanoseconds = [](const timespec& time) { return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec; };
    return FileStamp{.device = quint64(facts.st_dev),
                     .inode = quint64(facts.st_ino),
                     .size = qint64(facts.st_size),
                     .modifiedNs = nanoseconds(facts.st_mtim),
                     .changedNs = nanoseconds(facts.st_ctim)};
}

} // namespace platform
