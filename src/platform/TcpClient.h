#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <QDeadlineTimer>

#include <chrono>
#include <functional>
#include <limits>

class QTcpSocket;

namespace platform {

/// A TCP connection whose calls block without handling events and throw IoError when they fail.
///
/// What the peer sent before it closed can still be read. A time-out leaves the connection open.
class TcpClient : public QObject {
    Q_OBJECT

public:
    explicit TcpClient(QObject* parent = nullptr);

    /// Closes the present connection first, if there is one.
    void connectTo(const QString& host, int port, std::chrono::milliseconds timeout);
    void close();

    /// Also notices a peer that has closed since events were last handled, unless what it sent before waits unread.
    bool isConnected() const;

    /// All the bytes, or none of the rest once the deadline has passed, however slowly the peer takes them.
    void write(QByteArrayView bytes, QDeadlineTimer deadline = QDeadlineTimer(std::chrono::seconds(30)));

    /// Exactly `count` bytes. The deadline, or a time-out from now, bounds the whole call, however slowly they come.
    QByteArray read(qsizetype count, QDeadlineTimer deadline);
    /// The same, handed to `take` a piece at a time as they come, so that they need not be held whole.
    void readEach(qsizetype count, QDeadlineTimer deadline, const std::function<void(QByteArrayView)>& take);

    /// The bytes before the next terminator, which is consumed but not returned. Throws ReplyTooLong, keeping no more
    /// than about `longest` bytes, when that many come without it.
    QByteArray readUntil(char terminator, qsizetype longest, std::chrono::milliseconds timeout);

    /// How many bytes have arrived and wait to be read, without waiting for more: what the system holds is looked at
    /// once, so a peer that never stops sending cannot hold the call. Of a reply that keeps coming, no more than
    /// 64 KiB are taken in ahead of what was read; the rest waits in the system and is not counted.
    qsizetype unreadBytes();

    /// Drops what has arrived and was not read, such as the rest of a damaged reply, and tells how many bytes. Of a
    /// peer that keeps sending it drops some tens of megabytes and leaves the rest, keeping no more than the system
    /// holds at a time.
    qsizetype discardReceived();

signals:
    void connected();

    /// Follows each connected() once, whichever side closed; not emitted on destruction.
    void disconnected();

private:
    /// Takes in up to `wanted` more bytes, waiting for the first of them until the deadline.
    void receiveMore(QDeadlineTimer deadline, qsizetype wanted = std::numeric_limits<qsizetype>::max());
    /// Until some bytes wait in the socket, or fails.
    void awaitBytes(QDeadlineTimer deadline);
    void reportIfClosed();
    [[noreturn]] void fail(const QString& reason);

    QTcpSocket* m_socket;
    QByteArray m_received;
    bool m_reportedAsConnected = false;
};

} // namespace platform
