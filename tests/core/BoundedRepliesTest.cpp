#include "core/Installation.h"
#include "core/SessionState.h"
#include "core/request/AddressSearch.h"
#include "core/uTcpClient.h"
#include "core/ugnl.h"

#include "support/ClientTest.h"
#include "support/FloodPeer.h"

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
