#include "callerid_messages_printing/callerid/CidServer.h"

#include "callerid_messages_printing/callerid/CallerRecord.h"
#include "core/Guard.h"
#include "core/Installation.h"
#include "core/Log.h"
#include "core/MessageBox.h"
#include "core/SessionState.h"
#include "core/records/Devices.h"
#include "platform/IoError.h"

#include <QScopedValueRollback>

#include <exception>
#include <new>

namespace callerid {
namespace {

using namespace std::chrono_literals;

constexpr char Etx = '\x03';
constexpr QChar RecordSeparator = u'\x01';
constexpr qsizetype FrameLength = 93;
/// The longest reply of the ETX form: some forty bytes a call, so about fifteen hundred calls, where a poll every 700
/// ms finds a few.
constexpr qsizetype LongestEtxReply = 64 * 1024;
constexpr qsizetype ShortestAddress = 5;
constexpr int ReconnectingTicks = 3;
constexpr auto PollInterval = 700ms;
constexpr auto ConnectTimeout = 1000ms;
constexpr auto PollReadTimeout = 2000ms;

CidExchange modeOf()
{
    return CID_INFO.IGubun == 0 ? CidExchange::FixedFrames : CidExchange::Etx;
}

QString station()
{
    return CID_INFO.NaeSun.left(4);
}

/// A number as the server writes one: digits and dashes, or nothing for a number that was withheld.
bool isPhoneNumber(const QString& field)
{
    return std::ranges::all_of(
        field.trimmed(), [](QChar character) { return (character >= u'0' && character <= u'9') || character == u'-'; });
}

} // namespace

QList<HEADER> proc_Parse_CidReply(const QString& reply, CidExchange mode)
{
    QList<HEADER> calls;
    if (reply.trimmed().isEmpty() || reply.contains(u'!'))
        return calls;
    if (!reply.startsWith(u"101 "))
        WriteLog("CID READ : " + reply);
    if (mode == CidExchange::FixedFrames) {
        const HEADER frame = ParseCidFrame(reply);
        if (!frame.sMainLn.trimmed().isEmpty() && !frame.sTelNum.trimmed().isEmpty())
            calls << frame;
        return calls;
    }
    for (const QString& record : reply.split(RecordSeparator)) {
        const QStringList fields = record.split(u',');
        if (fields.size() < 4)
            continue;
        if (!isPhoneNumber(fields[1]) || !isPhoneNumber(fields[2])) {
            WriteLog("CID READ SKIP : " + record);
            continue;
        }
        calls << makeCallerRecord({.type = ServerCall,
                                   .line = fields[0].left(4),
                                   .calledNumber = fields[1].left(14),
                                   .station = station(),
                                   .callerNumber = fields[2].left(14),
                                   .time = fields[3].left(8)});
    }
    return calls;
}

CidServerPoller::CidServerPoller()
{
    connect(&idtCID, &platform::TcpClient::connected, this, &CidServerPoller::idtCIDConnected);
    connect(&idtCID, &platform::TcpClient::disconnected, this, &CidServerPoller::idtCIDDisconnected);
    connectGuarded(&tmrIDTCID, &platform::Timer::timeout, this, "tmrIDTCIDTimer", &CidServerPoller::tmrIDTCIDTimer);
}

bool CidServerPoller::fnc_cid_conf()
{
    if (CID_INFO.SERVER_IP.trimmed().size() <= ShortestAddress) {
        ShowMsgBox("발신번호(CID) 서버IP 가 부정확 합니다. CID서버 IP를 확인해주세요!");
        emit settingsWanted();
        return false;
    }
    try {
        {
            const QScopedValueRollback closing(m_closing, true);
            idtCID.close();
        }
        m_stoppedByServer = false;
        idtCID.connectTo(CID_INFO.SERVER_IP.trimmed(), CID_INFO.Port, ConnectTimeout);
        platform::sleepFor(100ms);
        if (idtCID.isConnected()) {
            const QString frame = MakeCidReq101(CID_INFO.NaeSun);
            WriteLog("CID_SEND : " + frame);
            route(exchange(frame, true, ConnectTimeout));
        }
        return idtCID.isConnected();
    } catch (const platform::IoError& error) {
        dropLink(error);
        return false;
    } catch (const std::bad_alloc& error) {
        dropLink(error);
        return false;
    } catch (const std::exception& error) {
        WriteLog("fnc_cid_conf Err : " + QString::fromStdString(error.what()));
        if (ShowMsgBox("서버접속 중 문제가 발생했습니다\r\nCID_IP를 확인하세요") == MsgResult::Ok)
            emit settingsWanted();
        return false;
    }
}

void CidServerPoller::dropLink(const std::exception& error)
{
    WriteLogFile("INDY_CID_ERR : " + QString::fromStdString(error.what()), GS_CIDLOG_FILE);
    tmrIDTCID.stop();
    const QScopedValueRollback closing(m_closing, true);
    idtCID.close();
}

void CidServerPoller::stop()
{
    tmrIDTCID.stop();
    const QScopedValueRollback closing(m_closing, true);
    idtCID.close();
}

void CidServerPoller::idtCIDConnected()
{
    m_downTicks = 0;
    tmrIDTCID.start();
    emit linkChanged(true);
}

void CidServerPoller::idtCIDDisconnected()
{
    emit linkChanged(false);
    // A lost link is tried again by the next ticks; one closed on purpose is not.
    if (m_closing || m_stoppedByServer)
        tmrIDTCID.stop();
}

void CidServerPoller::tmrIDTCIDTimer()
{
    tmrIDTCID.stop();
    if (!GB_FIRST_INSTANCE)
        return;
    if (idtCID.isConnected()) {
        tmrIDTCID.setInterval(PollInterval);
        m_downTicks = 0;
        try {
            const bool etx = modeOf() == CidExchange::Etx;
            const QString reply =
                exchange(etx ? MakeCidReq102(CID_INFO.NaeSun) : MakeCidReq101(CID_INFO.NaeSun), etx, PollReadTimeout);
            route(reply);
            if (reply.contains(u'@')) {
                WriteLog("READ:" + reply);
                m_stoppedByServer = true;
                emit linkChanged(false);
            }
        } catch (const std::exception& error) {
            WriteLogFile("INDY_CID_ERR : " + QString::fromStdString(error.what()), GS_CIDLOG_FILE);
            fnc_cid_conf();
        }
        if (!m_stoppedByServer)
            tmrIDTCID.start();
        return;
    }
    ++m_downTicks;
    tmrIDTCID.setInterval(tmrIDTCID.interval() + 1000ms);
    if (m_downTicks > ReconnectingTicks)
        return;
    // A failed attempt leaves the timer running, so that the next tick tries again.
    if (!fnc_cid_conf() && !tmrIDTCID.isActive())
        tmrIDTCID.start();
}

QString CidServerPoller::exchange(const QString& frame, bool withEtx, std::chrono::milliseconds readTimeout)
{
    QByteArray bytes = frame.toLatin1();
    if (withEtx)
        bytes += Etx;
    // Each frame has one reply. What a damaged reply left behind would otherwise be taken for the answer to this
    // frame, and every call after it would arrive a poll late.
    if (const qsizetype count = idtCID.discardReceived(); count > 0)
        WriteLog(QString("CID Stray Dropped %1 bytes").arg(count));
    idtCID.write(bytes);
    // Whatever frame went out, the reply is read as the mode says.
    if (modeOf() == CidExchange::FixedFrames)
        return QString::fromLatin1(idtCID.read(FrameLength, readTimeout));
    try {
        return QString::fromLatin1(idtCID.readUntil(Etx, LongestEtxReply, readTimeout));
    } catch (const platform::ReplyTooLong& error) {
        // No reply: the caller's failure path opens the connection anew.
        WriteLog("CID READ TOO LONG : " + frame + " " + QString::fromStdString(error.what()));
        throw;
    }
}

void CidServerPoller::route(const QString& reply)
{
    for (const HEADER& call : proc_Parse_CidReply(reply, modeOf()))
        emit callArrived(call);
}

} // namespace callerid
