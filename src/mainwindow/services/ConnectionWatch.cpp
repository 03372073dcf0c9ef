#include "mainwindow/services/ConnectionWatch.h"

#include "core/Guard.h"
#include "core/Log.h"
#include "core/request/Connection.h"

namespace shell {
namespace {

// Connecting and looking the server up both freeze the window while the network is down, so a retry is brief and only
// now and then asks whether the server has moved.
constexpr std::chrono::seconds RetryTimeout{1};
constexpr int RetriesPerLookup = 15;

} // namespace

ConnectionWatch::ConnectionWatch()
{
    connectGuarded(&TmrSocketConnRetry, &platform::Timer::timeout, this, "TmrSocketConnRetryTimer",
                   &ConnectionWatch::TmrSocketConnRetryTimer);
}

void ConnectionWatch::proc_OpenServerConnection()
{
    if (TCP_CLIENT)
        return;
    CreateTcpClient(TCP_CLIENT);
    connect(TCP_CLIENT.get(), &platform::TcpClient::connected, this, &ConnectionWatch::IdTCPClientConnedted);
    connect(TCP_CLIENT.get(), &platform::TcpClient::disconnected, this, &ConnectionWatch::IdTCPClientDisConnedted);
    GB_CONNECTED = ConnectServer(*TCP_CLIENT, GS_SVR_HOST, GI_SVR_PORT);
    if (!GB_CONNECTED)
        retrySoon();
}

void ConnectionWatch::retrySoon()
{
    if (TCP_CLIENT && !TmrSocketConnRetry.isActive())
        TmrSocketConnRetry.start();
}

void ConnectionWatch::close()
{
    TmrSocketConnRetry.stop();
    if (TCP_CLIENT)
        TCP_CLIENT->disconnect(this);
    FreeTcpClient(TCP_CLIENT);
    GB_CONNECTED = false;
}

void ConnectionWatch::IdTCPClientConnedted()
{
    GB_CONNECTED = true;
    TmrSocketConnRetry.stop();
    m_failedRetries = 0;
    WriteLog("IdTCPClient Socket Connedted");
    emit connected();
}

void ConnectionWatch::IdTCPClientDisConnedted()
{
    GB_CONNECTED = false;
    retrySoon();
    WriteLog("IdTCPClient Socket Disconnected");
    emit disconnected();
}

void ConnectionWatch::TmrSocketConnRetryTimer()
{
    if (TCP_CLIENT->isConnected())
        return IdTCPClientConnedted();
    if (ConnectServer(*TCP_CLIENT, GS_SVR_HOST, GI_SVR_PORT, RetryTimeout))
        return;
    if (++m_failedRetries % RetriesPerLookup == 0)
        GetServerInfo();
    TmrSocketConnRetry.start();
}

} // namespace shell
