#pragma once

#include "platform/Clock.h"

#include <QObject>

namespace shell {

/// Opens the persistent connection, reports its state, and restores it whenever it is lost.
class ConnectionWatch : public QObject {
    Q_OBJECT

public:
    ConnectionWatch();

    /// Does nothing when the connection exists already.
    void proc_OpenServerConnection();

    /// Ends the connection for good, without reporting it.
    void close();

signals:
    void connected();
    void disconnected();

private:
    void retrySoon();
    void IdTCPClientConnedted();
    void IdTCPClientDisConnedted();
    void TmrSocketConnRetryTimer();

    platform::Timer TmrSocketConnRetry{std::chrono::seconds(2)};
    int m_failedRetries = 0;
};

} // namespace shell
