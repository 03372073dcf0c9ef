#include "RawClient.h"
#include "support/Printers.h"
#include "support/StandIn.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace {

class DispatchSide : public testing::Test {
protected:
    StandIn server;
    RawClient client{server.dispatchPort()};
};

TEST_F(DispatchSide, RecordsARequestWithRawControlCharactersAndEscapes)
{
    server.script("X", {});
    client.send("X", "DUM", "첫 줄\r\n둘째\t│&quot;a&#92;││");
    EXPECT_EQ(client.readPacket().kind, '1');

    const standin::Request request = server.lastRequest("X");
    EXPECT_EQ(request.callType, "DUM");
    EXPECT_EQ(request.val, "첫 줄\r\n둘째\t│&quot;a&#92;││");
    EXPECT_THAT(request.params, testing::ElementsAre("첫 줄\r\n둘째\t", "\"a\\", ""));
    EXPECT_TRUE(request.frame.sliced(4).startsWith("{\"VAL\":\"첫 줄\r\n"));
    server.clearRequests();
    EXPECT_THAT(server.requestIds(), testing::IsEmpty());
}

TEST_F(DispatchSide, WritesRowsInTheFormOfTheCallType)
{
    server.script("X", {.message = "a\nb", .value = "7", .rows1 = {{"가\"", "\\"}}}, Repeat::Always);

    client.send("X", "ADM1");
    EXPECT_EQ(client.readPacket().body,
              R"({"OUT_CODE":"1","OUT_MSG":"a\u000ab","OUT_VAL":"7",)"
              R"("OUT_ROW1":[{"C_0":"가&quot;","C_1":"&#92;"}],"OUT_ROW2":[],"OUT_ROW3":[]})");
    client.send("X", "ADM3");
    EXPECT_TRUE(client.readPacket().body.contains(R"("OUT_ROW1":["가&quot;│&#92;│"])"));
}

TEST_F(DispatchSide, PlaysScriptsInOrderAndThenReturnsToTheHandler)
{
    server.scriptPackets("999", {{.body = "one"}, {.kind = PacketKind::Fatal}, {}});
    server.script("999", {.code = "5"});

    client.send("999", "DUM", "│");
    const RawClient::Packet first = client.readPacket();
    EXPECT_EQ(first.kind, '2');
    EXPECT_EQ(first.body, "one");
    EXPECT_EQ(client.readPacket().kind, '3');
    EXPECT_EQ(client.readPacket().kind, '1');
    EXPECT_EQ(client.ask("999", "DUM")["OUT_CODE"].toString(), "5");
    EXPECT_EQ(client.ask("999", "DUM")["OUT_CODE"].toString(), "1");
}

TEST_F(DispatchSide, TricklesAndCuts)
{
    server.script("X", {.raw = "0123456789"});
    server.fault("X", {.trickle = 2, .cutAfter = 7});
    client.send("X", "ADM1");
    EXPECT_EQ(client.readUntilClosed(), "0123456");
}

TEST_F(DispatchSide, StallsWithTheConnectionOpen)
{
    server.fault("999", {.stallAfter = 0});
    client.send("999", "DUM", "│");
    EXPECT_FALSE(client.hearsAnything());
}

TEST_F(DispatchSide, AnswersLateBetweenADuplicateAheadAndAStrayPacketAfter)
{
    server.fault("999", {.delay = 400,
                         .stray = QByteArray("\x0A\0\0\0"
                                             "20001stray",
                                             14),
                         .ahead = QByteArray("\x0A\0\0\0"
                                             "10001ahead",
                                             14)});
    client.send("999", "DUM", "│");
    EXPECT_EQ(client.readPacket().body, "ahead");
    EXPECT_FALSE(client.hearsAnything());

    EXPECT_EQ(client.readPacket().kind, '1');
    EXPECT_EQ(client.readPacket().body, "stray");
    EXPECT_THAT(server.requestIds(), testing::ElementsAre("999"));
}

TEST_F(DispatchSide, ComesBackOnTheSamePort)
{
    server.stop();
    EXPECT_TRUE(client.hearsAnything());
    EXPECT_FALSE(RawClient(server.dispatchPort()).isConnected());
    server.resume();
    EXPECT_EQ(RawClient(server.dispatchPort()).ask("999", "DUM")["OUT_CODE"].toString(), "1");
}

TEST(UnknownRequest, IsRefusedAndFailsTheTest)
{
    const auto askUnknown = [] {
        StandIn server;
        EXPECT_EQ(RawClient(server.dispatchPort()).ask("ZZ99", "ADM1")["OUT_CODE"].toString(), "0");
    };
    EXPECT_NONFATAL_FAILURE(askUnknown(), "ZZ99");
}

TEST(MisfitRequest, IsRefusedBeforeItsHandlerAndFailsTheTest)
{
    const auto sendShortOrder = [] {
        StandIn server;
        RawClient client(server.dispatchPort());
        const QJsonObject reply = client.ask("CS01_05_V06", "ADM1", QStringList(30, "1"));
        EXPECT_EQ(reply["OUT_CODE"].toString(), "0");
        EXPECT_EQ(reply["OUT_MSG"].toString(), "요청의 항목이 맞지 않습니다: CS01_05_V06");
        EXPECT_THAT(reply["OUT_ROW1"].toArray(), testing::IsEmpty());
    };
    EXPECT_NONFATAL_FAILURE(sendShortOrder(), "CS01_05_V06: 30 fields where the layout has 57");
}

TEST(MisfitRequest, ThatTheTestTakesPassesAndTheRightCountsReachTheHandler)
{
    StandIn server;
    RawClient client(server.dispatchPort());
    EXPECT_EQ(client.ask("CS01_23_V01", "ADM1", {"1", "2", "3"})["OUT_CODE"].toString(), "0");
    EXPECT_EQ(client.ask("CS01_08_V02", "ADM1", QStringList(12))["OUT_CODE"].toString(), "0");
    EXPECT_THAT(server.takeMisfits(), testing::ElementsAre("CS01_23_V01: 3 fields where the layout has 2",
                                                           "CS01_08_V02: 12 fields where the layout has 11"));

    // The line of an order without goods may carry the order number once more.
    EXPECT_NE(client.ask("CS01_06_V04", "ADM1", QStringList(27))["OUT_MSG"].toString(),
              "요청의 항목이 맞지 않습니다: CS01_06_V04");
    EXPECT_THAT(server.takeMisfits(), testing::IsEmpty());
}

TEST(MisfitRequest, BatchWriteMustMatchItsCounts)
{
    StandIn server;
    RawClient client(server.dispatchPort());
    const QString twoRecords = "W1│u│0│W2│u│0│";
    const auto codeOf = [&](const QString& val, const QString& items, const QString& columns) {
        client.sendBatch("CS07_32_V01", val, items, columns);
        return QJsonDocument::fromJson(client.readPacket().body).object()["OUT_CODE"].toString();
    };
    EXPECT_EQ(codeOf(twoRecords, "3", "3"), "0");
    EXPECT_EQ(codeOf(twoRecords, "2", "2"), "0");
    EXPECT_EQ(codeOf("W1│u│0│W2│u│", "2", "3"), "0");
    EXPECT_EQ(codeOf("", "0", "3"), "1");
    EXPECT_THAT(server.takeMisfits(), testing::ElementsAre("CS07_32_V01: 6 fields for ITEM_CNT \"3\" of 3",
                                                           "CS07_32_V01: COL_CNT \"2\" where the layout has 3",
                                                           "CS07_32_V01: 5 fields for ITEM_CNT \"2\" of 3"));
}

} // namespace
