/*
 * Looks up the dispatch server's address over HTTP and manages the TCP connection to it.
 * GetServerInfo tries up to three pages through askConnectInfo, which stores the answer in
 * GS_SVR_HOST and GI_SVR_PORT, and ReconnectServer passes these on to ConnectServer. GB_CONNECTED
 * is cleared on a reconnect and set again once the client is connected. I/O errors of the lookup
 * and of connecting are caught here and become false.
 */
#include "core/request/Connection.h"

#include "core/Codes.h"
#include "core/Edition.h"
#include "core/Installation.h"
#include "core/Log.h"
#include "core/records/User.h"
#include "core/request/RequestLog.h"
#include "core/text/Strings.h"
#include "core/uTcpClient.h"
#include "platform/Http.h"
#include "platform/IoError.h"

#include <QFileInfo>

#include <new>

namespace {

constexpr int DefaultServerPort = 7996;
/// The answer is a host and a port; a page of this size holds it a thousand times over.
constexpr qint64 LongestConnectInfo = 64 * platform::KiB;

QString connectInfoQuery()
{
    QString mode = "S";
    if (USER_INFO.GUBUN != RunMode::Production)
        mode = "TT";
    else if (GI_EDITION == EditionIndex::Test || GI_EDITION == EditionIndex::ThisBuild)
        mode = "TS";
    // The version goes without its dots: "1.2.3" in mode "S" would end the query in ",S,123".
    return QString("?p=%1,%2,%3").arg(GS_DEVICE_CD, mode, QString(GS_VERSION).remove(u'.'));
}

bool askConnectInfo(int attempt, const QString& host, int port, const QString& path)
{
    // An empty host skips this attempt without a log line, and GetServerInfo goes on to the next.
    if (host.isEmpty())
        return false;

    QString answer;
    try {
        const QString address = platform::httpAddress(host, port, path + connectInfoQuery());
        answer = platform::httpGet(LongestConnectInfo, address,
                                   scaledTimeouts({.connect = ConnectTimeout, .read = ConnectTimeout}))
                     .text()
                     .trimmed();
    } catch (const platform::ReplyTooLong& error) {
        WriteLog(QString("Server Check Too Long,%1 ").arg(attempt) + QString::fromUtf8(error.what()));
        return false;
    } catch (const platform::IoError&) {
        return false;
    } catch (const std::bad_alloc&) {
        WriteLog(QString("Server Check Out Of Memory,%1").arg(attempt));
        return false;
    }

    WriteLog("HTTPLog:" + answer);
    if (answer.isEmpty())
        WriteLog(QString("Server Check Fail,%1").arg(attempt));
    const QStringList pieces = SplitList(u',', answer);
    // Both globals are written only past this test, so an answer without a comma leaves the
    // previous host and port in use.
    if (pieces.size() < 2)
        return false;

    GS_SVR_HOST = pieces[0];
    GI_SVR_PORT = toInt(pieces[1], DefaultServerPort);
    WriteLog(QString("Server Check Success,%1").arg(attempt));
    return true;
}

} // namespace

void CreateTcpClient(std::unique_ptr<platform::TcpClient>& client)
{
    client = std::make_unique<platform::TcpClient>();
    GB_REQ_LOG = QFileInfo(GS_REQ_LOG_DIR).isDir();
}

void FreeTcpClient(std::unique_ptr<platform::TcpClient>& client)
{
    if (client)
        client->close();
    client.reset();
}

bool ConnectServer(platform::TcpClient& client, const QString& host, int port, std::chrono::milliseconds timeout)
{
    // A connected client keeps its connection whatever host and port are passed, which is why
    // ReconnectServer closes it first.
    if (!client.isConnected()) {
        WriteLog("Try Connect : " + host);
        try {
            client.connectTo(host, port, timeout);
        } catch (const platform::IoError&) {
            return false;
        }
        WriteLog("Connect Success");
    }
    GB_CONNECTED = true;
    return true;
}

void ReconnectServer(platform::TcpClient& client, const QString& reason)
{
    client.close();
    // ConnectServer sets this flag on success but leaves it alone on failure, so it has to be
    // false before the attempt.
    GB_CONNECTED = false;
    WriteLog("Socket DisConnect Succ : " + reason);
    WriteLog("Socket Error : " + reason);

    // Must run before ConnectServer, whose arguments it fills in. When no page answers, the
    // previous address is tried again.
    GetServerInfo();
    ConnectServer(client, GS_SVR_HOST, GI_SVR_PORT);
}

void GetServerInfo()
{
    if (askConnectInfo(1, DEPLOYMENT.connectInfoHost, 8085, "/connectInfo.jsp"))
        return;
    if (askConnectInfo(2, DEPLOYMENT.connectInfoFallback1, 8091, "/connectInfo.asp"))
        return;
    askConnectInfo(3, DEPLOYMENT.connectInfoFallback2, 8091, "/connectInfo.asp");
}
