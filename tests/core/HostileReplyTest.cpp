#include "core/request/ListLoad.h"
#include "core/uTcpClient.h"

#include "support/ClientTest.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QtEndian>

#include <atomic>
#include <fstream>
#include <thread>

#include <arpa/inet.h>
#include <malloc.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace testing;

namespace {

constexpr qint64 MiB = 1 << 20;

/// A server that answers whatever it is asked with the same packet again and again, as fast as the client takes it,
/// until the client goes away.
class EndlessServer {
public:
    /// The packet carries a body of this many bytes: one JSON object padded with a long message. The lead, when there
    /// is one, goes first, and the packets follow after the pause.
    explicit EndlessServer(qint64 bodySize, const QByteArray& lead = {}, std::chrono::milliseconds pause = {})
        : m_listener(::socket(AF_INET, SOCK_STREAM, 0))
        , m_lead(lead)
        , m_pause(pause)
    {
        const QByteArray start = R"({"OUT_CODE":"1","OUT_MSG":")";
        const QByteArray end = R"("})";
        m_packet = QByteArray(4, '\0') + "20001" + start + QByteArray(bodySize - start.size() - end.size(), 'x') + end;
        qToLittleEndian(quint32(bodySize + 5), m_packet.data());

        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(m_listener, 1);
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }

    ~EndlessServer()
    {
        m_stop = true;
        ::shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        ::close(m_listener);
    }

    quint16 port() const { return m_port; }
    qint64 sent() const { return m_sent; }

private:
    void serve()
    {
        const int peer = ::accept(m_listener, nullptr, nullptr);
        if (peer < 0)
            return;
        char request[4096];
        ::recv(peer, request, sizeof request, 0);
        if (!m_lead.isEmpty()) {
            ::send(peer, m_lead.constData(), size_t(m_lead.size()), MSG_NOSIGNAL);
            std::this_thread::sleep_for(m_pause);
        }
        for (qint64 offset = 0; !m_stop;) {
            const ssize_t written =
                ::send(peer, m_packet.constData() + offset, size_t(m_packet.size() - offset), MSG_NOSIGNAL);
            if (written <= 0)
                break;
            m_sent += written;
            offset = (offset + written) % m_packet.size();
        }
        ::close(peer);
    }

    int m_listener;
    QByteArray m_lead;
    std::chrono::milliseconds m_pause;
    quint16 m_port = 0;
    QByteArray m_packet;
    std::atomic<bool> m_stop = false;
    std::atomic<qint64> m_sent = 0;
    std::thread m_thread;
};

qint64 statusBytes(const QString& field)
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const QRegularExpression line("^" + field + ":\\s+(\\d+) kB$", QRegularExpression::MultilineOption);
    return line.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong() * 1024;
}

/// How far the resident memory rose above what it was before the work, at its highest.
qint64 peakRise(const std::function<void()>& work)
{
    malloc_trim(0);
    const qint64 before = statusBytes("VmRSS");
    std::ofstream("/proc/self/clear_refs") << "5"; // starts the high-water mark afresh
    work();
    return statusBytes("VmHWM") - before;
}

class HostileReply : public ClientTest {
protected:
    // The client goes back to the stand-in when it gives the hostile server up.
    HostileReply() { CreateTcpClient(TCP_CLIENT); }

    void connectTo(const EndlessServer& hostile)
    {
        TCP_CLIENT->close();
        ASSERT_TRUE(ConnectServer(*TCP_CLIENT, "127.0.0.1", hostile.port()));
    }

    void expectNextRequestWorks()
    {
        server.script("PING", {.value = "again"});
        EXPECT_EQ(SendRequest({.id = "PING"}).value, "again");
    }

    const Request paged{.id = "CS01_01_V05", .callType = "ADM5"};
};

} // namespace

TEST_F(HostileReply, PacketsOfSixtyFourMiBWithoutEndCostAFewMiBAndNoReply)
{
    for (const bool eachAsItComes : {false, true}) {
        SCOPED_TRACE(eachAsItComes ? "read as it comes" : "read whole");
        const EndlessServer hostile(64 * MiB);
        connectTo(hostile);
        bool answered = true;
        int packetsTaken = 0;

        const qint64 rise = peakRise([&] {
            answered = eachAsItComes ? SendRequestEach(paged, [&](const Reply&) { ++packetsTaken; })
                                     : !SendRequestList(paged).empty();
        });

        EXPECT_FALSE(answered);
        EXPECT_EQ(packetsTaken, 0);
        EXPECT_LT(rise, 24 * MiB) << rise / MiB << " MiB";
        std::cout << "peak rise, 64 MiB packets: " << rise / MiB << " MiB" << std::endl;
        EXPECT_THAT(installation.log(), Contains("CS01_01_V05 Reply Too Large 67108873 bytes"));
        expectNextRequestWorks();
    }
}

TEST_F(HostileReply, AReplyOfPacketsWithinTheirBoundEndsAtTheBoundOfTheWhole)
{
    // Twenty-two MiB a packet is some 2.5 times the largest real packet; each is read and let go.
    const EndlessServer hostile(22 * MiB);
    connectTo(hostile);
    int packetsTaken = 0;
    bool answered = true;

    const qint64 rise = peakRise([&] { answered = SendRequestEach(paged, [&](const Reply&) { ++packetsTaken; }); });

    EXPECT_FALSE(answered);
    // The twelfth packet would take the reply past 256 MiB.
    EXPECT_EQ(packetsTaken, 11);
    EXPECT_THAT(installation.log(), Contains("CS01_01_V05 Reply Too Large 276824172 bytes"));
    std::cout << "peak rise, 22 MiB packets read as they come: " << rise / MiB << " MiB" << std::endl;
    // The packet being read, and its texts as they are taken out of it: some four times the packet at the most.
    EXPECT_LT(rise, 120 * MiB) << rise / MiB << " MiB";
    expectNextRequestWorks();
}

TEST_F(HostileReply, ASingleRequestLetsGoOfThePacketsAfterItsFirst)
{
    const EndlessServer hostile(22 * MiB);
    connectTo(hostile);
    Reply reply;

    const qint64 rise = peakRise([&] { reply = SendRequest({.id = "PING"}); });

    EXPECT_FALSE(reply.received);
    EXPECT_THAT(installation.log(), Contains("PING Reply Too Large 276824172 bytes"));
    std::cout << "peak rise, 22 MiB packets to a single request: " << rise / MiB << " MiB" << std::endl;
    EXPECT_LT(rise, 120 * MiB) << rise / MiB << " MiB";
}

TEST_F(HostileReply, BytesWithoutEndAfterAReplyHoldUpNoLaterRequest)
{
    const QByteArray body = R"({"OUT_CODE":"1","OUT_MSG":"","OUT_VAL":"first"})";
    QByteArray answer(4, '\0');
    qToLittleEndian(quint32(body.size() + 5), answer.data());
    answer += "10001" + body;
    const EndlessServer hostile(64 << 10, answer, std::chrono::milliseconds(100));
    connectTo(hostile);
    ASSERT_EQ(SendRequest({.id = "PING"}).value, "first");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    QElapsedTimer held;
    held.start();

    const qint64 rise = peakRise([&] { expectNextRequestWorks(); });

    EXPECT_LT(held.elapsed(), 2000);
    EXPECT_LT(rise, 24 * MiB) << rise / MiB << " MiB";
    EXPECT_THAT(installation.log(), Contains(HasText("PING Stray Dropped ")));
}
