/*
 * Gives tests their files in a folder of their own, a scripted loopback server, tool runs and a
 * matcher for thrown errors. Failures inside the helpers are recorded as test failures instead of
 * being returned to the caller.
 */
#include "Fixtures.h"

#include "platform/IoError.h"

#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>

#include <future>

QString FolderTest::write(const QString& name, const QByteArray& content) const
{
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return file.fileName();
}

QByteArray FolderTest::read(const QString& name) const
{
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

ScriptedPeer::ScriptedPeer(QList<Script> scripts)
{
    // The thread hands its port to the constructor through this promise, so the constructor
    // returns once the server listens and a client can connect at once.
    std::promise<int> port;
    auto listening = port.get_future();
    m_thread = std::jthread([scripts = std::move(scripts), port = std::move(port)]() mutable {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        port.set_value(server.serverPort());
        // Scripts run one after another, a connection each. A failed wait returns from the lambda
        // alone, which ends the thread without running the rest.
        for (const Script& script : scripts) {
            ASSERT_TRUE(server.waitForNewConnection(10'000));
            QTcpSocket* socket = server.nextPendingConnection();
            script(*socket);
            socket->close();
        }
    });
    m_port = listening.get();
}

void send(QTcpSocket& socket, const QByteArray& bytes)
{
    socket.write(bytes);
    while (socket.bytesToWrite() > 0)
        ASSERT_TRUE(socket.waitForBytesWritten());
}

QString outputOf(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished()) << qPrintable(tool);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    return process.readAllStandardOutput().trimmed();
}

testing::Matcher<std::function<void()>> failsWith(const std::string& words)
{
    return testing::ThrowsMessage<platform::IoError>(testing::HasSubstr(words));
}
