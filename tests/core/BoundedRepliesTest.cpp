#include "core/Installation.h"
#include "core/SessionState.h"
#include "core/request/AddressSearch.h"
#include "core/uTcpClient.h"
#include "core/ugnl.h"

#include "support/ClientTest.h"
#include "support/FloodPeer.h"

#include <malloc.h>

#include <iostream>

using namespace testing;

namespace {

/// What a reply that never ends brings before the server gives up: far more than any of these replies may hold.
constexpr qint64 FloodLength = 256 * 1024 * 1024;
/// What the bound of a reply, the buffers around it and the allocator's slack may cost together.
constexpr double MostRiseMiB = 32;

const QByteArray OpenEndedHead =
    "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nConnection: close\r\n\r\n";

using BoundedReplies = ClientTest;

} // namespace

TEST_F(BoundedReplies, AConnectInfoPageWithoutEndIsNoAnswerAndTheNextAddressIsAsked)
{
    const FloodPeer peer(FloodPeer::isWholeHttpRequest,
                         {{.head = OpenEndedHead + "127.0.0.1,7996", .filler = " ", .length = FloodLength}});
    DEPLOYMENT.connectInfoHost = QString("127.0.0.1:%1").arg(peer.port());
    DEPLOYMENT.connectInfoFallback1 = server.httpHost();

    const PeakMemory memory;
    GetServerInfo();
    std::cout << "connect info without end: peak rose " << memory.riseMiB() << " MiB\n";

    EXPECT_LT(memory.riseMiB(), MostRiseMiB);
    EXPECT_EQ(GI_SVR_PORT, server.dispatchPort());
    EXPECT_THAT(installation.log(),
                Contains(HasText(QString("Server Check Too Long,1 The reply of http://127.0.0.1:%1/connectInfo.jsp is "
                                         "longer than 65536 bytes")
                                     .arg(peer.port()))));
    EXPECT_THAT(installation.log(), Contains("Server Check Success,2"));
}

TEST_F(BoundedReplies, AnAddressSearchAnswerWithoutEndIsNoAnswer)
{
    const FloodPeer peer(
        FloodPeer::isWholeHttpRequest,
        {{.head = OpenEndedHead + "[{\"RETURN_CODE\":\"1\",\"OUT_ROW1\":[", .filler = "{},", .length = FloodLength},
         {.head = OpenEndedHead + "[{\"RETURN_CODE\":\"1\"}]"}});
    GS_URL_ADDR_SEARCH2 = QString("http://127.0.0.1:%1/search").arg(peer.port());

    const PeakMemory memory;
    EXPECT_TRUE(PostAddrSearch({{"addrType", "A"}, {"addr", "역삼동"}}).isEmpty());
    std::cout << "address search without end: peak rose " << memory.riseMiB() << " MiB\n";

    EXPECT_LT(memory.riseMiB(), MostRiseMiB);
    EXPECT_THAT(installation.log(),
                Contains(HasText(QString("PostAddrSearch Too Long The reply of http://127.0.0.1:%1/search is longer "
                                         "than 1048576 bytes")
                                     .arg(peer.port()))));
    // The next search is answered as ever.
    EXPECT_EQ(PostAddrSearch({{"addrType", "A"}, {"addr", "역삼동"}}), "{\"RETURN_CODE\":\"1\"}");
}

namespace {

constexpr qint64 MiB = 1 << 20;

/// A packet that says more follow, with a body of this many bytes: one JSON object padded with a long message.
QByteArray packetOfSize(qint64 bodySize)
{
    const QByteArray start = R"({"OUT_CODE":"1","OUT_MSG":")";
    const QByteArray end = R"("})";
    return morePacketOf(start + QByteArray(bodySize - start.size() - end.size(), 'x') + end);
}

/// A server that answers with such packets, one after another, as fast as the client takes them.
class BoundedDispatchReplies : public ClientTest {
protected:
    // The client goes back to the stand-in when it gives the hostile server up.
    BoundedDispatchReplies() { CreateTcpClient(TCP_CLIENT); }

    void connectTo(const FloodPeer& hostile)
    {
        TCP_CLIENT->close();
        ASSERT_TRUE(ConnectServer(*TCP_CLIENT, "127.0.0.1", hostile.port()));
    }

    static FloodPeer packetsOf(const QByteArray& packet)
    {
        // Twice what a whole reply may hold.
        return FloodPeer(FloodPeer::isWholeFrame, {{.filler = packet, .length = 512 * MiB}});
    }

    void expectNextRequestWorks()
    {
        server.script("PING", {.value = "again"});
        EXPECT_EQ(SendRequest({.id = "PING"}).value, "again");
    }

    const Request paged{.id = "CS01_01_V05", .callType = "ADM5"};
};

} // namespace

TEST_F(BoundedDispatchReplies, PacketsOfSixtyFourMiBWithoutEndCostAFewMiBAndNoReply)
{
    const QByteArray packet = packetOfSize(64 * MiB);
    for (const bool eachAsItComes : {false, true}) {
        SCOPED_TRACE(eachAsItComes ? "read as it comes" : "read whole");
        const FloodPeer hostile = packetsOf(packet);
        connectTo(hostile);
        bool answered = true;
        int packetsTaken = 0;

        const PeakMemory memory;
        answered = eachAsItComes ? SendRequestEach(paged, [&](const Reply&) { ++packetsTaken; })
                                 : !SendRequestList(paged).empty();
        std::cout << "peak rise, 64 MiB packets: " << memory.riseMiB() << " MiB" << std::endl;

        EXPECT_FALSE(answered);
        EXPECT_EQ(packetsTaken, 0);
        EXPECT_LT(memory.riseMiB(), 24);
        EXPECT_THAT(installation.log(), Contains("CS01_01_V05 Reply Too Large 67108873 bytes"));
        expectNextRequestWorks();
    }
}

TEST_F(BoundedDispatchReplies, ListsAndSingleRequestsHoldLittleOfARepliesWithoutEnd)
{
    // Packets far past the bound of one, and packets just under it, again and again.
    struct Case {
        const char* name;
        qint64 bodySize;
        const char* logged;
    };
    const Case cases[] = {
        {"22 MiB packets", 22 * MiB, "Reply Too Large 23068681 bytes"},
        // The third packet would take the reply past 8 MiB.
        {"packets just under 4 MiB", 4 * MiB - 64, "Reply Too Large 12582747 bytes"},
    };
    for (const Case& each : cases) {
        for (const bool single : {false, true}) {
            SCOPED_TRACE(std::string(each.name) + (single ? ", a single request" : ", a list read whole"));
            const FloodPeer hostile = packetsOf(packetOfSize(each.bodySize));
            connectTo(hostile);
            const Request request{.id = single ? "CS01_21_V01" : "CS00_04_V02", .callType = "ADM3"};

            const PeakMemory memory;
            const bool answered = single ? SendRequest(request).received : !SendRequestList(request).empty();
            std::cout << "peak rise, " << each.name << (single ? " to a single request: " : " to a list: ")
                      << memory.riseMiB() << " MiB" << std::endl;

            EXPECT_FALSE(answered);
            EXPECT_LT(memory.riseMiB(), MostRiseMiB);
            EXPECT_THAT(installation.log(), Contains(HasText(request.id + " " + each.logged)));
            expectNextRequestWorks();
        }
    }
}

TEST_F(BoundedDispatchReplies, ALoadThatNamesLargerBoundsReadsItsPacketsAsTheyComeUpToThem)
{
    // The bounds of the board's loads: a packet is some three times the largest real one, the whole some 2.7 times.
    const Request dayLoad{.id = "CS01_01_V05", .callType = "ADM5", .bounds = {.packet = 8 << 20, .whole = 192 << 20}};
    const FloodPeer hostile = packetsOf(packetOfSize(8 * MiB - 64));
    connectTo(hostile);
    int packetsTaken = 0;

    const PeakMemory memory;
    const bool answered = SendRequestEach(dayLoad, [&](const Reply&) { ++packetsTaken; });
    std::cout << "peak rise, packets just under 8 MiB read as they come: " << memory.riseMiB() << " MiB" << std::endl;

    EXPECT_FALSE(answered);
    // The twenty-fifth packet would take the reply past 192 MiB.
    EXPECT_EQ(packetsTaken, 24);
    EXPECT_THAT(installation.log(), Contains("CS01_01_V05 Reply Too Large 209713825 bytes"));
    // The packet being read, and its texts as they are taken out of it.
    EXPECT_LT(memory.riseMiB(), 48);
    expectNextRequestWorks();
}

namespace {

/// A packet that says more follow, of about `bodySize` bytes: rows of `row` again and again.
QByteArray packetOfRows(const QByteArray& row, qint64 bodySize)
{
    const QByteArray start = R"({"OUT_CODE":"1","OUT_ROW1":[)";
    const QByteArray end = R"(""]})";
    const qint64 count = (bodySize - start.size() - end.size()) / row.size();
    return morePacketOf(start + row.repeated(count) + end);
}

} // namespace

TEST_F(BoundedDispatchReplies, RowsThatHoldFarMoreThanTheirBytesStopAtTheBoundOfWhatIsHeld)
{
    // The bounds of the board's day load, which reads its packets as they come.
    const Request dayLoad{
        .id = "CS01_01_V05", .callType = "ADM5", .bounds = {.packet = 8 << 20, .whole = 96 << 20, .held = 128 << 20}};
    const Request single{.id = "CS01_21_V01", .callType = "ADM3"};
    const Request list{.id = "CS00_04_V02", .callType = "ADM3"};
    enum class Read { Single, Whole, AsTheyCome };
    struct Case {
        const char* name;
        QByteArray row;
        qint64 bodySize;
        const Request& request;
        Read read;
        double mostRiseMiB;
    };
    // A packet whose tree would pass the bound is refused before it is parsed, so what it costs is the packet; one
    // that parses into little holds at most 32 MiB of rows, the day load 128 MiB.
    const Case cases[] = {
        {"a keyed row of a high index, to a single request", R"({"C_999":""},)", 4 * MiB - 64, single, Read::Single,
         24},
        {"a keyed row of a high index, to a list", R"({"C_999":""},)", 4 * MiB - 64, list, Read::Whole, 24},
        {"a keyed row of a high index, to the day load", R"({"C_999":""},)", 8 * MiB - 64, dayLoad, Read::AsTheyCome,
         32},
        {"empty text rows, to a single request", R"("",)", 4 * MiB - 64, single, Read::Single, 24},
        {"empty text rows, to a list", R"("",)", 4 * MiB - 64, list, Read::Whole, 24},
        {"empty text rows, to the day load", R"("",)", 8 * MiB - 64, dayLoad, Read::AsTheyCome, 32},
        {"empty keyed rows, to a single request", R"({},)", 4 * MiB - 64, single, Read::Single, 24},
        {"empty keyed rows, to a list", R"({},)", 4 * MiB - 64, list, Read::Whole, 24},
        // Small packets parse into little, and their rows stop as they pass the bound.
        {"keyed rows of a high index in small packets, to a single request", R"({"C_999":""},)", 256 << 10, single,
         Read::Single, 48},
        {"keyed rows of a high index in small packets, to the day load", R"({"C_999":""},)", 512 << 10, dayLoad,
         Read::AsTheyCome, 160},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const FloodPeer hostile = packetsOf(packetOfRows(each.row, each.bodySize));
        connectTo(hostile);
        int packetsTaken = 0;

        // What earlier cases let go is handed back, so that each is measured from the same start.
        malloc_trim(0);
        const PeakMemory memory;
        bool answered = false;
        switch (each.read) {
        case Read::Single:
            answered = SendRequest(each.request).received;
            break;
        case Read::Whole:
            answered = !SendRequestList(each.request).empty();
            break;
        case Read::AsTheyCome:
            answered = SendRequestEach(each.request, [&](const Reply&) { ++packetsTaken; });
            break;
        }
        std::cout << "peak rise, " << each.name << ": " << memory.riseMiB() << " MiB" << std::endl;

        EXPECT_FALSE(answered);
        EXPECT_LT(memory.riseMiB(), each.mostRiseMiB);
        EXPECT_THAT(installation.log(),
                    Contains(AllOf(HasText(each.request.id + " Reply Too Large "), HasText(" bytes held"))));
        expectNextRequestWorks();
    }
}

TEST_F(BoundedDispatchReplies, ASingleRequestKeepsItsFirstPacketWhateverThePacketsItDoesNotReadWouldHold)
{
    // A single request reads its first packet only; what a later one would hold, were it parsed, costs nothing.
    const QByteArray tinyRows = packetOfRows(R"("",)", 2 * MiB);
    QByteArray lastPacket = tinyRows;
    lastPacket[4] = '1';
    const QByteArray answer = morePacketOf(R"({"OUT_CODE":"1","OUT_VAL":"first"})") + lastPacket;
    const FloodPeer server(FloodPeer::isWholeFrame, {{.filler = answer, .length = answer.size()}});
    connectTo(server);

    const Reply reply = SendRequest({.id = "CS01_21_V01", .callType = "ADM3"});

    EXPECT_TRUE(reply.received);
    EXPECT_EQ(reply.value, "first");
}

TEST_F(BoundedDispatchReplies, ASingleKeyedPacketOfRealRowsUpToThePacketBoundIsReadUnderTheDefaultBounds)
{
    // Stores as the server lists them: named members, short texts, Hangul names and addresses.
    const QByteArray row = R"({"C_0":"1001","C_1":"역삼점 홍길동 치킨","C_2":"02-555-1234","C_3":"서울 강남구 역삼동 )"
                           R"(123-45","C_4":"Y","C_5":"","C_6":"127.0312","C_7":"37.4998","C_8":"3000","C_9":"1"},)";
    const QByteArray start = R"({"OUT_CODE":"1","OUT_MSG":"","OUT_VAL":"","OUT_ROW1":[)";
    const qint64 count = (4 * MiB - 64 - start.size()) / row.size();
    QByteArray body = start + row.repeated(count);
    body.chop(1);
    body += "]}";
    QByteArray packet = morePacketOf(body);
    packet[4] = '1';
    const FloodPeer peer(FloodPeer::isWholeFrame, {{.filler = packet, .length = packet.size()}});
    connectTo(peer);

    const Reply reply = SendRequest({.id = "CS00_04_V01"});

    EXPECT_TRUE(reply.received);
    ASSERT_EQ(reply.rows.size(), std::size_t(count));
    EXPECT_EQ(reply.rows.back().value(3), "서울 강남구 역삼동 123-45");
    EXPECT_THAT(installation.log(), Not(Contains(HasText("Reply Too Large"))));
}
