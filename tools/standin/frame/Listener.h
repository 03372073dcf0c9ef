#pragma once

#include "standin/frame/Connection.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace standin {

/// Accepts clients on a free loopback port.
class Listener {
public:
    explicit Listener(const Responder& responder);

    quint16 port() const { return m_port; }
    void dropConnections();

    /// Drops the connections and refuses new ones until resume().
    void stop();
    void resume();

private:
    QTcpServer m_server;
    QTcpSocket m_placeholder; ///< Keeps other processes off the port while the listener is stopped.
    quint16 m_port = 0;
};

} // namespace standin
