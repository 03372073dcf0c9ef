#include "platform/SerialPort.h"

#include "platform/IoError.h"

#include <QSerialPort>
#include <QSerialPortInfo>

#include <chrono>

using namespace std::chrono_literals;

namespace platform {
namespace {

/// Enough for the system's buffer to make room at the slowest rate in use.
constexpr std::chrono::milliseconds WriteTimeout = 15s;

} // namespace

QStringList serialPortNames()
{
    QStringList names;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        names.append(port.portName());
    names.sort();
    return names;
}

SerialPort::SerialPort(QObject* parent)
    : QObject(parent)
    , m_port(new QSerialPort(this))
{
    connect(m_port, &QSerialPort::readyRead, this, [this] { emit received(m_port->readAll()); });

    const auto closeIfLost = [this] {
        if (m_port->error() == QSerialPort::ResourceError || m_port->error() == QSerialPort::ReadError)
            close();
    };
    connect(m_port, &QSerialPort::errorOccurred, this, closeIfLost, Qt::QueuedConnection);
}

void SerialPort::open(const QString& name, int baudRate)
{
    close();
    m_port->setPortName(name);
    if (!m_port->setBaudRate(baudRate) || !m_port->open(QIODevice::ReadWrite))
        throw IoError(QString("Cannot open %1: %2").arg(name, m_port->errorString()));

    // Some adapters have no such lines, and work all the same.
    m_port->setDataTerminalReady(false);
    m_port->setRequestToSend(false);
    m_port->clearError();
}

void SerialPort::close()
{
    if (isOpen())
        m_port->close();
}

bool SerialPort::isOpen() const
{
    return m_port->isOpen();
}

void SerialPort::write(QByteArrayView bytes)
{
    if (!isOpen())
        throw IoError("The port is not open.");

    m_port->write(bytes.data(), bytes.size());
    while (m_port->bytesToWrite() > 0) {
        if (!m_port->waitForBytesWritten(int(WriteTimeout.count())))
            throw IoError(QString("Cannot write to %1: %2").arg(m_port->portName(), m_port->errorString()));
    }
    awaitEmptyLine();
}

} // namespace platform
