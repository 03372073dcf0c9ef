#pragma once

#include <QByteArray>
#include <QList>

#include <atomic>
#include <functional>
#include <thread>

/// A hostile loopback server on a thread of its own. It answers every request of every connection with a head and
/// then a flood: `filler` again and again, `length` bytes in all, as fast as the client takes them, and closes the
/// connection after it. A connection is answered by the next of the floods, the last one again and again.
class FloodPeer {
public:
    /// Whether the bytes that came so far hold a whole request.
    using IsWhole = std::function<bool(const QByteArray& received)>;

    struct Flood {
        QByteArray head;
        QByteArray filler;
        qint64 length = 0;
        /// Answered before the flood, each request with its own text; the flood answers the request after them.
        QList<QByteArray> before;
    };

    FloodPeer(IsWhole isWhole, QList<Flood> floods);
    ~FloodPeer();
    FloodPeer(const FloodPeer&) = delete;
    FloodPeer& operator=(const FloodPeer&) = delete;

    int port() const { return m_port; }
    /// The connections taken so far.
    int connections() const { return m_connections; }

    /// A request of HTTP/1.1 whose head and body have come.
    static bool isWholeHttpRequest(const QByteArray& received);
    /// A request frame of the dispatch server: its length and as many bytes of JSON.
    static bool isWholeFrame(const QByteArray& received);

private:
    void serve(int socket, const Flood& flood);

    IsWhole m_isWhole;
    QList<Flood> m_floods;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<int> m_connections = 0;
    std::atomic<int> m_current = -1;
    std::atomic<bool> m_stopping = false;
    std::jthread m_thread;
};

/// The resident memory of this process from the moment of its making: what it was then and the highest it has been
/// since, in KiB.
class PeakMemory {
public:
    PeakMemory();

    /// How far the high-water mark rose above what was resident at the start, in MiB.
    double riseMiB() const;

private:
    qint64 m_startKb = 0;
};

/// A packet of the dispatch server that says more follow, with this JSON as its body.
QByteArray morePacketOf(const QByteArray& body);

/// `length` zero bytes, packed by gzip: some five hundred kilobytes for 512 MiB.
QByteArray gzipOfZeros(qint64 length);
