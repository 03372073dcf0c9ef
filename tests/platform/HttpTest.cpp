/*
 * Checks the HTTP client against real sockets on the loopback interface. Most tests build a
 * ScriptedPeer from scripts that read a request and send a canned, echoed or slow reply, then call
 * the client and compare the body or the text of the IoError. A peer serves one connection per
 * script, so a test needs as many scripts as its calls and redirects open connections. Whatever a
 * script captures by reference is declared before the peer, whose thread is joined first.
 */
#include "platform/Http.h"
#include "platform/HttpTransfer.h"

#include "Fixtures.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QSslSocket>
#include <QThread>

#include <future>

#include <unistd.h>

using namespace platform;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

namespace {

// Reads until the blank line after the head and as many bytes as Content-Length names have come.
// Without that header the capture is empty and converts to 0, so a GET ends with its head. If the
// client goes quiet or closes, the part that came is returned.
QByteArray readRequest(QTcpSocket& socket)
{
    QByteArray request;
    const auto isWhole = [&] {
        const qsizetype headEnd = request.indexOf("\r\n\r\n");
        const int length = QRegularExpression("Content-Length: (\\d+)").match(request).captured(1).toInt();
        return headEnd >= 0 && request.size() >= headEnd + 4 + length;
    };
    while (!isWhole() && socket.waitForReadyRead())
        request += socket.readAll();
    return request;
}

ScriptedPeer::Script answer(const QByteArray& reply)
{
    // The reply is captured by value, as the script runs later on the peer's thread. The request
    // is read first because closing a socket with unread input can reset the connection and lose
    // the reply.
    return [=](QTcpSocket& socket) {
        readRequest(socket);
        send(socket, reply);
    };
}

/// Answers with the request itself.
void echo(QTcpSocket& socket)
{
    // The reply names no length, so its body ends when the peer closes the connection after the
    // script.
    send(socket, "HTTP/1.1 200 OK\r\n\r\n" + readRequest(socket));
}

/// Sends a byte at each pause, 300 times, of a body that would be far longer.
ScriptedPeer::Script trickle(int pauseMs)
{
    return [=](QTcpSocket& socket) {
        readRequest(socket);
        send(socket, "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
        // The wait is both the pause between bytes and the check that the client has left, which
        // ends the loop early. With a pause of 10 ms the 300 steps last about 3 s.
        for (int step = 0; step < 300 && !socket.waitForDisconnected(pauseMs); ++step)
            send(socket, "x");
    };
}

QString addressOf(const ScriptedPeer& peer)
{
    return QString("http://127.0.0.1:%1/").arg(peer.port());
}

} // namespace

TEST(Http, FormEncoding)
{
    // "가" is three bytes in UTF-8, hence three escapes. A space becomes a plus, so a real plus has
    // to be escaped, and "~" is escaped while "*", "-", "." and "_" stay.
    EXPECT_EQ(formEncode({{"addr", "가 1*-._~+&="}, {"a b", ""}}), "addr=%EA%B0%80+1*-._%7E%2B%26%3D&a+b=");
}

TEST(Http, TextFollowsTheCharset)
{
    // The charset's name counts in any case and with quotes around it. An unknown charset and a
    // missing one both fall back to UTF-8, as the last two checks show.
    EXPECT_EQ((HttpResponse{"\xB0\xA1", "text/html; Charset=\"EUC-KR\""}.text()), "가");
    EXPECT_EQ((HttpResponse{"\xE9", "text/plain;charset=iso-8859-1"}.text()), "é");
    EXPECT_EQ((HttpResponse{"가", "text/plain; charset=unheard-of"}.text()), "가");
    EXPECT_EQ((HttpResponse{"가", ""}.text()), "가");
}

TEST(Http, GetEncodesTheAddressAndPassesByAProxy)
{
    // A client that heeded this proxy would not reach the peer. The exemption lists are cleared so
    // that they cannot be what keeps the loopback address off the proxy.
    qputenv("http_proxy", "http://127.0.0.1:1");
    qunsetenv("no_proxy");
    qunsetenv("NO_PROXY");
    const ScriptedPeer peer({echo});

    // Raw characters are escaped, but the "%26" already in the address stays as it is and does not
    // become "%2526".
    EXPECT_THAT(httpGet(MiB, addressOf(peer) + "가 b?x=%26").body.toStdString(),
                testing::StartsWith("GET /%EA%B0%80%20b?x=%26 HTTP/1.1"));
}

TEST(Http, PostsAForm)
{
    const ScriptedPeer peer({echo, echo});

    EXPECT_THAT(httpPostForm(MiB, addressOf(peer), {{"page", "1"}}).body.toStdString(),
                AllOf(HasSubstr("Content-Type: application/x-www-form-urlencoded\r\n"), testing::EndsWith("\npage=1")));
    // A content type from the caller replaces the default one, although its name is written in
    // lower case here. The empty form is still sent as a POST.
    EXPECT_THAT(httpPostForm(MiB, addressOf(peer), {}, {}, {{"content-type", "a/b"}}).body.toStdString(),
                AllOf(HasSubstr("POST"), HasSubstr("a/b"), Not(HasSubstr("urlencoded"))));
}

TEST(Http, PostsAMultipartForm)
{
    const ScriptedPeer peer({echo});
    const QList<FormPart> parts{
        {.name = "FileImg", .fileName = "1\".png", .contentType = "image/png", .content = "PNG"},
        {.name = "Code", .content = "가=1", .encoding = FormPart::Encoding::QuotedPrintable}};

    QString request = httpPostMultipart(MiB, addressOf(peer), parts).text();

    // The boundary is read out of the echoed head and replaced by "B" throughout, so the expected
    // text need not know it.
    request.replace(QRegularExpression("boundary=(\\w+)").match(request).captured(1), "B");
    // Taking everything from the first blank line on drops the request's head but keeps the blank
    // lines inside the parts. The quote in the file name must come out as %22, or it would end the
    // quoted name early.
    EXPECT_EQ(request.section("\r\n\r\n", 1),
              "--B\r\nContent-Disposition: form-data; name=\"FileImg\"; filename=\"1%22.png\"\r\n"
              "Content-Type: image/png\r\n\r\nPNG\r\n"
              "--B\r\nContent-Disposition: form-data; name=\"Code\"\r\n"
              "Content-Transfer-Encoding: quoted-printable\r\n\r\n=EA=B0=80=3D1\r\n--B--\r\n");
}

TEST(Http, FailuresThrow)
{
    // The second reply announces 10 bytes and brings 5, so 5 are missing. The third would lead
    // from the network to a local file, and the last peer closes without sending a byte.
    const std::pair<QByteArray, std::string> cases[] = {
        {"HTTP/1.1 404 Not Found\r\n\r\nsorry", "HTTP/1.1 404 Not Found"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nshort", "5 bytes remaining"},
        {"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n", "Not an http"},
        {"", "Empty reply"},
    };
    for (const auto& [reply, words] : cases) {
        const ScriptedPeer peer({answer(reply)});
        EXPECT_THAT([&] { httpGet(MiB, addressOf(peer)); }, failsWith(words));
    }
    EXPECT_THAT([] { httpGet(MiB, "ftp://127.0.0.1/"); }, failsWith("Not an http"));
    // An address with a port but no host is refused with the same words as a foreign scheme.
    EXPECT_THAT([] { httpGet(MiB, "http://:8085/page"); }, failsWith("Not an http"));
}

TEST(Http, ASilentServerTimesOut)
{
    // The script sends nothing and waits for the client to hang up, so the peer's thread ends soon
    // after the timeout.
    const ScriptedPeer peer({[](QTcpSocket& socket) { socket.waitForDisconnected(); }});

    EXPECT_THAT([&] { httpGet(MiB, addressOf(peer), {.read = 50ms}); }, failsWith("timed out"));
}

TEST(Http, ATrickledReplyIsGivenUpWhereADownloadGoesOn)
{
    // Twenty bytes, one each 40 ms: no silence is long, the whole reply takes 800 ms.
    const auto trickle = [](QTcpSocket& socket) {
        readRequest(socket);
        send(socket, "HTTP/1.1 200 OK\r\nContent-Length: 20\r\n\r\n");
        // The client that gives up closes, and then the rest goes nowhere.
        for (int count = 0; count < 20 && socket.state() == QTcpSocket::ConnectedState; ++count) {
            QThread::msleep(40);
            socket.write("x");
            socket.waitForBytesWritten(100);
        }
    };
    const ScriptedPeer peer({trickle, trickle});
    // The limit of 150 ms lies between the 40 ms gaps and the 800 ms of the whole reply. The same
    // timeouts therefore fail httpGet, yet let httpDownload finish.
    const HttpTimeouts timeouts{.connect = 150ms, .read = 150ms};

    EXPECT_THAT([&] { httpGet(MiB, addressOf(peer), timeouts); }, failsWith("timed out"));

    QBuffer target;
    target.open(QIODevice::WriteOnly);
    httpDownload(addressOf(peer), target, timeouts);
    EXPECT_EQ(target.data(), QByteArray(20, 'x'));
}

TEST(Http, AWholeBoundHoldsAgainstATrickle)
{
    const ScriptedPeer peer({trickle(10)});
    // Bytes come every 10 ms, so the read limit of 1 s cannot be what ends the call. More than 4
    // of the 5 seconds must remain, which means it gave up within a second, while the trickle
    // would go on for about three.
    const QDeadlineTimer patience(5s);

    EXPECT_THAT([&] { httpGet(MiB, addressOf(peer), {.read = 1s, .whole = 300ms}); }, failsWith("timed out"));
    EXPECT_GT(patience.remainingTime(), 4000);
}

TEST(Http, ALongBodyIsRefusedUnread)
{
    const QByteArray ten = "0123456789";
    // A thousand bytes once unpacked: a thousand "x" deflated with a gzip wrapper.
    const QByteArray gzip = QByteArray::fromHex("1f8b0800000000000203aba81805a360140c770000e6c9413be8030000");
    const HttpHeaders unpacking{{"Accept-Encoding", "gzip"}};
    // The limit is checked against the announced length, against the bytes that come when none is
    // announced, and against the unpacked size: 29 bytes of gzip pass a limit of 999, but the 1000
    // they unpack to do not. A body of exactly the limit is accepted.
    const std::tuple<QByteArray, qint64, HttpHeaders, std::string> cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\n" + ten + "!", 10, {}, "longer than 10 bytes (11 announced)"},
        {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + ten + "!", 10, {}, "longer than 10 bytes (11 came)"},
        {"HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 29\r\n\r\n" + gzip, 999, unpacking,
         "longer than 999 bytes (1000 came)"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n" + ten, 10, {}, ""},
    };
    for (const auto& [reply, limit, headers, words] : cases) {
        const ScriptedPeer peer({answer(reply)});
        // The query must stay out of the error text: the expected message goes straight from
        // "page" to "is".
        const QString address = addressOf(peer) + "page?key=secret";
        if (words.empty()) {
            EXPECT_EQ(httpGet(limit, address, {}, headers).body, ten);
            continue;
        }
        EXPECT_THAT([&] { httpGet(limit, address, {}, headers); },
                    failsWith("The reply of " + addressOf(peer).toStdString() + "page is " + words))
            << reply.toStdString();
        // The first peer has used up its one script, so the POST needs another.
        const ScriptedPeer poster({answer(reply)});
        EXPECT_THAT([&] { httpPostForm(limit, addressOf(poster), {{"a", "1"}}, {}, headers); }, failsWith(words));
    }
}

TEST(Http, RunningOutOfMemoryFailsTheCallAlone)
{
    /// A store that has no room for anything.
    class Full : public QIODevice {
    protected:
        qint64 readData(char*, qint64) override { return -1; }
        // The exception stands for a buffer that cannot grow. It has to reach the caller as an
        // IoError that names the address without its query.
        qint64 writeData(const char*, qint64) override { throw std::bad_alloc(); }
    } full;
    full.open(QIODevice::WriteOnly);
    const ScriptedPeer peer({answer("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc")});
    EXPECT_THAT([&] { transfer({.url = QUrl(addressOf(peer) + "picture?key=1")}, full); },
                failsWith("Out of memory for the reply of " + addressOf(peer).toStdString() + "picture"));
}

TEST(Http, ADownloadIsWholeOnlyWhenItIsA200WhoseEndWasMarked)
{
    // Empty words mark the replies that count as whole. A chunked body is complete only with its
    // zero chunk, and a body ended by closing alone cannot be told from one cut short. The 206 and
    // 204 replies are well formed but still refused for their status.
    const std::pair<QByteArray, std::string> cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc", ""},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n1\r\nc\r\n0\r\n\r\n", ""},
        {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nabc", "no length"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n", "transfer closed"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nabc", "1 bytes remaining"},
        {"HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-2/9\r\nContent-Length: 3\r\n\r\nabc", "206"},
        {"HTTP/1.1 204 No Content\r\n\r\n", "204"},
    };
    for (const auto& [reply, words] : cases) {
        const ScriptedPeer peer({answer(reply)});
        QBuffer target;
        target.open(QIODevice::WriteOnly);
        if (words.empty()) {
            httpDownload(addressOf(peer), target);
            EXPECT_EQ(target.data(), "abc");
        } else {
            EXPECT_THAT([&] { httpDownload(addressOf(peer), target); }, failsWith(words)) << reply.toStdString();
        }
    }
}

TEST(Http, ADownloadBelowItsFloorFails)
{
    const ScriptedPeer peer({trickle(20)});
    QBuffer target;
    target.open(QIODevice::WriteOnly);
    const QDeadlineTimer patience(10s);

    // A byte every 20 ms is about 50 bytes a second, far below the floor of 1000. The call must
    // fail within 3 s, about half of what the trickle would take, and what was stored before stays
    // in the target.
    EXPECT_THAT([&] { httpDownload(addressOf(peer), target, {.floor = {{.bytesPerSecond = 1000, .during = 1s}}}); },
                failsWith("too slow"));
    EXPECT_GT(patience.remainingTime(), 7000);
    EXPECT_FALSE(target.data().isEmpty());
}

TEST(Http, FollowsRedirectsButNeverAwayFromHttps)
{
    // Each call takes two scripts, as the peer closes the connection after the redirect. A 302
    // turns the POST into a GET, while a 307 repeats the POST with its body.
    const ScriptedPeer peer({answer("HTTP/1.1 302 Found\r\nLocation: /next\r\n\r\nmoved"), echo,
                             answer("HTTP/1.1 307 Again\r\nLocation: /next\r\n\r\n"), echo});
    EXPECT_TRUE(httpPostForm(MiB, addressOf(peer), {{"a", "1"}}).body.startsWith("GET /next"));
    EXPECT_TRUE(httpPostForm(MiB, addressOf(peer), {{"a", "1"}}).body.endsWith("a=1"));

    // Calling followRedirect directly tests the step from https to http without a TLS server.
    HttpRequest secure{.url = QUrl("https://host/")};
    EXPECT_THAT([&] { followRedirect(secure, QUrl("http://host/"), 302); }, failsWith("https"));
}

TEST(Http, ADownloadIsStoredWhileItArrives)
{
    std::promise<void> firstHalfStored;
    const ScriptedPeer peer({[&](QTcpSocket& socket) {
        answer("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nabc")(socket);
        // The peer holds back the second half until the progress callback has seen the first. A
        // client that stored nothing before the end would leave this waiting its full 10 s.
        firstHalfStored.get_future().wait_for(10s);
        send(socket, "def");
    }});
    QBuffer target;
    target.open(QIODevice::WriteOnly);
    QStringList steps;

    httpDownload(addressOf(peer), target, {}, [&](qint64 received, std::optional<qint64> total) {
        // Each step records what the target holds when progress is reported, so "abc 3/6" proves
        // that the bytes are stored before the callback runs.
        steps << QString("%1 %2/%3").arg(target.data()).arg(received).arg(total.value_or(0));
        if (received == 3)
            firstHalfStored.set_value();
    });

    EXPECT_THAT(steps, testing::ElementsAre("abc 3/6", "abcdef 6/6"));
}

using HttpsTest = FolderTest;

TEST_F(HttpsTest, RefusesACertificateThatNobodyVouchesFor)
{
    outputOf("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost", "-keyout",
                         path("key.pem"), "-out", path("certificate.pem")});
    const ScriptedPeer peer({[&](QTcpSocket& plain) {
        QSslSocket socket;
        // QSslSocket takes ownership of the descriptor it is given, so it gets a duplicate and the
        // plain socket keeps its own to close.
        socket.setSocketDescriptor(dup(int(plain.socketDescriptor())));
        socket.setLocalCertificate(path("certificate.pem"));
        socket.setPrivateKey(path("key.pem"));
        socket.startServerEncryption();
        // The client is expected to refuse the self-signed certificate, so the handshake may fail
        // here, and then nothing is echoed.
        if (socket.waitForEncrypted())
            echo(socket);
    }});

    EXPECT_THAT([&] { httpGet(MiB, QString("https://localhost:%1/").arg(peer.port())); }, failsWith("certificate"));
}
