#include "platform/TcpClient.h"

#include "platform/IoError.h"

#include <QNetworkProxy>
#include <QTcpSocket>

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr auto ClosedText = "Connection closed.";
/// What is taken in from the system ahead of what is read, and so also what is taken in to see whether the peer has
/// closed, before it counts as still there: a peer that never stops sending would otherwise fill the memory while the
/// client only looks. The rest waits in the system, which holds it outside the program. A large packet is taken in so
/// many bytes at a time, straight into its own block.
constexpr qint64 LongestLook = 64 * 1024;
/// What one call drops of a peer that keeps sending; the rest waits, so that the call ends.
constexpr qint64 LongestDrop = 64 * 1024 * 1024;

} // namespace

TcpClient::TcpClient(QObject* parent)
    : QObject(parent)
    , m_socket(new QTcpSocket(this))
{
    m_socket->setProxy(QNetworkProxy::NoProxy);
    // Left unbounded, the socket takes in all that the system holds whenever it is read, which for a paged reply can
    // be many packets ahead of the one being read: some megabytes held beside the day that the reply replaces. What
    // it takes in of the next packet waits beside the rows built of this one for as long as they are read.
    m_socket->setReadBufferSize(LongestLook);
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
    while (m_socket->state() == QTcpSocket::ConnectedState && m_socket->bytesAvailable() < LongestLook) {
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

void TcpClient::readEach(qsizetype count, QDeadlineTimer deadline, const std::function<void(QByteArrayView)>& take)
{
    if (count < 0)
        throw IoError(QString("Invalid length %1").arg(count));
    if (!m_received.isEmpty()) {
        const QByteArray first = read(std::min(count, m_received.size()), deadline);
        count -= first.size();
        take(first);
    }
    // A piece is what the socket holds at a time.
    QByteArray piece(std::min(count, LongestLook), Qt::Uninitialized);
    while (count > 0) {
        awaitBytes(deadline);
        const qint64 got = m_socket->read(piece.data(), std::min<qint64>(count, piece.size()));
        if (got <= 0)
            continue;
        count -= got;
        take(QByteArrayView(piece.constData(), got));
    }
}

QByteArray TcpClient::readUntil(char terminator, qsizetype longest, std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    qsizetype searched = 0;
    qsizetype end = -1;
    while ((end = m_received.indexOf(terminator, searched)) < 0 && m_received.size() <= longest) {
        searched = m_received.size();
        receiveMore(deadline, longest + 1 - searched);
    }
    if (end < 0 || end > longest) {
        const qsizetype came = m_received.size();
        m_received.clear();
        throw ReplyTooLong(QString("No end within %1 bytes (%2 came).").arg(longest).arg(came));
    }
    return read(end + 1, deadline).chopped(1);
}

qsizetype TcpClient::unreadBytes()
{
    if (m_socket->state() == QTcpSocket::ConnectedState && m_socket->bytesAvailable() == 0)
        m_socket->waitForReadyRead(0);
    return m_received.size() + m_socket->bytesAvailable();
}

qsizetype TcpClient::discardReceived()
{
    qsizetype count = std::exchange(m_received, {}).size();
    // Dropped as it is taken in, a system's buffer at a time.
    do
        count += m_socket->skip(m_socket->bytesAvailable());
    while (count < LongestDrop && m_socket->state() == QTcpSocket::ConnectedState && m_socket->waitForReadyRead(0));
    isConnected(); // notices a peer that closed after what it sent
    return count;
}

void TcpClient::awaitBytes(QDeadlineTimer deadline)
{
    // Without events the socket takes in nothing but here, so a trickle cannot outlast the deadline.
    if (m_socket->bytesAvailable() == 0
        && (deadline.hasExpired() || !m_socket->waitForReadyRead(int(deadline.remainingTime()))))
        fail(m_socket->state() == QTcpSocket::ConnectedState ? "Read timed out." : ClosedText);
}

void TcpClient::receiveMore(QDeadlineTimer deadline, qsizetype wanted)
{
    awaitBytes(deadline);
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
