#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace platform {

/// A file that lines are added to, kept open from one line to the next. What append() wrote has reached the system
/// when it returns, so it stays in the file however the program ends. A file that was removed or replaced under its
/// name since the last line, or another name, is opened anew.
class AppendFile {
public:
    AppendFile() = default;
    ~AppendFile();
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    /// Adds the bytes at the end of the file, which it creates when missing. False when not all of them were written.
    bool append(const QString& path, QByteArrayView bytes);

private:
    bool isOpenAs(const QString& path) const;
    void open(const QString& path);
    void close();

    QString m_path;
    QByteArray m_nativePath;
    QFile m_file;
    quint64 m_device = 0;
    quint64 m_inode = 0;
};

} // namespace platform
