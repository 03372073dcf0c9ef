#include "platform/Files.h"

#include <QFile>

namespace platform {

bool isProgramFile(const QString& path)
{
    constexpr QByteArrayView BinaryMark = "\177ELF";
    constexpr QByteArrayView ScriptMark = "#!";

    QFile file(path);
    const QByteArray start = file.open(QIODevice::ReadOnly) ? file.read(BinaryMark.size()) : QByteArray();
    return start.startsWith(BinaryMark) || start.startsWith(ScriptMark);
}

} // namespace platform
