#pragma once

#include "core/records/Devices.h"
#include "platform/SerialPort.h"
#include "platform/TcpClient.h"

#include <functional>

namespace printing {

/// The line to one serial or network printer, opened on demand. Failures are only logged, followed by `job`.
class PrinterPort {
public:
    /// The port is open only while the document is written.
    void sendSerial(const TPRINT_SET& printer, const QByteArray& document, const QString& job);

    /// The connection stays open for the next document.
    void sendNetwork(const TPRINT_SET& printer, const QByteArray& document, const QString& job);

private:
    platform::SerialPort PRT_COM;
    platform::TcpClient PRT_CLT;
    std::pair<QString, int> m_peer;
};

} // namespace printing
