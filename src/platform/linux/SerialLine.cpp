#include "platform/SerialPort.h"

#include <QSerialPort>

#include <termios.h>

namespace platform {

// Closing restores the port's former rate at once, which would garble what the system has not sent yet.
void SerialPort::awaitEmptyLine()
{
    tcdrain(m_port->handle());
}

} // namespace platform
