#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>

class QLocalServer;
class QLocalSocket;

// Messages between programs of one user, over the socket "<name>.socket" in the user's runtime folder. A connection
// carries one message: its tag and its length, each as 32 bits little-endian, then that many bytes.

namespace platform {

class LocalMessageReceiver : public QObject {
    Q_OBJECT

public:
    explicit LocalMessageReceiver(QObject* parent = nullptr);

    /// False when another receiver holds the name, or the socket cannot be made.
    bool listen(const QString& name);

signals:
    /// A message that is cut short, or larger than 64 MiB, is dropped.
    void received(quint32 tag, const QByteArray& data);

private:
    void acceptSenders();
    void readMessage(QLocalSocket& sender);

    QLocalServer* m_server;
};

/// Returns once the system has taken the message. Throws IoError.
void sendLocalMessage(const QString& name, quint32 tag, const QByteArray& data,
                      std::chrono::milliseconds timeout = std::chrono::seconds(5));

} // namespace platform
