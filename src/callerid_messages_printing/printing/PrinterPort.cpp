/*
 * Sends finished documents to a serial or network printer and prints the setup's test. Both send
 * methods open their line through openPatiently(), which repeats failed attempts, and write
 * through attempt(), which logs an error instead of passing it on. The serial port is closed after
 * each document, while the network connection is kept along with the peer it belongs to.
 * printTest() opens no line itself and relies on reopen() having run before it.
 */
#include "callerid_messages_printing/printing/PrinterPort.h"

#include "core/Guard.h"
#include "core/Log.h"
#include "core/text/Strings.h"
#include "platform/Clock.h"
#include "platform/Cp949.h"
#include "platform/Printer.h"

using namespace std::chrono_literals;

namespace printing {
namespace {

constexpr int OpenAttempts = 5;
constexpr auto ConnectTimeout = 1000ms;
constexpr auto AfterFailedAttempt = 500ms;
constexpr int NetworkPrinterPort = 9100;

// The values are compared with ITYPE and also index the prefixes in errorPrefix(), so the two
// orders must agree.
enum Connection { Serial, Network, Usb, Parallel };

const QList<int> BaudRates{4800, 9600, 19200, 38400, 57600, 115200};

// Runs the work and tells whether it ended without an error; an error is logged between the given
// prefix and the job.
bool attempt(const QString& failure, const QString& job, const std::function<void()>& work)
{
    return tryOrReport(work, [&](const QString& error) { WriteLog(failure + error + u' ' + job); });
}

/// Up to five attempts, counted from 0, until `isOpen` holds; each that fails with an error waits, then is logged.
bool openPatiently(const QString& job, const std::function<void()>& open, const std::function<bool()>& isOpen)
{
    for (int count = 0; count < OpenAttempts; ++count) {
        const bool opened = tryOrReport(open, [&](const QString& error) {
            platform::sleepFor(AfterFailedAttempt);
            WriteLog(QString("PRT_ERR[CNT:%1]:").arg(count) + error + u' ' + job);
        });
        // No error isn't enough: the line must also report itself open, or the next attempt
        // follows. Five network attempts that each time out with an error take about 5 x (1000 +
        // 500) ms, or 7.5 seconds, and the calling thread waits that long.
        if (opened && isOpen())
            return true;
    }
    return false;
}

QString errorPrefix(const TPRINT_SET& printer, int number)
{
    static const char* const kinds[] = {"_COM_ERR : ", "_CLT_ERR : ", "_USB_ERR : ", "_LPT_ERR : "};
    // An unknown type takes the serial prefix, which keeps the index inside the array. Printer 2
    // of type 1 gives "PRT2_CLT_ERR : ".
    const int kind = printer.ITYPE >= Serial && printer.ITYPE <= Parallel ? printer.ITYPE : Serial;
    return "PRT" + QString::number(number) + kinds[kind];
}

QByteArray bytes(std::initializer_list<char> codes)
{
    // The length is passed along because a command may contain a zero byte, at which a plain C
    // string would end.
    return QByteArray(std::data(codes), static_cast<qsizetype>(codes.size()));
}

} // namespace

QString testTimeLine()
{
    return "인쇄일시 : " + platform::now().toString("yyyy-MM-dd HH:mm:ss");
}

int PrinterPort::baudRate(const TPRINT_SET& printer)
{
    // A rate that no serial printer speaks leaves the port at the rate it had.
    if (const int rate = toInt(printer.RATE); BaudRates.contains(rate))
        m_baudRate = rate;
    // The last accepted rate is remembered across calls, starting from 9600. After "19200" an
    // unlisted "12345" still gives 19200.
    return m_baudRate;
}

void PrinterPort::sendSerial(const TPRINT_SET& printer, const QByteArray& document, const QString& job)
{
    const QString where = job + ",COM:" + printer.PRTNAME;
    const int rate = baudRate(printer);
    const auto open = [&] { PRT_COM.open(printer.PRTNAME, rate); };
    const auto isOpen = [&] { return PRT_COM.isOpen(); };
    const auto write = [&] { PRT_COM.write(document); };

    if (!openPatiently(where, open, isOpen))
        return;
    if (attempt("PRT_ERR:", where, write)) {
        WriteLog("PRT_SUCC" + where);
    } else {
        // A failed write gets one more chance on a freshly opened port. The second failure is
        // logged under its own prefix and the document is given up.
        PRT_COM.close();
        platform::sleepFor(100ms);
        if (openPatiently(where, open, isOpen))
            attempt("PRT_ERR2:", where, write);
    }
    PRT_COM.close();
}

void PrinterPort::sendNetwork(const TPRINT_SET& printer, const QByteArray& document, const QString& job)
{
    const QString where = job + ",TCP:" + printer.PRTNAME;
    // For a network printer the RATE setting holds the port number, with 9100 passed as the
    // fallback.
    const std::pair peer(printer.PRTNAME, toInt(printer.RATE, NetworkPrinterPort));
    // A printer connected already is written at once; one that is off costs five connect time-outs and their waits.
    const auto open = [&] {
        // Both tests are needed: an open connection may belong to another printer, and a
        // remembered peer may have dropped the line.
        if (PRT_CLT.isConnected() && m_peer == peer)
            return;
        m_peer = peer;
        PRT_CLT.connectTo(peer.first, peer.second, ConnectTimeout);
        platform::sleepFor(100ms); // gives a printer that has just taken the line time to listen
    };
    if (!openPatiently(where, open, [&] { return PRT_CLT.isConnected(); }))
        return;
    if (attempt("PRT_ERR:", where, [&] { PRT_CLT.write(document); }))
        WriteLog("PRT" + where);
}

void PrinterPort::reopen(const TPRINT_SET& printer, int number)
{
    logErrorAs(errorPrefix(printer, number), [&] {
        if (printer.ITYPE == Serial) {
            const int rate = baudRate(printer);
            PRT_COM.close();
            PRT_COM.open(printer.PRTNAME, rate);
        } else if (printer.ITYPE == Network) {
            // Remembered as in sendNetwork(), so that the next document for this printer finds its
            // connection and reuses it.
            m_peer = {printer.PRTNAME, toInt(printer.RATE, NetworkPrinterPort)};
            PRT_CLT.close();
            PRT_CLT.connectTo(m_peer.first, m_peer.second, ConnectTimeout);
        }
    });
}

void PrinterPort::printTest(const TPRINT_SET& printer, int number)
{
    const QByteArray initialise = bytes({0x1B, 0x40});
    const QByteArray normalSize = bytes({0x1D, 0x21, 0x00});
    const QByteArray feedAndCut[] = {bytes({0x1B, 0x64, 0x05}), bytes({0x1B, 0x69, 0x01})};
    logErrorAs(errorPrefix(printer, number), [&] {
        if (printer.ITYPE == Serial) {
            // Without this check a test after a failed reopen() would write to a closed port.
            if (!PRT_COM.isOpen())
                return;
            for (const QByteArray& piece : {initialise, normalSize, QByteArray("TEST\n"),
                                            platform::toCp949(testTimeLine() + "\r\n"), feedAndCut[0], feedAndCut[1]})
                PRT_COM.write(piece);
            // The serial port is released after the test, whereas the network branch leaves its
            // connection open for the next document.
            PRT_COM.close();
        } else if (printer.ITYPE == Network) {
            if (!PRT_CLT.isConnected())
                return;
            for (const QByteArray& piece : {initialise, normalSize, QByteArray("TEST"),
                                            platform::toCp949(testTimeLine()), feedAndCut[0], feedAndCut[1]})
                PRT_CLT.write(piece);
        } else if (printer.ITYPE == Usb || printer.ITYPE == Parallel) {
            platform::printLines(printer.PRTNAME, {{"TEST"}, {testTimeLine()}});
        }
    });
}

} // namespace printing
