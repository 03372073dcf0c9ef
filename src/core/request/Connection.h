#pragma once

#include "platform/TcpClient.h"

#include <QString>

#include <chrono>
#include <memory>

/// The persistent connection to the dispatch server; there is none before the login.
inline std::unique_ptr<platform::TcpClient> TCP_CLIENT;

/// The connection is believed to be up. Clearing it makes the next request reconnect first.
inline bool GB_CONNECTED = false;

inline QString GS_SVR_HOST;
inline int GI_SVR_PORT = 0;

constexpr std::chrono::seconds ConnectTimeout{10};

/// Also switches the request trace on when its folder exists.
void CreateTcpClient(std::unique_ptr<platform::TcpClient>& client);
void FreeTcpClient(std::unique_ptr<platform::TcpClient>& client);

/// Connects unless the client is connected already; tells whether it is connected then.
bool ConnectServer(platform::TcpClient& client, const QString& host, int port,
                   std::chrono::milliseconds timeout = ConnectTimeout);

/// Disconnects, looks the server up again and connects.
void ReconnectServer(platform::TcpClient& client, const QString& reason);

/// Asks the connect-info pages in turn for GS_SVR_HOST and GI_SVR_PORT, which keep their values when none answers.
void GetServerInfo();
