#include "standin/frame/Listener.h"

namespace standin {

Listener::Listener(const Responder& responder)
{
    QObject::connect(&m_server, &QTcpServer::newConnection, [this, responder] {
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            new Connection(*socket, responder);
    });
    resume();
}

void Listener::dropConnections()
{
    // A client counts as connected as soon as the system has queued it, which may be before it was accepted here.
    while (m_server.waitForNewConnection()) {
    }
    for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>())
        socket->abort();
}

void Listener::stop()
{
    if (!m_server.isListening())
        return;
    dropConnections();
    m_server.close();
    m_placeholder.bind(QHostAddress::LocalHost, m_port, QAbstractSocket::ShareAddress);
}

void Listener::resume()
{
    if (m_server.isListening())
        return;
    m_placeholder.abort();
    if (!m_server.listen(QHostAddress::LocalHost, m_port))
        qFatal("Cannot listen: %s", qPrintable(m_server.errorString()));
    m_port = m_server.serverPort();
}

} // namespace standin
