#include "platform/InstanceLock.h"

#include "platform/Files.h"

namespace platform {

InstanceLock::InstanceLock(const QString& name)
    : m_file(runtimeFilePath(name + ".lock"))
{
    m_file.setStaleLockTime(0);
    // Only a living rival makes us second; a folder that cannot hold the lock must not keep the program from working.
    m_isFirst = m_file.tryLock() || m_file.error() != QLockFile::LockFailedError;
}

} // namespace platform
