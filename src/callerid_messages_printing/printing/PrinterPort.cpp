#include "callerid_messages_printing/printing/PrinterPort.h"

#include "core/Guard.h"
#include "core/Log.h"
#include "core/text/Strings.h"
#include "platform/Clock.h"

using namespace std::chrono_literals;

namespace printing {
namespace {

constexpr int OpenAttempts = 5;

bool attempt(const QString& failure, const QString& job, const std::function<void()>& work)
{
    return tryOrReport(work, [&](const QString& error) { WriteLog(failure + error + u' ' + job); });
}

bool openPatiently(const QString& job, const std::function<void()>& open)
{
    for (int count = 0; count < OpenAttempts; ++count) {
        if (attempt(QString("PRT_ERR[CNT:%1]:").arg(count), job, open))
            return true;
        platform::sleepFor(500ms);
    }
    return false;
}

} // namespace

void PrinterPort::sendSerial(const TPRINT_SET& printer, const QByteArray& document, const QString& job)
{
    const QString where = job + ",COM:" + printer.PRTNAME;
    const auto open = [&] { PRT_COM.open(printer.PRTNAME, toInt(printer.RATE, 9600)); };
    const auto write = [&] { PRT_COM.write(document); };

    if (!openPatiently(where, open))
        return;
    if (attempt("PRT_ERR:", where, write)) {
        WriteLog("PRT_SUCC" + where);
    } else {
        PRT_COM.close();
        platform::sleepFor(100ms);
        if (openPatiently(where, open))
            attempt("PRT_ERR2:", where, write);
    }
    PRT_COM.close();
}

void PrinterPort::sendNetwork(const TPRINT_SET& printer, const QByteArray& document, const QString& job)
{
    const QString where = job + ",TCP:" + printer.PRTNAME;
    const std::pair peer(printer.PRTNAME, toInt(printer.RATE, 9100));
    const auto open = [&] {
        if (PRT_CLT.isConnected() && m_peer == peer)
            return;
        PRT_CLT.connectTo(peer.first, peer.second, 1000ms);
        m_peer = peer;
        platform::sleepFor(100ms);
    };
    if (openPatiently(where, open) && attempt("PRT_ERR:", where, [&] { PRT_CLT.write(document); }))
        WriteLog("PRT" + where);
}

} // namespace printing
