/*
 * Tests the blocking TCP client against a server in the same thread, or a scripted peer for the
 * large reply. The client's calls wait on the socket themselves, while its connected and
 * disconnected signals are counted by spies. The tests run pending events before they count
 * signals.
 */
#include "platform/TcpClient.h"

#include "Fixtures.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

using namespace std::chrono_literals;

namespace {

/// The system accepts a connection and holds what is sent, so one thread can play both ends.
class TcpClientTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.listen(QHostAddress::LocalHost)); }

    QTcpSocket& connectClient()
    {
        client.connectTo("127.0.0.1", server.serverPort(), 5s);
        // connectTo can finish before this call, since the system completes the connection for a
        // listening socket. The returned socket belongs to `server` and stays valid as long as the
        // server does.
        EXPECT_TRUE(server.waitForNewConnection(5000));
        return *server.nextPendingConnection();
    }

    // The order of the members matters: the spies need a constructed client, and they are
    // destroyed before it.
    QTcpServer server;
    platform::TcpClient client;
    QSignalSpy connects{&client, &platform::TcpClient::connected};
    QSignalSpy disconnects{&client, &platform::TcpClient::disconnected};
};

} // namespace

TEST_F(TcpClientTest, ExchangesBytesWithoutHandlingEvents)
{
    QTcpSocket& peer = connectClient();
    // This queued call would run, and fail the test, if a blocking call of the client handled
    // events.
    QMetaObject::invokeMethod(
        &client, [] { ADD_FAILURE() << "an event ran"; }, Qt::QueuedConnection);

    client.write("ping");
    ASSERT_TRUE(peer.waitForReadyRead());
    EXPECT_EQ(peer.readAll(), "ping");

    send(peer, "headbody\x03tail");
    EXPECT_EQ(client.read(4, 5s), "head");
    EXPECT_EQ(client.readUntil('\x03', 4, 5s), "body");
    // Four bytes, "tail", are there when five are asked for. The timeout must leave them in place,
    // since the next read returns them together with the "!".
    EXPECT_THAT([&] { client.read(5, 20ms); }, failsWith("timed out"));
    EXPECT_TRUE(client.isConnected());

    send(peer, "!");
    EXPECT_EQ(client.read(5, 5s), "tail!");
}

TEST_F(TcpClientTest, HandsBytesOverInPiecesAsTheyComeAndLeavesWhatFollows)
{
    QTcpSocket& peer = connectClient();
    QByteArray taken;
    int pieces = 0;
    const auto take = [&](QByteArrayView piece) {
        taken += piece;
        ++pieces;
    };

    // What was taken in before comes first, then what the socket holds, a piece at a time.
    send(peer, "headbo");
    EXPECT_EQ(client.read(4, 5s), "head");
    send(peer, QByteArray(200'000, 'x') + "tail");
    // 200'002 is the "bo" left over from the first read plus the 200'000 that follow; "tail" is
    // beyond the count and stays for the next read.
    client.readEach(200'002, 5s, take);
    EXPECT_EQ(taken, "bo" + QByteArray(200'000, 'x'));
    EXPECT_GE(pieces, 4);
    EXPECT_EQ(client.read(4, 5s), "tail");

    // Bytes that do not come within the deadline fail the call.
    EXPECT_THAT([&] { client.readEach(1, 20ms, take); }, failsWith("timed out"));
}

TEST_F(TcpClientTest, AnEndPastItsBoundIsNoReply)
{
    QTcpSocket& peer = connectClient();
    // The literal is split because "\x03abcde" would be read as one long hex escape.
    send(peer, "abcd\x03"
               "abcde\x03");
    EXPECT_EQ(client.readUntil('\x03', 4, 5s), "abcd");
    // The bound counts the bytes before the end mark: "abcd" fits into 4, "abcde" does not.
    EXPECT_THAT([&] { client.readUntil('\x03', 4, 5s); }, failsWith("No end within 4 bytes (5 came)"));
    // What came is dropped with it; the rest waits.
    send(peer, "next\x03");
    // The failed call dropped "abcde" but not the mark after it, so this read ends at once with
    // nothing.
    EXPECT_EQ(client.readUntil('\x03', 4, 5s), "");
    EXPECT_EQ(client.readUntil('\x03', 4, 5s), "next");
}

TEST_F(TcpClientTest, TheLastWordsOfAClosedPeerCanBeRead)
{
    QTcpSocket& peer = connectClient();
    send(peer, "bye");
    peer.close();

    EXPECT_FALSE(client.isConnected());
    EXPECT_EQ(client.read(3, 5s), "bye");
    EXPECT_THAT([&] { client.read(1, 5s); }, failsWith("closed"));
    EXPECT_THAT([&] { client.write("x"); }, failsWith("closed"));
    QCoreApplication::processEvents();
    EXPECT_EQ(disconnects.size(), 1);
}

TEST_F(TcpClientTest, ReportsEachTransitionOnce)
{
    connectClient().close();
    ASSERT_TRUE(disconnects.wait());

    // Reading "s" leaves "tale" unread; the new connection must discard it, or the next read would
    // not start with "fresh".
    send(connectClient(), "stale");
    EXPECT_EQ(client.read(1, 5s), "s");
    send(connectClient(), "fresh");
    EXPECT_EQ(client.read(5, 5s), "fresh");
    QCoreApplication::processEvents();
    // One end came from the peer's close, the second from connecting again while still connected.
    // The double close below adds just one more, which makes three.
    EXPECT_EQ(disconnects.size(), 2);

    client.close();
    client.close();
    QCoreApplication::processEvents();
    EXPECT_EQ(connects.size(), 3);
    EXPECT_EQ(disconnects.size(), 3);
}

TEST_F(TcpClientTest, AFailedConnectEmitsNothing)
{
    // Taken before close(), after which the server no longer reports its port.
    const int port = server.serverPort();
    server.close();

    EXPECT_THAT([&] { client.connectTo("127.0.0.1", port, 5s); }, failsWith("Cannot connect"));
    // Cut to 16 bits, this number would be `port` again, so it has to be refused before it is
    // narrowed.
    EXPECT_THAT([&] { client.connectTo("127.0.0.1", port + 65536, 5s); }, failsWith("Invalid address"));
    EXPECT_THAT([&] { client.read(1, 5s); }, failsWith("closed"));
    QCoreApplication::processEvents();
    EXPECT_EQ(connects.size() + disconnects.size(), 0);
}

TEST_F(TcpClientTest, TakesInNoMoreThan64KiBAheadOfWhatIsRead)
{
    // A paged reply of many packets, sent faster than the client reads it.
    QByteArray reply(32 * 1024 * 1024, Qt::Uninitialized);
    // A period of 251 does not divide 64 KiB (65536 leaves 25), so a block that is lost, doubled
    // or swapped shows in the comparison.
    for (qsizetype at = 0; at < reply.size(); ++at)
        reply[at] = char(at % 251);
    const ScriptedPeer peer({[&](QTcpSocket& socket) {
        send(socket, reply);
        socket.waitForReadyRead(10'000); // until the client has read it all and says so
    }});
    client.connectTo("127.0.0.1", peer.port(), 5s);

    QByteArray received;
    qsizetype mostAhead = 0;
    while (received.size() < reply.size()) {
        // The last request is cut to what remains, because asking for more would wait for bytes
        // that do not come.
        received += client.read(std::min<qsizetype>(64 * 1024, reply.size() - received.size()), 5s);
        mostAhead = std::max(mostAhead, client.unreadBytes());
    }
    client.write("done");
    EXPECT_TRUE(received == reply);
    EXPECT_LE(mostAhead, 64 * 1024);
}
