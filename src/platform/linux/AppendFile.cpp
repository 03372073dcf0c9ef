#include "platform/AppendFile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

AppendFile::~AppendFile()
{
    close();
}

bool AppendFile::append(const QString& path, QByteArrayView bytes)
{
    if (!isOpenAs(path))
        open(path);
    if (m_descriptor < 0)
        return false;
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_descriptor, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

/// Whether the name still leads to the file that is open. Looking costs far less than opening it again.
bool AppendFile::isOpenAs(const QString& path) const
{
    struct stat facts = {};
    return m_descriptor >= 0 && path == m_path && ::stat(m_nativePath.constData(), &facts) == 0
           && quint64(facts.st_dev) == m_device && quint64(facts.st_ino) == m_inode;
}

void AppendFile::open(const QString& path)
{
    close();
    m_path = path;
    m_nativePath = QFile::encodeName(path);
    do
        m_descriptor = ::open(m_nativePath.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    while (m_descriptor < 0 && errno == EINTR);
    struct stat facts = {};
    if (m_descriptor >= 0 && ::fstat(m_descriptor, &facts) != 0)
        close();
    m_device = quint64(facts.st_dev);
    m_inode = quint64(facts.st_ino);
}

void AppendFile::close()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
}

} // namespace platform
