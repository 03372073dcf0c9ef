#include "RawClient.h"
#include "support/Printers.h"
#include "support/StandIn.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace {

class HttpSide : public testing::Test {
protected:
    QByteArray get(const QByteArray& path) { return RawClient::http(server, "GET " + path + " HTTP/1.1\r\n\r\n"); }

    StandIn server;
};

TEST_F(HttpSide, ServesRoutesAndPages)
{
    const QByteArray address = "127.0.0.1," + QByteArray::number(server.dispatchPort());
    EXPECT_TRUE(get("/connectInfo.jsp?p=A,TS,1192").contains("\r\n\r\n" + address));
    EXPECT_EQ(server.httpRequests().at(0).fields["p"], "A,TS,1192");
    EXPECT_TRUE(get("/").contains("<title>HULPLOR</title>"));
    EXPECT_TRUE(get("/missing").startsWith("HTTP/1.1 404"));
    EXPECT_TRUE(RawClient::http(server, "HEAD / HTTP/1.1\r\n\r\n").endsWith("\r\n\r\n"));
}

TEST_F(HttpSide, DecodesFormsAndUploads)
{
    RawClient::post(server, "/form", "application/x-www-form-urlencoded", "addr=%EA%B0%80+1%2B1&page=2");
    RawClient::post(server, "/upload", "multipart/form-data; boundary=B",
                    "--B\r\nContent-Disposition: form-data; name=\"kind\"\r\n\r\n사진\r\n"
                    "--B\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.png\"\r\n"
                    "Content-Type: image/png\r\n\r\nx\r\n\r\ny\r\n"
                    "--B\r\nContent-Disposition: form-data; name=\"Code\"; filename=\"S1\"\r\n"
                    "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
                    "=EA=B0=80=3D=\r\n1\r\n--B--\r\n");

    const auto requests = server.httpRequests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].fields["addr"], "가 1+1");
    EXPECT_EQ(requests[1].fields["kind"], "사진");
    EXPECT_EQ(requests[1].uploads["file"].fileName, "a.png");
    EXPECT_EQ(requests[1].uploads["file"].content, "x\r\n\r\ny");
    EXPECT_EQ(requests[1].fields["Code"], "가=1");
}

TEST_F(HttpSide, StreamsAFileWholeOrCutShort)
{
    const QByteArray content = QByteArray(3'000'000, 'x') + "end";
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(content);
    file.flush();
    server.scriptHttp("/big", {.file = file.fileName()}, Repeat::Always);
    EXPECT_TRUE(get("/big").endsWith("\r\n\r\n" + content));

    server.faultHttp("/big", {.cutAfter = 2});
    const QByteArray response = get("/big");
    EXPECT_TRUE(response.contains("Content-Length: 3000003\r\n"));
    EXPECT_TRUE(response.endsWith("\r\n\r\nxx"));
}

} // namespace
