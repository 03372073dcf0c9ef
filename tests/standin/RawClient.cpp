#include "RawClient.h"

#include <QJsonDocument>
#include <QUrl>
#include <QtEndian>

RawClient::RawClient(quint16 port)
{
    m_socket.connectToHost(QHostAddress::LocalHost, port);
    m_socket.waitForConnected();
}

void RawClient::send(const QString& id, const QString& callType, const QString& val, int pageCount)
{
    const QByteArray json = QString(R"({"VAL":"%1","CALLTYPE":"%2","REQNUM":"%3","PAGECOUNT":"%4"})")
                                .arg(val, callType, id, QString::number(pageCount))
                                .toUtf8();
    write(json);
}

void RawClient::sendBatch(const QString& id, const QString& val, const QString& items, const QString& columns)
{
    const QByteArray json = QString(R"({"VAL":"%1","CALLTYPE":"CMM1","REQNUM":"%2","ITEM_CNT":"%3","COL_CNT":"%4"})")
                                .arg(val, id, items, columns)
                                .toUtf8();
    write(json);
}

void RawClient::write(const QByteArray& json)
{
    const quint32_le length(json.size());
    m_socket.write(QByteArray(reinterpret_cast<const char*>(&length), sizeof length) + json);
    m_socket.waitForBytesWritten();
}

RawClient::Packet RawClient::readPacket()
{
    const QByteArray header = read(9);
    if (header.isEmpty())
        return {};
    return {header[4], read(qFromLittleEndian<quint32>(header.constData()) - 5)};
}

bool RawClient::hearsAnything()
{
    return m_socket.bytesAvailable() > 0 || m_socket.waitForReadyRead(100) || !isConnected();
}

QByteArray RawClient::readUntilClosed()
{
    while (m_socket.waitForReadyRead()) {
    }
    return m_socket.readAll();
}

QJsonObject RawClient::ask(const QString& id, const QString& callType, const QStringList& params)
{
    send(id, callType, params.join("│") + "│");
    return QJsonDocument::fromJson(readPacket().body).object();
}

QByteArray RawClient::http(const StandIn& server, const QByteArray& request)
{
    RawClient client(QUrl(server.url("/")).port());
    client.m_socket.write(request);
    return client.readUntilClosed();
}

QByteArray RawClient::post(const StandIn& server, const QByteArray& path, const QByteArray& type,
                           const QByteArray& body)
{
    return http(server, "POST " + path + " HTTP/1.1\r\nContent-Type: " + type
                            + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
}

QByteArray RawClient::read(qint64 count)
{
    while (m_socket.bytesAvailable() < count) {
        if (!m_socket.waitForReadyRead())
            return {};
    }
    return m_socket.read(count);
}
