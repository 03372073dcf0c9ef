#include "backoffice/settlement/Requests.h"
#include "backoffice/statistics/Requests.h"
#include "core/request/ListLoad.h"
#include "core/uTcpClient.h"
#include "core/ugnl.h"
#include "orderboard/sameday/ParcelLists.h"

#include "support/ClientTest.h"
#include "support/FloodPeer.h"

#include <iostream>

#include <malloc.h>

using namespace testing;

namespace {

constexpr qint64 MiB = 1 << 20;

/// A packet of some 2.4 MiB of rows like those of the large loads: codes, numbers, names and addresses.
QByteArray packetOfRows()
{
    QByteArray rows;
    for (int number = 1; number <= 4000; ++number) {
        QStringList fields;
        for (int field = 0; field < 40; ++field)
            fields << (field % 4 == 0 ? "서울 강남구 역삼동 " + QString::number(number)
                                      : QString::number(number * 7 + field));
        rows += (number > 1 ? ",\"" : "\"") + (fields.join(u'│') + "│").toUtf8() + "\"";
    }
    return morePacketOf(R"({"OUT_CODE":"1","OUT_MSG":"","OUT_VAL":"","OUT_ROW1":[)" + rows + "]}");
}

/// A packet with nothing but a message as long as a packet of the request may be.
QByteArray packetOfMessage(const Request& request)
{
    return morePacketOf(R"({"OUT_CODE":"1","OUT_MSG":")" + QByteArray(request.bounds.packet - 64, 'x') + R"("})");
}

class LoadBounds : public ClientTest {
protected:
    LoadBounds() { CreateTcpClient(TCP_CLIENT); }
};

} // namespace

TEST_F(LoadBounds, ALargeLoadAnsweredWithoutEndCostsLittleMoreThanItsLargestRealReply)
{
    // Each load as the program reads it, and the peak of memory that the largest real reply of each brings, with a
    // few tens of MiB on top: a ledger of 100,000 movements, 39 MiB; the parcels of half the largest day of 80,000
    // orders, 68 MiB; the statistics of the 1,374 stores of the largest branch, 1 MiB. The board's load of the day
    // has a test of its own, through the board.
    struct Load {
        const char* name;
        Request request;
        std::function<bool(const Request&)> send;
        double mostRiseMiB;
    };
    const auto wholeList = [](const Request& request) { return !SendRequestList(request).empty(); };
    const auto rowsOfList = [](const Request& request) { return loadRows(request).answered(); };
    const Load loads[] = {
        {"the ledger", settlement::ledgerRequest({}, 0, {}), wholeList, 39 + 40},
        {"the parcels", board::HubList.request({}).value(), wholeList, 68 + 40},
        {"the statistics", statistics::statisticsRequest(statistics::Subject::Store, {}), rowsOfList, 1 + 40},
    };
    for (const Load& load : loads) {
        for (const bool rows : {true, false}) {
            const char* flood = rows ? "rows" : "long messages";
            SCOPED_TRACE(std::string(load.name) + " answered with " + flood + " without end");
            const FloodPeer hostile(
                FloodPeer::isWholeFrame,
                {{.filler = rows ? packetOfRows() : packetOfMessage(load.request), .length = 512 * MiB}});
            TCP_CLIENT->close();
            ASSERT_TRUE(ConnectServer(*TCP_CLIENT, "127.0.0.1", hostile.port()));

            // What the last case left free goes back to the system, so that this one's peak shows whole.
            malloc_trim(0);
            const PeakMemory memory;
            const bool answered = load.send(load.request);
            std::cout << "peak rise, " << load.name << " answered with " << flood
                      << " without end: " << memory.riseMiB() << " MiB" << std::endl;

            EXPECT_FALSE(answered);
            EXPECT_LT(memory.riseMiB(), load.mostRiseMiB);
            EXPECT_THAT(installation.log(), Contains(Truly([&](const QString& line) {
                            return line.startsWith(load.request.id + " Reply Too Large ") && line.endsWith(" held");
                        })));
            // The next request is answered as ever.
            server.script("PING", {.value = "again"});
            EXPECT_EQ(SendRequest({.id = "PING"}).value, "again");
        }
    }
}
