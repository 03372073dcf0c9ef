#pragma once

#include <QLockFile>
#include <QString>

namespace platform {

/// Tells the first of this user's processes that ask for a name from the later ones. The name is free again when the
/// first one's lock is destroyed or its process dies.
class InstanceLock {
public:
    explicit InstanceLock(const QString& name);

    bool isFirst() const { return m_isFirst; }

private:
    QLockFile m_file;
    bool m_isFirst;
};

} // namespace platform
