/*
 * Passes tagged byte messages between processes over a local socket, one message to a connection.
 * A message is a tag and a length, four little-endian bytes each, then the data. The sender blocks
 * until its bytes are written, while the receiver gathers them as its event loop reports them and
 * emits the message once it is whole.
 */
#include "platform/LocalMessages.h"

#include "platform/Files.h"
#include "platform/IoError.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QtEndian>

using namespace std::chrono_literals;

namespace platform {
namespace {

struct Header {
    quint32_le tag;
    quint32_le length;
};

constexpr qint64 HeaderSize = sizeof(Header);
constexpr quint32 LargestMessage = 64 << 20;

QString socketPath(const QString& name)
{
    return runtimeFilePath(name + ".socket");
}

bool reach(QLocalSocket& socket, const QString& name, std::chrono::milliseconds timeout)
{
    socket.connectToServer(socketPath(name));
    return socket.waitForConnected(int(timeout.count()));
}

} // namespace

LocalMessageReceiver::LocalMessageReceiver(QObject* parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &LocalMessageReceiver::acceptSenders);
}

bool LocalMessageReceiver::listen(const QString& name)
{
    // Must come before the removal below, which would otherwise take the socket from a receiver
    // that still answers.
    if (QLocalSocket probe; reach(probe, name, 1s))
        return false;

    // A socket that nobody answers on was left by a crash.
    QLocalServer::removeServer(socketPath(name));
    return m_server->listen(socketPath(name));
}

void LocalMessageReceiver::acceptSenders()
{
    while (QLocalSocket* sender = m_server->nextPendingConnection()) {
        connect(sender, &QLocalSocket::readyRead, this, [this, sender] { readMessage(*sender); });
        connect(sender, &QLocalSocket::disconnected, sender, &QObject::deleteLater);
    }
}

void LocalMessageReceiver::readMessage(QLocalSocket& sender)
{
    Header header;
    // Peeking leaves the header buffered, so each readyRead starts afresh: with a length of 100,
    // nothing is taken until 108 bytes are there.
    if (sender.peek(reinterpret_cast<char*>(&header), HeaderSize) < HeaderSize)
        return;

    if (header.length > LargestMessage) {
        sender.abort();
    } else if (sender.bytesAvailable() >= HeaderSize + header.length) {
        sender.skip(HeaderSize);
        const QByteArray data = sender.read(header.length);
        // Drops whatever follows the first message; the data was read out before.
        sender.abort();
        emit received(header.tag, data);
    }
}

void sendLocalMessage(const QString& name, quint32 tag, const QByteArray& data, std::chrono::milliseconds timeout)
{
    QLocalSocket socket;
    if (!reach(socket, name, timeout))
        throw IoError(socket.errorString());

    const Header header{quint32_le(tag), quint32_le(quint32(data.size()))};
    socket.write(reinterpret_cast<const char*>(&header), HeaderSize);
    socket.write(data);
    // Writing only fills the buffer, so it is drained here before the socket is destroyed. The
    // timeout holds for each wait, not for the whole message.
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(int(timeout.count())))
            throw IoError(socket.errorString());
    }
}

} // namespace platform
