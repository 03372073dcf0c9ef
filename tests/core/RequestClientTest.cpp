/*
 * Drives the client side of the request protocol against a scripted server in the same process and
 * checks what comes back to the caller, what reaches the server and what is written to the log and
 * the trace. A test scripts replies by request id, may lay a fault such as a cut or a trickle over
 * the next one, sends, then looks at the outcome. The client's state is global (TCP_CLIENT,
 * GB_SEND_FREE, GB_CONNECTED, USER_INFO), so tests that break an exchange usually finish with one
 * more request to show that the state recovered. The tests at the end feed rows and reply bodies
 * straight to the parser, without a connection.
 */
#include "core/request/Actions.h"
#include "core/request/AddressSearch.h"
#include "core/request/ListLoad.h"
#include "core/request/RequestLog.h"
#include "core/uTcpClient.h"
#include "core/ugnl.h"

#include "support/ClientTest.h"
#include "support/FloodPeer.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>

#include <fstream>
#include <iostream>
#include <optional>

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace std::chrono_literals;
using namespace testing;

namespace {

// The request that most tests send. Its one parameter appears in log and trace lines as "a│",
// since a separator follows each field.
const Request Ping{.id = "PING", .callType = "ADM3", .params = {"a"}};
const QString NetFail = "인터넷 연결이 원활하지 정보 요청에 실패했습니다.";

// Starts a test with a known user and an open connection. The id and MC set here are the values
// that the frame test expects in the INFO field.
class RequestClient : public ClientTest {
protected:
    RequestClient()
    {
        USER_INFO.ID = "kim";
        USER_INFO.MC = "[A]1A2B-3C4D";
        // The trace files are read back from this folder, so it has to exist before the first
        // request goes out.
        QDir().mkpath(installation.path("trace"));
        connectToServer();
    }

    // Shows that an earlier failure left nothing behind: a stale reply still on the connection
    // would be returned here in place of "again". It scripts and sends PING, so a check of
    // server.requestIds() that follows it counts this request too.
    void expectNextRequestWorks()
    {
        server.script("PING", {.value = "again"});
        EXPECT_EQ(SendRequest(Ping).value, "again");
    }
};

using ServerLookup = ClientTest;

} // namespace

// Port 1 has no listener, so the first address fails at once and the look-up moves on. The dead
// address leaves no trace at the server, which is why request 0 is already the one to the first
// fallback; the 2 in the log line is the position of the address that answered.
TEST_F(ServerLookup, FallsBackWhenTheFirstAddressIsDead)
{
    DEPLOYMENT.connectInfoHost = "127.0.0.1:1";
    DEPLOYMENT.connectInfoFallback1 = server.httpHost();

    GetServerInfo();

    EXPECT_EQ(GS_SVR_HOST, "127.0.0.1");
    EXPECT_EQ(GI_SVR_PORT, server.dispatchPort());
    EXPECT_EQ(server.httpRequests().at(0).path, "/connectInfo.asp");
    EXPECT_EQ(server.httpRequests().at(0).query, "p=CA4,TS,1192");
    EXPECT_THAT(installation.log(), Contains("Server Check Success,2"));
}

// The three addresses give a blank answer, an answer without a comma and one whose port is no
// number. The first two are passed over; the third is taken with its host and the default port
// 7996, because "x" does not convert.
TEST_F(ServerLookup, PassesOverEmptyAndPortlessAnswersAndDefaultsABadPort)
{
    USER_INFO.GUBUN = "T";
    DEPLOYMENT.connectInfoFallback1 = DEPLOYMENT.connectInfoFallback2 = server.httpHost();
    // The first address is asked for the .jsp page and the two fallbacks for the .asp page, so the
    // two .asp answers are used up in the order in which they are scripted.
    server.scriptHttp("/connectInfo.jsp", {.body = " \r\n"});
    server.scriptHttp("/connectInfo.asp", {.body = "lonely"});
    server.scriptHttp("/connectInfo.asp", {.body = "third,x\n"});

    GetServerInfo();

    EXPECT_EQ(GS_SVR_HOST, "third");
    EXPECT_EQ(GI_SVR_PORT, 7996);
    // GUBUN is the second letter of the middle field: "T" gives TT here, where the test above sees
    // TS.
    EXPECT_EQ(server.httpRequests().at(0).query, "p=CA4,TT,1192");
    // The exact list also fixes that the blank first answer logs a failure, while "lonely" leaves
    // no line but its own text.
    EXPECT_THAT(installation.log(), ElementsAre("HTTPLog:", "Server Check Fail,1", "HTTPLog:lonely", "HTTPLog:third,x",
                                                "Server Check Success,3"));
}

// Fixes the wire format, which the server reads literally: field order, escapes and length prefix.
// A change that fails here changes what is sent, even if the JSON still means the same.
TEST_F(RequestClient, WritesTheFrameByteForByte)
{
    server.script("X", {}, Repeat::Always);
    // The user id holds a quote and a separator, so that INFO is seen to be escaped in the same
    // way as VAL.
    USER_INFO.ID = "k\"│m";

    SendRequest({.id = "X", .params = {"\"치킨\"\\", "a│b", "", 12}});
    // The first four bytes are the length of the JSON in little-endian order, without the prefix
    // itself: 0xC0 is 192, counted in UTF-8 bytes, so that "치킨" counts 6 and each "│" counts 3.
    // Inside a value a quote becomes &quot;, a backslash &#92; and the separator a plain "|",
    // since a "│" there would split the field in two. The empty third parameter still gets its
    // separator, hence "││".
    EXPECT_EQ(server.lastRequest("X").frame,
              QByteArray("\xC0\0\0\0", 4)
                  + R"({"LANGUAGE":"0001","VAL":"&quot;치킨&quot;&#92;│a|b││12│","CALLTYPE":"ADM1","REQNUM":"X",)"
                    R"("CALLSEQ":"X","DEVICE":"CA4","PAGECOUNT":"100","INFO":"k&quot;|m│[A]1A2B-3C4D│1.1.92│"})");

    // A list request differs from a single one by RETTYPE, which stands between PAGECOUNT and
    // INFO.
    SendRequestList({.id = "X", .callType = "SWK2", .pageCount = 2000});
    EXPECT_THAT(server.lastRequest("X").frame, HasText(R"("PAGECOUNT":"2000","RETTYPE":"1","INFO")"));

    // A batch is flattened into one VAL, so the server needs the counts at the end to cut it up
    // again: 2 items of 3 columns make 6 fields.
    SendRequest(batchRequest("X", {{1, "a", "b"}, {2, "c", "d"}}));
    EXPECT_THAT(server.lastRequest("X").frame, AllOf(HasText(R"("VAL":"1│a│b│2│c│d│","CALLTYPE":"CMM1")"),
                                                     HasText(R"(│","ITEM_CNT":"2","COL_CNT":"3"})")));
}

// Pieces of four bytes split the length prefix from the header and cut through Korean characters
// of three bytes, so a reader that decodes or parses piece by piece fails here.
TEST_F(RequestClient, ReadsThreePacketsThatArriveAFewBytesAtATime)
{
    server.scriptPackets("PING", {{.rows1 = {{"하나", "1"}}}, {.rows1 = {{"둘", "2"}}}, {.rows1 = {{"셋", "3"}}}},
                         Repeat::Always);
    server.fault("PING", {.trickle = 4}, Repeat::Always);
    // A value other than zero, so that the check at the end shows that sending a request sets the
    // idle count back.
    GI_IDLE_CNT = 40;

    // A single request answered by several packets gives the first of them. The other two must
    // still be read off the connection, or the list request below would begin with them.
    EXPECT_EQ(SendRequest(Ping).rows.at(0)[0], "하나");
    const Replies replies = SendRequestList(Ping);

    ASSERT_EQ(replies.size(), 3U);
    EXPECT_THAT(replies[2].rows.at(0).fields(), ElementsAre("셋", "3"));
    EXPECT_EQ(GI_IDLE_CNT, 0);
}

// The memo holds what the wire format escapes: quotes, a backslash and a line feed. It comes back
// both as the message and as a row field.
TEST_F(RequestClient, UndoesEscapesInEveryValueOfBothRowForms)
{
    const QString memo = "\"문 앞\" \\ 둘째\n줄";
    // Eleven fields are needed to catch a wrong order. Where the fields come as named members,
    // "C_10" sorts before "C_2" as text, so field 2 would hold the memo if the names were compared
    // as plain strings.
    server.script("X", {.message = memo, .rows1 = {{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", memo}}},
                  Repeat::Always);

    for (const char* callType : {"ADM1", "ADM3"}) {
        const Reply reply = SendRequestList({.id = "X", .callType = callType}).at(0);
        EXPECT_EQ(reply.message, memo);
        EXPECT_EQ(reply.rows.at(0)[2], "2");
        EXPECT_EQ(reply.rows.at(0)[10], memo);
    }
}

// A request whose reply is lost may have been carried out already, so it must not be sent again by
// itself. The caller gets an empty list and decides.
TEST_F(RequestClient, SurvivesACutAndATimeOutWithoutSendingTwice)
{
    // The three faults break the reply before its first byte, after 70 bytes, and by silence after
    // 12 bytes, where the connection stays open and the 200 ms time-out has to end the wait.
    for (const Fault& fault : {Fault{.cutAfter = 0}, Fault{.cutAfter = 70}, Fault{.stallAfter = 12}}) {
        server.clearRequests();
        server.scriptPackets("PING", {{}, {}, {}});
        server.fault("PING", fault);

        EXPECT_THAT(SendRequestList({.id = "PING", .timeout = 200ms}), IsEmpty());

        // Checked before the follow-up request, which would add a second PING to the list.
        EXPECT_THAT(server.requestIds(), ElementsAre("PING"));
        EXPECT_TRUE(GB_SEND_FREE);
        expectNextRequestWorks();
    }
    // The number tells which way the request went: 2 for a list request, 1 for a single one, as
    // the tests below show.
    EXPECT_THAT(installation.log(), Contains(HasText("PING Send Except 2 {")).Times(3));
}

// One reply for each layer that can be damaged: a header whose four characters after the kind are
// not digits, a length of 4 that is less than the five header bytes, a length with all bits set,
// and a sound frame around JSON that breaks off.
TEST_F(RequestClient, TakesADamagedPacketForNoReply)
{
    // The sizes 11 and 9 are given because the length prefix contains zero bytes, at which a plain
    // C string would end.
    const QList<ScriptedReply> damaged{
        {.raw = QByteArray("\x07\0\0\0"
                           "1ab00{}",
                           11)},
        {.raw = QByteArray("\x04\0\0\0"
                           "10000",
                           9)},
        {.raw = QByteArray("\xFF\xFF\xFF\xFF"
                           "10000",
                           9)},
        {.body = "{\"OUT_CODE\":\"1\","},
    };
    for (const ScriptedReply& reply : damaged) {
        server.script("PING", reply);
        EXPECT_FALSE(SendRequest(Ping).received);
        expectNextRequestWorks();
    }
    // An unreadable body may be a packet that was not framed as it seemed, so each one costs the connection.
    EXPECT_THAT(installation.log(), Contains(HasText("PING Send Except 1 {")).Times(4));
    EXPECT_THAT(installation.log(), Contains(HasText("Socket Error : ")).Times(4));
}

namespace {

/// A whole packet of the kind, as a reply sent twice, or one that came too late, would be.
QByteArray packetOf(const QByteArray& body, char kind = '1')
{
    QByteArray packet(4, '\0');
    // The length counts the kind, the four digits and the body, but not its own four bytes. For
    // Success, with a body of 47 bytes, it holds 52 and the whole packet is 56 bytes, the number
    // that the log lines below name.
    qToLittleEndian<quint32>(quint32(body.size() + 5), packet.data());
    return packet + kind + "0001" + body;
}

const QByteArray Success = R"({"OUT_CODE":"1","OUT_MSG":"","OUT_VAL":"stray"})";

} // namespace

// Replies carry nothing that ties them to a request, so bytes left over after the last packet mean
// that the answer read may belong to another one. The client then reports no reply, even where the
// packet it read was the right one, and closes the connection.
TEST_F(RequestClient, BytesWaitingAfterTheLastPacketMakeTheAnswerOneInDoubt)
{
    struct Case {
        std::string name;
        QList<ScriptedReply> packets;
        Fault fault;
    };
    // In the first case the stale success is read as the answer and the real refusal is what is
    // left over. In the last case a packet marked as the last ends the load after "stray", and
    // "p3" is left over.
    const QList<Case> cases{
        {"a refusal with a duplicate success ahead of it",
         {{.code = "2", .message = "PIN 오류"}},
         {.ahead = packetOf(Success)}},
        {"a success with a stray packet after it", {{.value = "own"}}, {.stray = packetOf(Success)}},
        {"a stray last packet between the pages of a load",
         {{.value = "p1"}, {.value = "stray", .kind = PacketKind::Last}, {.value = "p3"}},
         {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Both ways of reading are tried, since a paged load hands packets over before it can know
        // what follows the last one. Three cases read in two ways give the 6 log lines counted
        // below.
        for (const bool paged : {false, true}) {
            server.clearRequests();
            server.scriptPackets("PING", test.packets);
            server.fault("PING", test.fault);
            QStringList read;

            const bool answered =
                paged ? loadEachPacket(Ping, [&](const Reply& packet) { read << packet.value; }).answered()
                      : SendRequest(Ping).received;

            EXPECT_FALSE(answered);
            // Of a load read as it comes, the packets before the last were handed over; the last one was not.
            EXPECT_EQ(read, paged && test.packets.size() > 1 ? QStringList{"p1"} : QStringList{});
            EXPECT_THAT(server.requestIds(), ElementsAre("PING"));
            EXPECT_TRUE(GB_SEND_FREE);
            expectNextRequestWorks();
        }
    }
    EXPECT_THAT(installation.log(), Contains(HasText("PING Reply In Doubt ")).Times(6));
    // Only the case with the stray packet behind the answer leaves exactly one packet of 56 bytes,
    // once for each way of reading.
    EXPECT_THAT(installation.log(), Contains("PING Reply In Doubt 56 bytes after its last packet").Times(2));
    // Each answer in doubt cost its connection.
    EXPECT_THAT(installation.log(), Contains("Socket Error : PING Reply In Doubt").Times(6));
}

// Bytes that wait before anything was sent cannot be an answer. Nothing is lost by dropping them,
// so the request is still sent, once, over a new connection.
TEST_F(RequestClient, BytesWaitingBeforeARequestIsWrittenSendItOnAConnectionOpenedAnew)
{
    // Bytes that came after the last reply was taken, from a server of the test's own.
    QTcpServer late;
    ASSERT_TRUE(late.listen(QHostAddress::LocalHost));
    TCP_CLIENT->close();
    ASSERT_TRUE(ConnectServer(*TCP_CLIENT, "127.0.0.1", late.serverPort()));
    ASSERT_TRUE(late.waitForNewConnection(1000));
    // The socket is a child of the QTcpServer and goes away with it at the end of the test.
    QTcpSocket* peer = late.nextPendingConnection();
    peer->write(packetOf(Success));
    ASSERT_TRUE(peer->waitForBytesWritten(1000));

    expectNextRequestWorks();
    EXPECT_THAT(installation.log(), Contains("PING Stray Dropped 56 bytes"));
    // The request arrived at the scripted server and not at the test's own, so the client left the
    // connection with the stray bytes before it wrote.
    EXPECT_THAT(server.requestIds(), ElementsAre("PING"));
}

// A fatal packet closes the connection before its message box opens. The two packets behind it are
// neither read nor counted as stray bytes.
TEST_F(RequestClient, WhatFollowsAFatalPacketGoesWithTheConnection)
{
    QSignalSpy ended(&requestEvents(), &RequestEvents::sessionEnded);
    server.script("PING", {.message = "중복 로그인", .kind = PacketKind::Fatal});
    server.fault("PING", {.stray = packetOf(Success) + packetOf(Success)});
    server.clearRequests();
    // The program ends after the box, so nothing looks the server up or connects before it opens.
    std::optional<bool> connectedUnderTheBox;
    // Starts at -1, and the flag above without a value, so that the comparisons with 0 and false
    // also fail if no box opened and the callback did not run.
    qsizetype lookUpsBeforeTheBox = -1;
    boxes.duringNext([&](QDialog&) {
        connectedUnderTheBox = TCP_CLIENT->isConnected();
        lookUpsBeforeTheBox = server.httpRequests().size();
    });
    EXPECT_FALSE(SendRequest(Ping).received);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_THAT(boxes.take(), ElementsAre("중복 로그인\r\n프로그램을 종료합니다."));
    EXPECT_EQ(connectedUnderTheBox, false);
    EXPECT_EQ(lookUpsBeforeTheBox, 0);
    EXPECT_FALSE(GB_CONNECTED);
    // The session has ended for the user, but the client itself can still open a new connection
    // when asked.
    expectNextRequestWorks();
    EXPECT_THAT(installation.log(), Not(Contains(HasText("Stray Dropped"))));
}

// Bounds the address space so tightly that building the frame fails, and checks that the failure
// ends as a missing reply, with the send flag free again, and not as an exception in the caller.
TEST_F(RequestClient, AnAllocationThatFailsLeavesNoRequestButNoReply)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer maps its shadow memory past any bound on the address space";
#endif
    // A request of 96 MB that the client cannot build within what it may still take.
    const Request huge{.id = "PING", .params = {QString(48 << 20, u'a')}};
    QFile status("/proc/self/status");
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    const QRegularExpression size("^VmSize:\\s+(\\d+) kB$", QRegularExpression::MultilineOption);
    const rlim_t taken = size.match(QString::fromLatin1(status.readAll())).captured(1).toULongLong() * 1024;
    rlimit usual{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &usual), 0);
    // Leaves 32 MiB of room, less than any copy of the text needs. The hard limit stays as it was,
    // because a process without privileges can raise its soft limit again only up to that.
    const rlimit tight{.rlim_cur = taken + (32 << 20), .rlim_max = usual.rlim_max};
    server.clearRequests();

    ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
    const Reply reply = SendRequest(huge);
    // The usual bound comes back before the first check, since the checks and the log reader
    // allocate memory too.
    setrlimit(RLIMIT_AS, &usual);

    EXPECT_FALSE(reply.received);
    EXPECT_TRUE(GB_SEND_FREE);
    EXPECT_THAT(installation.log(), Contains("PING Out Of Memory"));
    // What may still come on the connection answers nothing, as after any failed exchange.
    EXPECT_THAT(installation.log(), Contains("Socket DisConnect Succ : PING Out Of Memory"));
    EXPECT_THAT(server.requestIds(), IsEmpty());
    expectNextRequestWorks();
}

// A time-out that started anew with each byte received would not fire here, as no silence is
// longer than about a millisecond.
TEST_F(RequestClient, ATimeOutBoundsTheWholeExchangeHoweverSlowlyTheReplyComes)
{
    // Four thousand bytes, a byte a millisecond: each silence is short, the whole reply takes four seconds.
    server.script("PING", {.message = QString(4000, u'a')}, Repeat::Always);
    // The fault holds for one reply while the script repeats, so the second request below gets the
    // same message at full speed.
    server.fault("PING", {.trickle = 1});
    QElapsedTimer waited;
    waited.start();

    EXPECT_FALSE(SendRequest({.id = "PING", .timeout = 300ms}).received);

    EXPECT_LT(waited.elapsed(), 2000);
    EXPECT_TRUE(GB_SEND_FREE);
    EXPECT_EQ(SendRequest(Ping).message, QString(4000, u'a'));
}

// The counterpart for the sending side: with a peer that does not read, the writing itself has to
// stop at the time-out.
TEST_F(RequestClient, ATimeOutBoundsTheWritingOfARequestThatTheServerTakesInSlowly)
{
    // A server that accepts the connection and never reads: the request fills what the system buffers and waits.
    QTcpServer sink;
    ASSERT_TRUE(sink.listen(QHostAddress::LocalHost));
    TCP_CLIENT->close();
    ASSERT_TRUE(ConnectServer(*TCP_CLIENT, "127.0.0.1", sink.serverPort()));
    QElapsedTimer waited;
    waited.start();

    EXPECT_FALSE(SendRequest({.id = "PING", .params = {QString(32 << 20, u'a')}, .timeout = 300ms}).received);

    // Not the thirty seconds that each pause of the writing was once given; the bound leaves room for building the
    // 32 MB request on a busy machine.
    EXPECT_LT(waited.elapsed(), 15000);
    EXPECT_THAT(installation.log(), Contains(HasText("PING Send Except 1 {")));
    EXPECT_TRUE(GB_SEND_FREE);
    expectNextRequestWorks();
}

// The reply is a JSON array, of which the caller gets what stands between the brackets, inner
// blanks included. A reply still incomplete after three seconds gives an empty string, not the
// part that came.
TEST_F(RequestClient, UnwrapsTheAddressServicesReplyOnlyWithinItsTimeOut)
{
    GS_URL_ADDR_SEARCH2 = server.url("/search");
    // At about a byte a millisecond: within the three seconds of reading, and past them.
    server.scriptHttp("/search", {.body = "[" + QByteArray(800, ' ') + "{}]"});
    server.faultHttp("/search", {.trickle = 1});
    EXPECT_EQ(PostAddrSearch({{"addrType", "A"}}), QString(800, u' ') + "{}");

    server.scriptHttp("/search", {.body = "[" + QByteArray(4500, ' ') + "{}]"});
    server.faultHttp("/search", {.trickle = 1});
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(PostAddrSearch({{"addrType", "A"}}), "");
    // The connection stands at once, so the three seconds of reading are all that the search may take.
    EXPECT_LT(waited.elapsed(), 3500);
}

// With the server down a request fails and leaves GB_CONNECTED false; once the server is back, the
// next request connects by itself.
TEST_F(RequestClient, ReconnectsBeforeSendingAndGivesUpWhileTheServerIsDown)
{
    server.stop();
    EXPECT_FALSE(SendRequest(Ping).received);
    EXPECT_FALSE(GB_CONNECTED);

    server.resume();
    expectNextRequestWorks();

    // Clears the flag by hand while the socket is still connected: ConnectServer has to succeed
    // all the same and set the flag right.
    GB_CONNECTED = false;
    EXPECT_TRUE(ConnectServer(*TCP_CLIENT, GS_SVR_HOST, GI_SVR_PORT));
    EXPECT_TRUE(GB_CONNECTED);
}

// The same kind of packet means two things. For the login, sent with SendOnce, it is an ordinary
// refusal to show to the user; for a later request it ends the session with a box and a signal.
TEST_F(RequestClient, EndsTheSessionOnAFatalPacketButNotForTheLogin)
{
    QSignalSpy ended(&requestEvents(), &RequestEvents::sessionEnded);
    const Params params{"nobody", "1234", "[A]1234-ABCD", "P", "10", "", "R", "1192", "1.1.9.2", "", "1"};
    const Request login{.id = "LN02_01_V01", .callType = "SLG1", .params = params, .timeout = 500ms};
    const ScriptedReply refusal{.code = "2", .message = "없는 아이디", .kind = PacketKind::Fatal};

    // In reply to the login a fatal packet is one of several: the login reads on to the last one, and its answer
    // is the first.
    server.scriptPackets("LN02_01_V01", {refusal, {.message = "뒤따르는 패킷"}});
    EXPECT_EQ(SendOnce(login).message, "없는 아이디");
    // Without a last packet after it, the login has no answer when its time-out comes.
    server.script("LN02_01_V01", refusal);
    EXPECT_FALSE(SendOnce(login).received);
    // Checked before the PING below, whose fatal packet does raise the signal and open a box.
    EXPECT_EQ(ended.count(), 0);
    EXPECT_THAT(boxes.take(), IsEmpty());

    server.script("PING", {.message = "중복 로그인", .kind = PacketKind::Fatal});

    EXPECT_FALSE(SendRequest(Ping).received);
    EXPECT_THAT(boxes.take(), ElementsAre("중복 로그인\r\n프로그램을 종료합니다."));
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(GB_SEND_FREE);
}

// One request has its secret in the reply and the other in its parameters. PING stands beside them
// as the ordinary case, whose parameters and reply are traced in full.
TEST_F(RequestClient, KeepsSecretsOutOfTheLogAndTheTrace)
{
    server.script("PING", {.value = "plain"});
    server.script("CS07_25_V01", {.rows1 = {{"hunter2"}}});
    server.script("CS01_21_V01", {.code = "2", .message = "잔액 부족"}, Repeat::Always);
    const Request transfer{.id = "CS01_21_V01",
                           .params = {"hunter2", "2", "B0001", "3", "S000001", "1005", "10000", "0"}};

    SendRequest(Ping);
    SendRequest({.id = "CS07_25_V01", .params = {"7"}});
    SendAndCheck(transfer);
    server.fault("CS01_21_V01", {.cutAfter = 0});
    SendAndCheck(transfer);

    EXPECT_THAT(installation.read("trace/PING.log"), AllOf(HasText("02 12:30:00.000-PING a│ {"), HasText("plain")));
    EXPECT_THAT(installation.read("trace/CallReqNum.log"), HasText("-CS07_25_V01\r\n"));
    // For a request with a secret the id stands where other requests log their text: an ordinary
    // broken exchange logs "Send Except 1 {" with the JSON after it.
    EXPECT_THAT(installation.log(), IsSupersetOf({"CS01_21_V01:잔액 부족", "CS01_21_V01 Send Except 1 CS01_21_V01"}));
    // An empty text would pass the search for the secret as well, hence the check that there is
    // something in each file.
    for (const char* file : {"trace/CS07_25_V01.log", "trace/CS01_21_V01.log", "LOG/20260302.log"})
        EXPECT_THAT(installation.read(file), AllOf(Ne(""), Not(HasText("hunter2"))));
}

// Sends every request of the table through the paths that write to the files and then searches all
// files together, so that a secret is also found when it lands in a file named for something else.
TEST_F(RequestClient, NoRequestThatCarriesASecretLeavesItInALogOrTheTrace)
{
    struct Carrier {
        QString id;
        bool inParams;    ///< a password, a PIN, an SMS code or a resident number is sent
        bool inReply;     ///< a password, a token or a resident number comes back
        qsizetype fields; ///< how many fields the request carries
    };
    // The order matters to the last two checks, which pick entries 7 and 4 by position. A request
    // that comes to carry a secret belongs in this table.
    const QList<Carrier> carriers{
        {"LN02_01_V01", true, false, 11},                                   // the login's password
        {"LN00_03_V01", false, true, 5},                                    // the registration token
        {"LN00_04_V01", true, false, 6},                                    // the token and the texted code
        {"LN00_05_V01", true, false, 8},  {"CS01_21_V01", true, false, 8},  // the PIN of a pay transfer
        {"CS04_03_V01", true, false, 8},                                    // the PIN of a withdrawal
        {"CS07_27_V01", true, false, 12},                                   // a system user's password
        {"CS07_25_V01", false, true, 1},  {"CS07_18_V03", true, false, 17}, // a rider's password and resident number
        {"CS07_19_V03", true, false, 17}, {"CS07_15_V01", false, true, 1},
        {"CS06_52_V01", true, false, 13}, // an employee's password
        {"CS06_55_V01", true, false, 14}, {"CS06_54_V01", false, true, 1},
    };
    // The id makes each marker unique, so a marker that is found names the request that leaked it.
    const auto sentMarker = [](const Carrier& carrier) { return "Qz7Sent" + carrier.id; };
    const auto replyMarker = [](const Carrier& carrier) { return "Qz7Came" + carrier.id; };
    // Four rounds for each request: a single reply, a list of two packets, a refusal, whose
    // message is logged, and a cut, after which the request itself would be logged.
    for (const Carrier& carrier : carriers) {
        Params params{sentMarker(carrier)};
        while (params.count() < carrier.fields)
            params.add("S0001");
        const Request request{.id = carrier.id, .params = params};
        const ScriptedReply answer{.rows1 = {{"S0001", replyMarker(carrier)}}};
        server.script(carrier.id, answer);
        SendRequest(request);
        server.scriptPackets(carrier.id, {answer, answer});
        SendRequestList(request);
        server.script(carrier.id, {.code = "2", .message = "안 됩니다"});
        SendAndCheck(request);
        server.fault(carrier.id, {.cutAfter = 0});
        SendRequest(request);
    }

    QString written;
    for (QDirIterator files(installation.folder(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        written += installation.read(QDir(installation.folder()).relativeFilePath(files.next()));
    for (const Carrier& carrier : carriers) {
        SCOPED_TRACE(carrier.id.toStdString());
        EXPECT_THAT(installation.read("trace/" + carrier.id + ".log"), HasText(carrier.id));
        EXPECT_THAT(installation.log(), Contains(HasText(carrier.id + " Send Except 1")));
        if (carrier.inParams) {
            EXPECT_THAT(written, Not(HasText(sentMarker(carrier))));
        }
        if (carrier.inReply) {
            EXPECT_THAT(written, Not(HasText(replyMarker(carrier))));
        }
    }
    // What is no secret is still written, so that the search above can find a marker.
    EXPECT_THAT(installation.read("trace/CS07_25_V01.log"), HasText(sentMarker(carriers[7])));
    EXPECT_THAT(installation.read("trace/CS01_21_V01.log"), HasText(replyMarker(carriers[4])));
}

// The three outcomes as a caller sees them: accepted, refused with the server's own code, and no
// reply, which is given as code 999 with the network message.
TEST_F(RequestClient, SendAndCheckTellsEachOutcome)
{
    server.script("PING", {.message = "3건"});
    EXPECT_EQ(SendAndCheck(Ping, "저장했습니다.").text(), "1│");
    // The caller's own text comes first and the server's message in a second box.
    EXPECT_THAT(boxes.take(), ElementsAre("저장했습니다.", "3건"));

    server.script("PING", {.code = "5", .message = "안 됩니다"}, Repeat::Always);
    EXPECT_EQ(SendAndCheck(Ping, "저장했습니다.", OnRefusal::Show).text(), "5│안 됩니다");
    EXPECT_THAT(boxes.take(), ElementsAre("5\n안 됩니다"));
    EXPECT_THAT(installation.log(), Contains("PING a│:안 됩니다"));

    server.fault("PING", {.cutAfter = 0});
    EXPECT_EQ(SendAndCheck(Ping).text(), "999│" + NetFail + "│");
    // Without a reply there is no box by default; the caller has the text and can show it.
    EXPECT_THAT(boxes.take(), IsEmpty());
}

// Code 5 is a question here, not a refusal: on "예" the same request goes out again with its last
// parameter changed from 1 to 2. Whether the dispatch worked depends on the answer to that second
// request alone.
TEST_F(RequestClient, ADispatchToConfirmSucceedsOnlyWhenItsResendIsAccepted)
{
    const Request dispatch{.id = "CS01_18_V03", .params = {"2603020001", "kim", "5", "W00001", "", "1"}};
    const auto dispatchAnswering = [&](const QString& answer, const QList<ScriptedReply>& later) {
        server.script(dispatch.id, {.code = "5", .message = "그래도 배차?"});
        for (const ScriptedReply& reply : later)
            server.script(dispatch.id, reply);
        boxes.answer(answer);
        return SendAndCheck(dispatch).ok();
    };

    // In order: the user declines, the resend is refused, the resend gets an unreadable reply, the
    // resend is accepted.
    EXPECT_FALSE(dispatchAnswering("아니오", {}));
    EXPECT_FALSE(dispatchAnswering("예", {{.code = "2", .message = "퇴근"}}));
    EXPECT_FALSE(dispatchAnswering("예", {{.body = "?"}}));
    EXPECT_TRUE(dispatchAnswering("예", {{.message = "김기사"}}));

    EXPECT_EQ(server.lastRequest(dispatch.id).val, "2603020001│kim│5│W00001││2│");
    // The question opens four times. Declining adds no further box, and each of the other three
    // runs adds one that tells how the resend ended.
    EXPECT_THAT(boxes.take(), ElementsAre("그래도 배차?", "그래도 배차?", "실패했습니다.\n퇴근", "그래도 배차?",
                                          NetFail, "그래도 배차?", "배차되었습니다.\r\n김기사"));
}

// The rows "a" and "b" stay, the refused packet ends the load, and "c" behind it is dropped. A
// caller therefore has to look at the kind as well as at the rows.
TEST_F(RequestClient, AListLoadKeepsTheRowsBeforeARefusedPacket)
{
    server.scriptPackets(
        "PING", {{.value = "key", .rows1 = {{"a"}, {"b"}}}, {.code = "7", .message = "점검"}, {.rows1 = {{"c"}}}});
    const LoadedRows refused = loadRows(Ping);

    EXPECT_EQ(refused.kind, ListOutcome::Kind::Refused);
    EXPECT_EQ(refused.rows.size(), 2U);
    EXPECT_EQ(refused.value, "key");

    server.stop();
    EXPECT_FALSE(loadRows(Ping, OnNoReply::Tell).answered());
    EXPECT_THAT(boxes.take(), ElementsAre(NetFail));
    EXPECT_THAT(installation.log(), IsSupersetOf({"PING is Fail 7:점검", "PING ERR[NO RESULT]"}));
}

// All three loads add to one list, so the final check shows the order over the whole test: nothing
// of the packets 3 and 6 was handed over, and 4 was, although its load failed later.
TEST_F(RequestClient, AListLoadReadAsItArrivesHandsOverEachPacketBeforeTheNext)
{
    QStringList read;
    const auto collect = [&](const Reply& packet) { read << packet.value; };

    // The packets after a refused one are received and let go, so that they answer no later request.
    server.scriptPackets("PING", {{.value = "1"}, {.code = "7", .message = "점검"}, {.value = "3"}});
    const ListOutcome refused = loadEachPacket(Ping, collect);
    EXPECT_EQ(refused.kind, ListOutcome::Kind::Refused);
    EXPECT_EQ(refused.message, "점검");
    expectNextRequestWorks();

    // The first packet was read before the second came, which breaks the exchange off.
    server.scriptPackets("PING", {{.value = "4"}, {.body = "{\"OUT_CODE\":\"1\","}, {.value = "6"}});
    EXPECT_FALSE(loadEachPacket(Ping, collect).answered());
    expectNextRequestWorks();

    server.scriptPackets("PING", {{.value = "7"}, {.value = "8"}});
    EXPECT_TRUE(loadEachPacket(Ping, collect).complete());
    EXPECT_THAT(read, ElementsAre("1", "4", "7", "8"));
    EXPECT_THAT(installation.log(), IsSupersetOf({"PING is Fail 7:점검"}));
    EXPECT_THAT(installation.log(), Contains(HasText("PING Send Except 2 {")).Times(1));
}

// Freed blocks often stay with the allocator and count as the process's memory. The test makes
// such a store and checks that it went back to the system before a large packet is read.
TEST_F(RequestClient, ALargePacketComesInOnceTheMemoryThatWasLetGoBeforeItIsGivenBack)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer's allocator holds freed blocks back and gives nothing back on a trim";
#endif
    // Some megabytes let go between blocks still in use, as by the day that a reload replaces.
    constexpr int Blocks = 4096;
    std::vector<std::unique_ptr<char[]>> letGo;
    for (int block = 0; block < Blocks; ++block) {
        // Blocks of 4000 bytes are small enough to come from the heap and not from mappings of
        // their own, which would be returned on release. 4096 of them make about 16 MB, and
        // writing to them makes their pages resident.
        letGo.push_back(std::make_unique<char[]>(4000));
        std::memset(letGo.back().get(), 1, 4000);
    }
    // Allocated last, so that it lies behind the others and keeps the top of the heap in use;
    // otherwise the release alone could shrink the heap and leave nothing to test.
    const auto stillInUse = std::make_unique<char[]>(4000);
    std::memset(stillInUse.get(), 1, 4000);
    letGo.clear();

    const qint64 page = sysconf(_SC_PAGESIZE);
    const auto resident = [&] {
        qint64 total = 0;
        qint64 pages = 0;
        std::ifstream("/proc/self/statm") >> total >> pages;
        return pages * page;
    };
    // Measured after the blocks are let go, so a fall below it is the client's doing and not that
    // of the release.
    const qint64 before = resident();
    qint64 whileRead = 0;
    server.scriptPackets("PING", {{.value = "1", .rows1 = {{QString(512 * 1024, u'x')}}}});
    EXPECT_TRUE(loadEachPacket(
                    Ping, [](const Reply&) {}, [&](const Reply&) { whileRead = resident(); })
                    .complete());

    // What was let go went back before the packet's half megabyte came.
    EXPECT_LT(whileRead, before - 8 * 1024 * 1024) << before << " bytes before, " << whileRead << " while read";
}

// The head reader sees a packet's value while its row list is still empty, then the packet reader
// sees the same packet with its rows. For the first packet that gives "head 1 0" and then "read 1
// 2".
TEST_F(RequestClient, AListLoadReadAsItArrivesShowsEachReadPacketBeforeItsRows)
{
    QStringList seen;
    const auto read = [&](const Reply& packet) {
        seen << "read " + packet.value + " " + QString::number(packet.rows.size());
    };
    const auto beforeRows = [&](const Reply& head) {
        seen << "head " + head.value + " " + QString::number(head.rows.size());
    };

    // A refused packet and the ones after it are shown to neither.
    server.scriptPackets("PING", {{.value = "1", .rows1 = {{"a"}, {"b"}}},
                                  {.value = "2", .rows1 = {{"c"}}},
                                  {.code = "7", .message = "점검", .value = "3"},
                                  {.value = "4"}});
    EXPECT_EQ(loadEachPacket(Ping, read, beforeRows).kind, ListOutcome::Kind::Refused);
    EXPECT_THAT(seen, ElementsAre("head 1 0", "read 1 2", "head 2 0", "read 2 1"));
    expectNextRequestWorks();

    // A head reader that throws ends the load, and the packet goes to no reader.
    seen.clear();
    server.scriptPackets("PING", {{.value = "5", .rows1 = {{"d"}}}, {.value = "6"}});
    // The exception stays inside the load: it ends as Faulty, which differs from a refusal by the
    // server, and the next request works.
    const auto refuse = [](const Reply&) { throw std::runtime_error("no room"); };
    EXPECT_EQ(loadEachPacket(Ping, read, refuse).kind, ListOutcome::Kind::Faulty);
    EXPECT_THAT(seen, IsEmpty());
    expectNextRequestWorks();
}

// With a row reader the rows are not collected, so the packet comes with an empty first list:
// "read 1 0 1" is value 1, no rows and one row in rows2.
TEST_F(RequestClient, AListLoadReadAsItArrivesHandsEachRowOverAsItIsBuilt)
{
    QStringList seen;
    const auto read = [&](const Reply& packet) {
        seen << "read " + packet.value + " " + QString::number(packet.rows.size()) + " "
                    + QString::number(packet.rows2.size());
    };
    const auto beforeRows = [&](const Reply& head) { seen << "head " + head.value; };
    const auto eachRow = [&](Row&& row) { seen << "row " + row.value(0); };

    // The rows of the first list go to the row reader between the head and the packet, which keeps its other lists;
    // a refused packet's rows go to none.
    server.scriptPackets("PING", {{.value = "1", .rows1 = {{"a"}, {"b"}}, .rows2 = {{"x"}}},
                                  {.value = "2", .rows1 = {{"c"}}},
                                  {.code = "7", .message = "점검", .value = "3", .rows1 = {{"d"}}},
                                  {.value = "4", .rows1 = {{"e"}}}});
    EXPECT_EQ(loadEachPacket(Ping, read, beforeRows, eachRow).kind, ListOutcome::Kind::Refused);
    EXPECT_THAT(seen, ElementsAre("head 1", "row a", "row b", "read 1 0 1", "head 2", "row c", "read 2 0 0"));
    expectNextRequestWorks();

    // A row reader that throws ends the load: neither the rest of the rows nor the packet is read.
    seen.clear();
    server.scriptPackets("PING", {{.value = "5", .rows1 = {{"f"}, {"g"}}}, {.value = "6", .rows1 = {{"h"}}}});
    const auto refuse = [&](Row&& row) {
        seen << "row " + row.value(0);
        throw std::runtime_error("no room");
    };
    EXPECT_EQ(loadEachPacket(Ping, read, {}, refuse).kind, ListOutcome::Kind::Faulty);
    // Row "f" was handed over before the reader threw, so a row reader may have taken a part of a
    // packet whose load then fails.
    EXPECT_THAT(seen, ElementsAre("row f"));
    expectNextRequestWorks();
}

// When the caller already holds a row's text, the load should share that text and not make another
// copy. This is checked by the address of the characters and by the peak of the process's memory.
TEST_F(RequestClient, AListLoadReadAsItArrivesKeepsNoBytesOfTheRowsThatItsReaderHoldsAlready)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer's allocator holds freed blocks back, so the high-water mark tells nothing";
#endif
    // A reload of a day whose orders the book holds: one packet of 3000 text rows, some 3 MB.
    constexpr int RowCount = 3000;
    QByteArrayList texts;
    for (int row = 0; row < RowCount; ++row)
        texts << "\"" + QByteArray::number(100000 + row) + "│서울 강남구 역삼동│" + QByteArray(900, 'x') + "│\"";
    const QByteArray body = R"({"OUT_CODE":"1","OUT_VAL":"k","OUT_ROW1":[)" + texts.join(',') + "]}";
    QHash<QString, QString> held;
    for (const Row& row : Reply::parse(body).rows)
        held.insert(row.text(), row.text());
    ASSERT_EQ(held.size(), RowCount);
    Request load = Ping;
    // Gives back the held string for a row's text, or an empty one if it is not held. It refers to
    // the table by reference, so the table has to outlive the request.
    load.heldRowText = [&](QStringView text) { return held.value(text.toString()); };
    // The trace keeps every packet as it came.
    std::optional<QScopedValueRollback<bool>> noTrace(std::in_place, GB_REQ_LOG, false);

    for (const bool holds : {false, true}) {
        SCOPED_TRACE(holds ? "the rows held already" : "no row held");
        server.scriptPackets("PING", {{.body = body}});
        int rows = 0;
        int same = 0;
        const PeakMemory memory;
        const ListOutcome outcome = loadEachPacket(
            holds ? load : Ping, [](const Reply&) {}, {},
            [&](Row&& row) {
                ++rows;
                // Compares addresses, not texts: equal texts in separate buffers count as
                // different, which is what the run without held rows expects.
                same += held.value(row.text()).constData() == row.text().constData();
            });
        std::cout << "peak rise, a packet of 3 MB " << (holds ? "held already: " : "held by no one: ")
                  << memory.riseMiB() << " MiB" << std::endl;

        EXPECT_TRUE(outcome.complete());
        EXPECT_EQ(rows, RowCount);
        if (holds) {
            // Each row is the text held, shared.
            EXPECT_EQ(same, RowCount);
            EXPECT_LT(memory.riseMiB(), 1);
        } else {
            EXPECT_EQ(same, 0);
            // Less than the rows' bytes where earlier tests of the same process left freed memory resident, which
            // the rows then take without a rise; still above what the held rows may raise.
            EXPECT_GT(memory.riseMiB(), 1);
        }
    }

    // The trace has the packet as it came, whatever its reader holds.
    noTrace.reset();
    ASSERT_TRUE(GB_REQ_LOG);
    Request holdsNone = load;
    holdsNone.heldRowText = [](QStringView) { return QString(); };
    for (const Request& traced : {load, holdsNone}) {
        server.scriptPackets("PING", {{.body = body}});
        EXPECT_TRUE(loadEachPacket(traced, [](const Reply&) {}).complete());
        EXPECT_THAT(installation.read("trace/PING.log"), HasText("[\"100000│서울 강남구 역삼동│xxx"));
    }

    // The bounds count the bytes that came, not what was kept of them.
    load.bounds.held = 2 << 20;
    server.scriptPackets("PING", {{.body = body}});
    EXPECT_FALSE(loadEachPacket(load, [](const Reply&) {}).answered());
    EXPECT_THAT(installation.log(), Contains(HasText(QString("PING Reply Too Large %1 bytes held").arg(body.size()))));
    expectNextRequestWorks();
}

// The keep-alive is an ordinary request with a type of its own and one empty field, so its VAL is
// a single separator.
TEST_F(RequestClient, KeepsTheConnectionAlive)
{
    SendKeepAlive();

    EXPECT_EQ(server.lastRequest("999").callType, "DUM");
    EXPECT_EQ(server.lastRequest("999").val, "│");
}

// What stands around the brackets is dropped, here a line break before and a control character
// after. An empty array and a reply with status 500 both give an empty string, so the caller
// cannot tell them apart.
TEST_F(RequestClient, UnwrapsTheAddressServicesReply)
{
    GS_URL_ADDR_SEARCH2 = server.url("/search");
    server.scriptHttp("/search", {.body = "\r\n[{\"RETURN_CODE\":\"1\"}] \x01"});
    server.scriptHttp("/search", {.body = "[]"});
    server.scriptHttp("/search", {.status = 500, .body = "[{}]"});

    EXPECT_EQ(PostAddrSearch({{"addrType", "A"}, {"addr", "역 1"}}), "{\"RETURN_CODE\":\"1\"}");
    // The form is encoded as UTF-8: "역" becomes three percent codes and the blank a plus sign.
    EXPECT_EQ(server.httpRequests().last().body, "addrType=A&addr=%EC%97%AD+1");
    EXPECT_EQ(PostAddrSearch({}), "");
    EXPECT_EQ(PostAddrSearch({}), "");
}

// Index 3 lies just behind the last separator of "a││7│" and reads as empty, while index 4 throws.
// value() gives an empty string for an index out of range, and with() fills the gap up to its
// index; a separator inside the new value does not split it.
TEST(Row, ChecksItsFields)
{
    const Row row = Row::fromText("a││7│");
    FixedText<1> text;
    int number = 0;

    row.unpack(0, text, std::ignore, number);

    EXPECT_EQ(text, "a");
    EXPECT_EQ(number, 7);
    EXPECT_EQ(row[3], "");
    EXPECT_THROW(row[4], std::out_of_range);
    EXPECT_EQ(row.value(40), "");
    EXPECT_THAT(row.with(4, "x│y").fields(), ElementsAre("a", "", "7", "", "x│y"));
}

// The body is not strict JSON: it has a bare line feed and a byte that is no UTF-8, which turns
// into U+FFFD. Numbers are read as text and null as empty, and the fields are ordered by name, so
// C_0 comes first although it was sent last.
TEST(Reply, ToleratesNumbersRawLineFeedsAndABrokenCharacter)
{
    const Reply reply =
        Reply::parse("{\"OUT_CODE\":1,\"OUT_MSG\":\"a\nb\xFF\",\"OUT_ROW1\":[{\"C_1\":12000,\"C_0\":null}]}");

    EXPECT_TRUE(reply.ok());
    EXPECT_EQ(reply.message, "a\nb\uFFFD");
    EXPECT_THAT(reply.rows.at(0).fields(), ElementsAre("", "12000"));
}

// The head comes first, then for each row the count of its bytes before the row itself, so a
// counter can stop the parse before the row is handed over. The third count follows the last row
// taken.
TEST(Reply, HandsTheRowsOfTheFirstListToItsTakerAsEachIsBuiltAndCountedAndKeepsTheOthers)
{
    QStringList seen;
    const Reply reply =
        Reply::parse(R"({"OUT_CODE":"1","OUT_VAL":"7","OUT_ROW1":["a│1│","b│"],"OUT_ROW2":["c│"]})",
                     [&](const Reply& head) { seen << "head " + head.value + " " + QString::number(head.rows.size()); },
                     [&](qsizetype bytes) { seen << (bytes > 0 ? "held" : "nothing held"); },
                     [&](Row&& row) { seen << "row " + row.fields().join(u','); });

    EXPECT_THAT(seen, ElementsAre("head 7 0", "held", "row a,1", "held", "row b", "held"));
    EXPECT_THAT(reply.rows, IsEmpty());
    ASSERT_EQ(reply.rows2.size(), 1);
    EXPECT_EQ(reply.rows2.front().value(0), "c");
}

namespace {

/// A body whose OUT_ROW2 comes before its OUT_ROW1, each of text rows of some hundred bytes.
QByteArray bodyOfTwoLists(int rows1, int rows2)
{
    const auto list = [](const char* prefix, int rows) {
        QByteArrayList texts;
        for (int row = 0; row < rows; ++row)
            texts << QByteArray("\"") + prefix + QByteArray::number(row) + "│" + QByteArray(300, 'x') + "│\"";
        return '[' + texts.join(',') + ']';
    };
    return R"({"OUT_CODE":"1","OUT_ROW2":)" + list("b", rows2) + R"(,"OUT_ROW1":)" + list("a", rows1) + "}";
}

/// The whole pages of the bytes that are resident.
std::pair<qsizetype, qsizetype> residentPages(const char* begin, qsizetype size)
{
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr first = (quintptr(begin) + page - 1) & ~(page - 1);
    const quintptr end = (quintptr(begin) + quintptr(size)) & ~(page - 1);
    std::vector<unsigned char> pages((end - first) / page);
    if (mincore(reinterpret_cast<void*>(first), end - first, pages.data()) != 0)
        ADD_FAILURE() << "mincore failed";
    // The lowest bit of each byte that mincore fills in tells whether the page is resident; the
    // other bits are masked out.
    return {std::ranges::count_if(pages, [](unsigned char flags) { return (flags & 1) != 0; }), std::ssize(pages)};
}

} // namespace

// While the rows are handed over, the part of the body already read can go back to the system, but
// only if the parser holds the sole reference. With a copy kept elsewhere the same bytes must stay
// readable.
TEST(Reply, GivesTheMemoryOfTheRowsItHasReadBackOnlyWhenNoOneElseHoldsTheBody)
{
    constexpr int Rows1 = 8000;
    const QByteArray original = bodyOfTwoLists(Rows1, 2000);
    const qsizetype rows1At = original.indexOf("\"OUT_ROW1\"");
    // 3 << 19 is 1.5 MiB, some 380 pages of 4 KiB. Stopping short of the last rows leaves room for
    // a release that runs behind the reading.
    constexpr qsizetype Read = 3 << 19; // of the first list's 2.4 MB, what is read well before its last row

    for (const bool alone : {true, false}) {
        SCOPED_TRACE(alone ? "the body alone" : "a copy of the body kept");
        QByteArray body = original;
        // QByteArray shares its data on copying, so without this the body would still share it
        // with the original and the parser would not be alone in either run.
        body.detach();
        const QByteArray kept = alone ? QByteArray() : body;
        // Points into the block that is moved into the parser below. It is valid only while that
        // block lives, which is why the pages are counted in the row callback and not after the
        // parse.
        const char* const rows1 = body.constData() + rows1At;
        std::pair<qsizetype, qsizetype> pages;
        QStringList ends;
        int row = 0;
        const Reply reply = Reply::parse(std::move(body), {}, {}, [&](Row&& taken) {
            // The first and the last row are looked at in full, to show that no row was read from
            // memory already given back.
            if (row == 0 || row == Rows1 - 1)
                ends << taken.value(0) + " " + QString::number(taken.value(1).size());
            if (++row == Rows1)
                pages = residentPages(rows1, Read);
        });

        EXPECT_THAT(ends, ElementsAre("a0 300", "a7999 300"));
        ASSERT_EQ(reply.rows2.size(), 2000U);
        EXPECT_EQ(reply.rows2.back().value(0), "b1999");
        EXPECT_EQ(reply.rows2.back().value(1), QString(300, u'x'));
        ASSERT_GT(pages.second, 300);
        if (alone) {
            EXPECT_LT(pages.first * 10, pages.second) << pages.first << " of " << pages.second << " pages resident";
        } else {
            EXPECT_EQ(pages.first, pages.second);
            EXPECT_TRUE(kept == original);
        }
    }
}

// The brackets balance, so it is the depth alone that makes the parse fail. It has to end in an
// exception that can be caught and not in an overflow of the stack.
TEST(Reply, DeepNestingIsNoReply)
{
    // The parser gives up far before a stack of arrays could cost what the packet's estimate allows.
    const QByteArray body = R"({"OUT_ROW1":)" + QByteArray(100'000, '[') + QByteArray(100'000, ']') + "}";
    EXPECT_THROW(Reply::parse(body), std::runtime_error);
}
