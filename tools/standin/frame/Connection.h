#pragma once

#include "standin/frame/Script.h"

#include <QByteArray>
#include <QIODevice>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QTcpSocket;

namespace standin {

/// What goes back for one request.
struct Answer {
    enum class Then { KeepOpen, Close };

    QByteArray head; ///< Sent first, whatever the fault.
    std::unique_ptr<QIODevice> body;
    Fault fault;
    Then then = Then::KeepOpen;

    /// For a request that a fault keeps from its handler.
    static Answer none(const Fault& fault);
};

/// An open device to read the bytes from.
std::unique_ptr<QIODevice> deviceOver(const QByteArray& bytes);

/// Takes one complete request off the received bytes and answers it; gives nothing while the request is incomplete.
using Responder = std::function<std::optional<Answer>(QByteArray& received)>;

/// Answers the requests of one client in turn, acting out their faults. It belongs to its socket.
class Connection : public QObject {
public:
    Connection(QTcpSocket& socket, Responder responder);

private:
    void serve();
    void startAnswer();
    void sendMore();
    void finishAnswer();

    QTcpSocket& m_socket;
    Responder m_responder;
    QByteArray m_received;
    std::optional<Answer> m_answer;
    bool m_answering = false; ///< The answer has started, after any delay: what is written before it is no part of it.
    QTimer m_pause;
};

} // namespace standin
