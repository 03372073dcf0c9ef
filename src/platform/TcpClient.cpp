#include "platform/TcpClient.h"

#include "platform/IoError.h"

#include <QNetworkProxy>
#include <QTcpSocket>

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr auto ClosedText = "Connection closed.";

} // namespace

TcpClient::TcpClient(QObject* parent)
    : QObject(parent)
    , m_socket(new QTcpSocket(this))
{
    m_socket->setProxy(QNetworkProxy::NoProxy);
    // Queued, so that a receiver which closes or reconnects never runs inside one of the socket's own calls.
    connect(m_socket, &QTcpSocket::disconnected, this, &TcpClient::reportIfClosed, Qt::QueuedConnection);
}

void TcpClient::connectTo(const QString& host, int port, std::chrono::milliseconds timeout)
{
    close();
    if (host.isEmpty() || port < 1 || port > 65535)
        throw IoError(QString("Invalid address %1:%2").arg(host).arg(port));

    m_socket->connectToHost(host, quint16(port));
    if (!m_socket->waitForConnected(int(timeout.count()))) {
        const QString reason = m_socket->errorString();
        m_socket->abort();
        throw IoError(QString("Cannot connect to %1:%2: %3").arg(host, QString::number(port), reason));
    }
    m_socket->setSocketOption(QTcpSocket::LowDelayOption, 1);
    m_reportedAsConnected = true;
    emit connected();
}

void TcpClient::close()
{
    m_socket->abort();
    m_received.clear();
    reportIfClosed();
}

bool TcpClient::isConnected() const
{
    // The end of the stream only shows once everything before it has been taken from the system.
    while (m_socket->state() == QTcpSocket::ConnectedState) {
        if (!m_socket->waitForReadyRead(0))
            break;
    }
    return m_socket->state() == QTcpSocket::ConnectedState;
}

void TcpClient::write(QByteArrayView bytes, QDeadlineTimer deadline)
{
    if (!isConnected())
        fail(ClosedText);

    m_socket->write(bytes.data(), bytes.size());
    while (m_socket->bytesToWrite() > 0) {
        if (deadline.hasExpired() || !m_socket->waitForBytesWritten(int(deadline.remainingTime()))) {
            const QString reason = deadline.hasExpired() ? QString("Write timed out.") : m_socket->errorString();
            // The rest of a half-sent message must not go out in front of the next one.
            m_socket->abort();
            fail(reason);
        }
    }
}

QByteArray TcpClient::read(qsizetype count, QDeadlineTimer deadline)
{
    if (count < 0)
        throw IoError(QString("Invalid length %1").arg(count));
    // A large body is taken into one block of its size, not grown into it, and handed over without a copy.
    if (m_received.size() < count)
        m_received.reserve(count);
    while (m_received.size() < count)
        receiveMore(deadline, count - m_received.size());

    if (m_received.size() == count)
        return std::exchange(m_received, {});
    const QByteArray bytes = m_received.first(count);
    m_received.remove(0, count);
    return bytes;
}

QByteArray TcpClient::readUntil(char terminator, std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    while (!m_received.contains(terminator))
        receiveMore(deadline);
    return read(m_received.indexOf(terminator) + 1, deadline).chopped(1);
}

qsizetype TcpClient::unreadBytes()
{
    if (m_socket->state() == QTcpSocket::ConnectedState && m_socket->bytesAvailable() == 0)
        m_socket->waitForReadyRead(0);
    return m_received.size() + m_socket->bytesAvailable();
}

qsizetype TcpClient::discardReceived()
{
    isConnected(); // takes in what the system holds
    const qsizetype count = m_received.size() + m_socket->readAll().size();
    m_received.clear();
    return count;
}

void TcpClient::receiveMore(QDeadlineTimer deadline, qsizetype wanted)
{
    // Without events the socket takes in nothing but here, so a trickle cannot outlast the deadline.
    if (m_socket->bytesAvailable() == 0
        && (deadline.hasExpired() || !m_socket->waitForReadyRead(int(deadline.remainingTime()))))
        fail(m_socket->state() == QTcpSocket::ConnectedState ? "Read timed out." : ClosedText);
    // What comes after the wanted bytes stays in the socket, so that it is never copied behind them.
    const qsizetype size = m_received.size();
    const qsizetype taken = std::min<qint64>(wanted, m_socket->bytesAvailable());
    m_received.resize(size + taken);
    m_received.resize(size + std::max<qint64>(0, m_socket->read(m_received.data() + size, taken)));
}

void TcpClient::reportIfClosed()
{
    if (m_socket->state() != QTcpSocket::ConnectedState && std::exchange(m_reportedAsConnected, false))
        emit disconnected();
}

void TcpClient::fail(const QString& reason)
{
    reportIfClosed();
    throw IoError(reason);
}

} // namespace platform
