#include "RawClient.h"
#include "support/Printers.h"
#include "support/StandIn.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <gmock/gmock.h>

namespace {

const QDateTime Noon(QDate(2026, 3, 2), QTime(12, 0));
const QStringList HeadOfficeUser{"7000", "H0001", "", ""};
/// The tail of a loader's fields after the user's type, head office, branch and store.
const QStringList OneEmpty{""};
const QStringList TwoEmpty{"", ""};

class SeededAgency : public testing::Test {
protected:
    QJsonObject logIn(const QString& id, const QString& password = "1234")
    {
        return client.ask("LN02_01_V01", "SLG1",
                          {id, password, "[A]1234-ABCD", "P", "10", "", "R", "1192", "1.1.9.2", "", "1"});
    }

    QJsonObject session(const QString& id) { return logIn(id).value("OUT_ROW1")[0].toObject(); }
    int balance(const QString& account) { return server.command("balance", {{"account", account}}).toInt(); }

    QMap<int, int> ordersByStatus()
    {
        QMap<int, int> counts;
        for (const QJsonValue& order : server.command("orders").toArray())
            ++counts[order["status"].toInt()];
        return counts;
    }

    StandIn server{{.time = Noon}};
    RawClient client{server.dispatchPort()};
};

TEST_F(SeededAgency, LogsInWithTheRightPasswordOnly)
{
    const QJsonObject row = session("branch2");
    EXPECT_EQ(row["C_2"].toString(), "5002");
    EXPECT_EQ(row["C_4"].toString(), "B0001");
    EXPECT_EQ(row["C_10"].toString(), "20260302120000");
    EXPECT_EQ(row["C_17"].toString(), "Y");
    EXPECT_EQ(logIn("branch2", "wrong")["OUT_CODE"].toString(), "0");
}

TEST_F(SeededAgency, RemembersARegisteredPhoneAndPc)
{
    const auto registerWith = [&](const QString& id, const QString& code, const QString& value) {
        const QJsonValue ticket = client.ask("LN00_03_V01", "SLG1", {"5", "B0001", "newcomer", "1", "01012345678"})
                                      .value("OUT_ROW1")[0]["C_0"];
        QStringList fields{ticket.toString(), code, "5", "B0001", "newcomer", value};
        if (id == "LN00_05_V01")
            fields << "P"
                   << "사무실";
        return client.ask(id, "SLG1", fields)["OUT_CODE"].toString();
    };
    EXPECT_EQ(registerWith("LN00_04_V01", "00000", "01012345678"), "0");
    EXPECT_EQ(session("newcomer")["C_16"].toString(), "N");
    EXPECT_EQ(registerWith("LN00_04_V01", "12345", "01012345678"), "1");
    EXPECT_EQ(session("newcomer")["C_9"].toString(), "01012345678");
    EXPECT_EQ(session("newcomer")["C_17"].toString(), "N");
    EXPECT_EQ(registerWith("LN00_05_V01", "12345", "[A]1234-ABCD"), "1");
    EXPECT_EQ(session("newcomer")["C_17"].toString(), "Y");
}

TEST_F(SeededAgency, AnswersEveryLoadWithRowsOfTheRightWidth)
{
    const struct {
        QString id;
        QStringList params;
        QList<qsizetype> widths;
    } loads[] = {
        {"CS00_00_V01", {"head", "8001,8002", ""}, {37, 2}},
        {"CS00_01_V01", QStringList(5), {11}},
        {"CS00_02_V01", HeadOfficeUser + OneEmpty, {8}},
        {"CS00_03_V01", HeadOfficeUser + OneEmpty, {10}},
        {"CS00_04_V02", HeadOfficeUser + OneEmpty, {37}},
        {"CS00_05_V01", HeadOfficeUser + OneEmpty, {5}},
        {"CS00_06_V04", {"S000004", ""}, {38, 39, 10}},
        {"CS00_07_V05", {"S000004", "0", "0"}, {5, 17}},
        {"CS00_08_V01", HeadOfficeUser + TwoEmpty, {11}},
        {"CS00_09_V01", HeadOfficeUser + TwoEmpty, {4}},
        {"CS00_10_V01", {"", "", "1", ""}, {6}},
        {"CS00_12_V01", {"0"}, {15}},
        {"CS00_14_V01", HeadOfficeUser, {2}},
        {"CS00_15_V01", HeadOfficeUser, {4}},
        {"CS00_16_V01", QStringList{"head"} + HeadOfficeUser, {8}},
    };
    for (const auto& load : loads) {
        const QJsonObject reply = client.ask(load.id, "ADM1", load.params);
        QList<qsizetype> widths;
        for (const char* table : {"OUT_ROW1", "OUT_ROW2", "OUT_ROW3"}) {
            if (const QJsonArray rows = reply[table].toArray(); !rows.isEmpty())
                widths << rows.last().toObject().size();
        }
        EXPECT_THAT(widths, testing::ElementsAreArray(load.widths)) << load.id.toStdString();
    }
}

TEST_F(SeededAgency, PagesABranchsStoresByThePageCount)
{
    client.send("CS00_14_V01", "ADM3", "5000│H0001│B0002││", 4);
    const RawClient::Packet first = client.readPacket();
    const RawClient::Packet second = client.readPacket();
    EXPECT_EQ(first.kind, '2');
    EXPECT_EQ(first.body.count("S0000"), 4);
    EXPECT_EQ(second.kind, '1');
    EXPECT_TRUE(second.body.contains(R"("OUT_ROW1":["S000017│027000017│","S000018│027000018│"])"));
}

TEST_F(SeededAgency, FindsAddressesByEveryWord)
{
    const QByteArray form = "addrType=A&page=1&pagesize=15&addr=" + QUrl::toPercentEncoding("역삼동 601");
    const QByteArray response =
        RawClient::post(server, "/kakaoGISXY_V02.asp", "application/x-www-form-urlencoded", form);
    const QJsonValue hits = QJsonDocument::fromJson(response.sliced(response.indexOf('[')))[0]["OUT_ROW1"];
    ASSERT_EQ(hits.toArray().size(), 1);
    EXPECT_EQ(hits[0]["ROAD_ADDR"].toString(), "서울 강남구 테헤란로 10");
    EXPECT_EQ(hits[0]["SUB_ADDERSS_NO"].toString(), "1");
}

TEST_F(SeededAgency, ReportsAChangeAfterTheSyncKeyThoughTheClockStandsStill)
{
    const QString order = server.command("addOrder").toString();
    EXPECT_EQ(order, "260302000031");
    const QJsonValue key = client.ask("CS00_00_V01", "CMM5", {"head", "8001", ""}).value("OUT_VAL");
    EXPECT_EQ(server.command("orders", {{"since", key}}).toArray().size(), 0);

    server.command("dispatch", {{"order", order}, {"rider", "W00002"}});
    const QJsonValue changed = server.command("orders", {{"since", key}});
    EXPECT_EQ(changed.toArray().size(), 1);
    EXPECT_EQ(changed[0]["status"].toInt(), 3001);
}

TEST_F(SeededAgency, ReportsEachChangedOrderOnceInTheOrderOfPlacing)
{
    EXPECT_EQ(server.command("orders").toArray().size(), 30);
    const QString first = server.command("addOrder").toString();
    const QString second = server.command("addOrder").toString();
    const QJsonValue key = client.ask("CS00_00_V01", "CMM5", {"head", "8001", ""}).value("OUT_VAL");

    server.command("dispatch", {{"order", second}, {"rider", "W00002"}});
    server.command("dispatch", {{"order", first}, {"rider", "W00001"}});
    server.command("setStatus", {{"order", first}, {"status", 3003}});
    const QJsonArray changed = server.command("orders", {{"since", key}}).toArray();
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed[0]["order"].toString(), "260302000031");
    EXPECT_EQ(changed[0]["status"].toInt(), 3003);
    EXPECT_EQ(changed[1]["order"].toString(), "260302000032");
    EXPECT_EQ(server.command("orders").toArray().size(), 32);
}

TEST_F(SeededAgency, PaysTheFeesOfACompletedOrderOnce)
{
    const QJsonValue order = server.command("addOrder");
    const int branchBefore = balance("B0001");
    const int othersBefore = balance("S000004") + balance("W00001");
    server.command("dispatch", {{"order", order}, {"rider", "W00001"}});
    for (int time = 0; time < 2; ++time)
        server.command("setStatus", {{"order", order}, {"status", 4001}});
    EXPECT_EQ(balance("B0001") - branchBefore, 300);
    EXPECT_EQ(balance("S000004") + balance("W00001") - othersBefore, -300);
}

TEST_F(SeededAgency, CountsTheOrdersOfEachRiderThroughDispatchesAndChanges)
{
    const QString first = server.command("addOrder").toString();
    const QString second = server.command("addOrder").toString();
    server.command("dispatch", {{"order", first}, {"rider", "W00002"}});
    server.command("dispatch", {{"order", second}, {"rider", "W00002"}});
    server.command("dispatch", {{"order", second}, {"rider", "W00003"}});
    server.command("setStatus", {{"order", first}, {"status", 3003}});
    server.command("setStatus", {{"order", second}, {"status", 2001}});
    server.command("simulate", {{"seconds", 600}});

    // Dispatched, departed and completed, from the list of all orders.
    QMap<QString, QList<int>> expected;
    for (const QJsonValue order : server.command("orders").toArray()) {
        const int column = QList{3001, 3003, 4001}.indexOf(order["status"].toInt());
        QList<int>& counts = expected[order["rider"].toString()];
        counts.resize(3);
        if (column >= 0)
            ++counts[column];
    }
    const QJsonArray riders =
        client.ask("CSDVRY", "SWK2", {"head", "7000", "H0001", "", "", "Y", ""}).value("OUT_ROW1").toArray();
    ASSERT_FALSE(riders.isEmpty());
    int held = 0;
    for (const QJsonValue row : riders) {
        const QStringList rider = row.toString().split(u'│');
        ASSERT_GE(rider.size(), 28);
        const QList<int> reported{rider[25].toInt(), rider[26].toInt(), rider[27].toInt()};
        EXPECT_EQ(reported, expected.value(rider[0], {0, 0, 0})) << rider[0].toStdString();
        held += reported[0] + reported[1] + reported[2];
    }
    EXPECT_GT(held, 20);
}

TEST_F(SeededAgency, HasOrdersInEveryStatusAndDeliversMoreInTheSimulation)
{
    const QMap<int, int> seeded{{1001, 2}, {1002, 1},  {2001, 3}, {3001, 3},
                                {3003, 2}, {4001, 16}, {4002, 2}, {4003, 1}};
    EXPECT_EQ(ordersByStatus(), seeded);
    server.command("simulate", {{"seconds", 1200}});
    EXPECT_GT(ordersByStatus()[4001], 30);
}

} // namespace
