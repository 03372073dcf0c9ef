#pragma once

#include "support/StandIn.h"

#include <QJsonObject>
#include <QStringList>
#include <QTcpSocket>

/// Speaks to the stand-in byte for byte, without any of the client's code.
class RawClient {
public:
    struct Packet {
        char kind = 0; ///< Zero when no whole packet came.
        QByteArray body;
    };

    explicit RawClient(quint16 port);

    bool isConnected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    void send(const QString& id, const QString& callType, const QString& val = {}, int pageCount = 3000);
    /// Sends a batch write with the counts given, whatever VAL holds.
    void sendBatch(const QString& id, const QString& val, const QString& items, const QString& columns);
    Packet readPacket();
    /// Whether anything arrives or the connection ends within a moment.
    bool hearsAnything();
    QByteArray readUntilClosed();

    /// Sends a request and parses the first packet of its reply.
    QJsonObject ask(const QString& id, const QString& callType, const QStringList& params = {});

    /// Sends the text to the HTTP side and returns the whole response.
    static QByteArray http(const StandIn& server, const QByteArray& request);
    static QByteArray post(const StandIn& server, const QByteArray& path, const QByteArray& type,
                           const QByteArray& body);

private:
    QByteArray read(qint64 count);
    void write(const QByteArray& json);

    QTcpSocket m_socket;
};
