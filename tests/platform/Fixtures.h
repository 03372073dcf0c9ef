#pragma once

#include "support/Printers.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <functional>
#include <thread>

class QTcpSocket;

/// A test with a folder of its own.
class FolderTest : public testing::Test {
protected:
    QString folder() const { return m_folder.path(); }
    QString path(const QString& name) const { return m_folder.filePath(name); }

    /// Returns the file's path.
    QString write(const QString& name, const QByteArray& content) const;
    QByteArray read(const QString& name) const;

private:
    QTemporaryDir m_folder;
};

/// A loopback server on its own thread, which gives each connection to the next script and then closes it.
class ScriptedPeer {
public:
    using Script = std::function<void(QTcpSocket&)>;

    explicit ScriptedPeer(QList<Script> scripts);

    int port() const { return m_port; }

private:
    int m_port = 0;
    std::jthread m_thread;
};

void send(QTcpSocket& socket, const QByteArray& bytes);

/// What a tool prints. The test fails when the tool does.
QString outputOf(const QString& tool, const QStringList& arguments);

/// Matches a function that throws platform::IoError with these words in its text.
testing::Matcher<std::function<void()>> failsWith(const std::string& words);
