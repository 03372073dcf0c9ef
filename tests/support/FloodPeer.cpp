/*
 * Serves prepared replies on a loopback socket and measures how far memory rises in this process.
 * The constructor opens the port and starts a thread that takes one connection at a time and hands
 * it to serve(). The destructor stops that thread through m_stopping, and through m_current when
 * it is held up in a send. PeakMemory compares the kernel's high-water mark with the resident size
 * at its making, so it has to be made just before the work it measures.
 */
#include "support/FloodPeer.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <zlib.h>

#include <fstream>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Limits each wait for a connection or for data, so that an idle thread sees m_stopping within
// about 50 ms.
constexpr int PollMs = 50;

/// A figure of /proc/self/status, in KiB.
qint64 statusFigure(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // For "VmRSS:     1234 kB" the name and colon are cut off; stoll skips the blanks and
        // stops at the unit, which gives 1234.
        if (line.starts_with(name + ":"))
            return std::stoll(line.substr(name.size() + 1));
    }
    return -1;
}

bool sendAll(int socket, const char* data, qint64 size)
{
    while (size > 0) {
        // One send may take only part of the data, so the loop goes on with the rest. MSG_NOSIGNAL
        // turns a connection closed by the client into an error; a SIGPIPE would end the test
        // process.
        const ssize_t sent = ::send(socket, data, size_t(size), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= sent;
    }
    return true;
}

} // namespace

FloodPeer::FloodPeer(IsWhole isWhole, QList<Flood> floods)
    : m_isWhole(std::move(isWhole))
    , m_floods(std::move(floods))
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port stays 0, which lets the system pick a free one; getsockname() then reads it back
    // for port().
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(m_listener, 8) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ADD_FAILURE() << "no loopback port to listen on";
        return;
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::jthread([this] {
        while (!m_stopping) {
            pollfd waiting{.fd = m_listener, .events = POLLIN, .revents = 0};
            if (::poll(&waiting, 1, PollMs) <= 0)
                continue;
            const int socket = ::accept(m_listener, nullptr, nullptr);
            if (socket < 0)
                continue;
            m_current = socket;
            const int index = m_connections++;
            // With two floods, connections 0 and 1 get floods 0 and 1, and connection 2 gets
            // min(2, 1) = 1 again. The list must hold at least one flood.
            serve(socket, m_floods.at(std::min<qsizetype>(index, m_floods.size() - 1)));
            m_current = -1;
            ::close(socket);
        }
    });
}

FloodPeer::~FloodPeer()
{
    // The flag is set before the shutdown, so that the woken thread finds it and leaves its loops.
    // The listener is closed only after the join, because the thread polls it.
    m_stopping = true;
    if (const int socket = m_current; socket >= 0)
        ::shutdown(socket, SHUT_RDWR); // wakes a send that waits for the client
    if (m_thread.joinable())
        m_thread.join();
    if (m_listener >= 0)
        ::close(m_listener);
}

void FloodPeer::serve(int socket, const Flood& flood)
{
    QByteArray received;
    const auto takeRequest = [&] {
        // Each request starts from nothing, so the client has to wait for one answer before it
        // sends the next request.
        received.clear();
        while (!m_stopping && !m_isWhole(received)) {
            pollfd waiting{.fd = socket, .events = POLLIN, .revents = 0};
            if (::poll(&waiting, 1, PollMs) <= 0)
                continue;
            char block[4096];
            const ssize_t count = ::recv(socket, block, sizeof block, 0);
            if (count <= 0)
                return false;
            received.append(block, count);
        }
        return !m_stopping;
    };
    for (const QByteArray& answer : flood.before) {
        if (!takeRequest() || !sendAll(socket, answer.constData(), answer.size()))
            return;
    }
    if (!takeRequest() || !sendAll(socket, flood.head.constData(), flood.head.size()))
        return;
    // The filler is sent in blocks of some tens of kilobytes, so that the server itself holds little.
    QByteArray block;
    // Only whole copies go in, so that block after block continues the pattern: a filler of 1000
    // bytes gives 66 copies, or 66,000 bytes. The last send is cut to what is left.
    while (block.size() < 64 * 1024 && !flood.filler.isEmpty())
        block += flood.filler;
    for (qint64 left = flood.length; left > 0 && !m_stopping;) {
        const qint64 size = std::min<qint64>(left, block.size());
        if (!sendAll(socket, block.constData(), size))
            return;
        left -= size;
    }
}

bool FloodPeer::isWholeHttpRequest(const QByteArray& received)
{
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return false;
    const QByteArray head = received.first(headEnd).toLower();
    const qsizetype field = head.indexOf("content-length:");
    const qint64 length =
        field < 0 ? 0 : head.mid(field + 15, head.indexOf('\r', field) - field - 15).trimmed().toLongLong();
    // The 4 is the blank line's "\r\n\r\n": a head of 40 bytes with a content length of 10 is
    // whole at 54 bytes.
    return received.size() >= headEnd + 4 + length;
}

bool FloodPeer::isWholeFrame(const QByteArray& received)
{
    // The length does not count its own four bytes. It is widened to 64 bits before the addition,
    // so that a length near 4 GiB cannot wrap round to a small sum.
    return received.size() >= 4 && received.size() >= 4 + qint64(qFromLittleEndian<quint32>(received.constData()));
}

QByteArray morePacketOf(const QByteArray& body)
{
    QByteArray packet = QByteArray(4, '\0') + "20001" + body;
    // The length covers the five characters and the body: a body of 2 bytes gives 7, in a packet
    // of 11.
    qToLittleEndian(quint32(body.size() + 5), packet.data());
    return packet;
}

PeakMemory::PeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5"; // starts the high-water mark afresh
    m_startKb = statusFigure("VmRSS");
}

double PeakMemory::riseMiB() const
{
    return double(statusFigure("VmHWM") - m_startKb) / 1024;
}

QByteArray gzipOfZeros(qint64 length)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own.
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY), Z_OK);
    const QByteArray zeros(1024 * 1024, '\0');
    QByteArray packed;
    char out[64 * 1024];
    // Zero is let in so that a length of 0 still gets its Z_FINISH and yields a valid, empty
    // archive.
    for (qint64 left = length; left >= 0;) {
        const qint64 size = std::min<qint64>(left, zeros.size());
        left -= size;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
        stream.avail_in = uInt(size);
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        int result = Z_OK;
        // A full output buffer may mean that more is pending, so deflate runs again until it
        // leaves room; by then it has also used up the input.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out);
            stream.avail_out = sizeof out;
            result = deflate(&stream, flush);
            packed.append(out, qsizetype(sizeof out - stream.avail_out));
        } while (stream.avail_out == 0);
        if (result == Z_STREAM_END)
            break;
    }
    deflateEnd(&stream);
    return packed;
}
