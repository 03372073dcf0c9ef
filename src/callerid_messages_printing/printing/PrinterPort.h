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

    /// The connection stays open for the next document. A printer that does not answer is tried five times.
    void sendNetwork(const TPRINT_SET& printer, const QByteArray& document, const QString& job);

    /// Opens the line anew with the printer's settings, as the setup's test does. `number` counts from 1.
    void reopen(const TPRINT_SET& printer, int number);

    /// A short receipt with the time, on the line that reopen() left open. A closed line prints nothing.
    void printTest(const TPRINT_SET& printer, int number);

private:
    int baudRate(const TPRINT_SET& printer);

    platform::SerialPort PRT_COM;
    int m_baudRate = 9600;
    platform::TcpClient PRT_CLT;
    std::pair<QString, int> m_peer;
};

/// The line of "인쇄일시 : " with the present time.
QString testTimeLine();

} // namespace printing
