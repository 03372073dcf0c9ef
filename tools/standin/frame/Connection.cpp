#include "standin/frame/Connection.h"

#include <QBuffer>
#include <QTcpSocket>

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

namespace standin {
namespace {

constexpr qint64 ChunkSize = 1 << 20;
constexpr auto TricklePause = 1ms;

} // namespace

Answer Answer::none(const Fault& fault)
{
    return {.body = deviceOver({}), .fault = fault, .then = Then::Close};
}

std::unique_ptr<QIODevice> deviceOver(const QByteArray& bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

Connection::Connection(QTcpSocket& socket, Responder responder)
    : QObject(&socket)
    , m_socket(socket)
    , m_responder(std::move(responder))
{
    socket.setSocketOption(QAbstractSocket::LowDelayOption, true);
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &Connection::sendMore);
    connect(&socket, &QTcpSocket::readyRead, this, &Connection::serve);
    connect(&socket, &QTcpSocket::disconnected, &socket, &QObject::deleteLater);
    connect(&socket, &QTcpSocket::bytesWritten, this, [this] {
        if (m_answer && m_answering && m_socket.bytesToWrite() == 0)
            m_pause.start(m_answer->fault.trickle ? std::chrono::milliseconds(
                              m_answer->fault.pause.value_or(std::chrono::milliseconds(TricklePause).count()))
                                                  : 0ms);
    });
}

void Connection::serve()
{
    m_received += m_socket.readAll();
    if (m_answer)
        return;
    m_answer = m_responder(m_received);
    if (m_answer && m_answer->fault.ahead)
        m_socket.write(*m_answer->fault.ahead);
    if (m_answer && m_answer->fault.delay)
        QTimer::singleShot(std::chrono::milliseconds(*m_answer->fault.delay), this, &Connection::startAnswer);
    else if (m_answer)
        startAnswer();
}

void Connection::startAnswer()
{
    if (!m_answer || m_socket.state() != QAbstractSocket::ConnectedState)
        return;
    m_answering = true;
    m_socket.write(m_answer->head);
    sendMore();
}

void Connection::sendMore()
{
    if (!m_answer || m_socket.state() != QAbstractSocket::ConnectedState)
        return;
    QIODevice& body = *m_answer->body;
    const Fault& fault = m_answer->fault;
    const qint64 end = std::min(body.size(), fault.cutAfter.value_or(fault.stallAfter.value_or(body.size())));
    m_socket.write(body.read(std::min(fault.trickle.value_or(ChunkSize), end - body.pos())));
    if (body.pos() == end && !fault.stallAfter)
        finishAnswer();
}

void Connection::finishAnswer()
{
    const bool closes = m_answer->then == Answer::Then::Close || m_answer->fault.cutAfter;
    if (m_answer->fault.stray && !m_answer->fault.cutAfter)
        m_socket.write(*m_answer->fault.stray);
    m_answer.reset();
    m_answering = false;
    if (closes)
        m_socket.disconnectFromHost();
    else
        serve();
}

} // namespace standin
