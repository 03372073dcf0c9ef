#include "platform/AppendFile.h"

#include <sys/stat.h>

namespace platform {

AppendFile::~AppendFile()
{
    close();
}

bool AppendFile::append(const QString& path, QByteArrayView bytes)
{
    if (!isOpenAs(path))
        open(path);
    // Unbuffered, each write reaches the system before it returns.
    return m_file.isOpen() && m_file.write(bytes.data(), bytes.size()) == bytes.size();
}

/// Whether the name still leads to the file that is open. Looking costs far less than opening it again.
bool AppendFile::isOpenAs(const QString& path) const
{
    struct stat facts = {};
    return m_file.isOpen() && path == m_path && ::stat(m_nativePath.constData(), &facts) == 0
           && quint64(facts.st_dev) == m_device && quint64(facts.st_ino) == m_inode;
}

void AppendFile::open(const QString& path)
{
    close();
    m_path = path;
    m_nativePath = QFile::encodeName(path);
    m_file.setFileName(path);
    struct stat facts = {};
    if (!m_file.open(QIODevice::Append | QIODevice::Unbuffered) || ::fstat(m_file.handle(), &facts) != 0)
        close();
    m_device = quint64(facts.st_dev);
    m_inode = quint64(facts.st_ino);
}

void AppendFile::close()
{
    m_file.close();
}

} // namespace platform
