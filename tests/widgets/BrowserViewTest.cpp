/*
 * Drives a BrowserView against a small HTTP server on the loopback address: a form is posted, a
 * page comes back, and the alerts its script raises arrive as signals that the test counts. Server
 * and view run on the test's own thread, so a request is answered only while a wait runs the event
 * loop. The last test checks the text of a script call alone, without loading a page.
 */
#include "widgets/BrowserView.h"

#include "support/Printers.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int PatienceMs = 60'000;

/// Answers a request that ends with the expected body with a page that announces itself and echoes calls as alerts.
class PageServer : public QTcpServer {
public:
    explicit PageServer(const QByteArray& expectedBody)
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this, expectedBody] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, expectedBody] {
                // peek leaves the bytes in the socket, so a request that arrives in pieces is
                // looked at from its start again until the blank line and the body end it.
                if (socket->peek(socket->bytesAvailable()).endsWith("\r\n\r\n" + expectedBody))
                    answer(*socket);
            });
        });
    }

    QUrl url() const { return QString("http://127.0.0.1:%1/map").arg(serverPort()); }

    QByteArray request;

private:
    void answer(QTcpSocket& socket)
    {
        request = socket.readAll();
        // No Content-Length is sent: the end of the connection marks the end of the page, so the
        // disconnect below belongs to the answer. It first lets the written bytes go out.
        socket.write("HTTP/1.0 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n\r\n"
                     "<body bgcolor=#00ff00><script>function echo(a, b) { alert(a + b); } alert('L|7');</script>");
        socket.disconnectFromHost();
    }
};

TEST(BrowserView, PostsToAPageAndHearsItsAlerts)
{
    PageServer server("JsonData=%7B%7D");
    BrowserView view;
    QSignalSpy started(&view, &BrowserView::loadStarted);
    QSignalSpy finished(&view, &BrowserView::loadFinished);
    QSignalSpy alerts(&view, &BrowserView::alertReceived);

    view.post(server.url(), "JsonData=%7B%7D");
    EXPECT_TRUE(view.children().isEmpty()) << "the engine must wait until the view is shown";
    view.resize(400, 200);
    view.show();
    ASSERT_TRUE(finished.wait(PatienceMs));
    EXPECT_TRUE(finished[0][0].toBool());
    EXPECT_EQ(started.count(), 1);
    EXPECT_TRUE(server.request.startsWith("POST /map "));
    EXPECT_TRUE(server.request.contains("Content-Type: application/x-www-form-urlencoded\r\n"));
    ASSERT_EQ(alerts.count(), 1);
    EXPECT_EQ(alerts[0][0].toString(), "L|7");

    // Unescaped, these characters would end the string, the call or the script element.
    const QString hostile = "가게\"); alert('x'); //\\\n</script>";
    view.runScript(BrowserView::scriptCall("echo", {hostile, "!"}));
    ASSERT_TRUE(alerts.wait(PatienceMs));
    EXPECT_EQ(alerts[1][0].toString(), hostile + "!");

    // Polled, as drawing may come after loadFinished. The point lies 10 pixels inside the lower
    // right corner.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.grab().toImage().pixel(390, 190) == 0xFF00FF00; }, PatienceMs))
        << "the page must be drawn over the whole view";
}

TEST(BrowserView, WritesCallsWithEscapedArguments)
{
    EXPECT_EQ(BrowserView::scriptCall("moveMap", {"127.1", "a\"b\\c\r\n\u2028", ""}),
              R"(moveMap("127.1", "a\"b\\c\r\n\u2028", ""))");
}

} // namespace
