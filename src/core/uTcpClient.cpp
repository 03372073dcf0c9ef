#include "core/uTcpClient.h"

#include "core/Guard.h"
#include "core/Log.h"
#include "core/MessageBox.h"
#include "core/request/RequestLog.h"
#include "core/request/Wire.h"
#include "platform/Clock.h"

#include <QDeadlineTimer>
#include <QScopedValueRollback>

#include <new>

using namespace std::chrono_literals;
using wire::Paging;

namespace {

const QString LoginRequestId = "LN02_01_V01";

/// One request and its reply on one connection.
class Exchange {
public:
    Exchange(platform::TcpClient& client, const Request& request, Paging paging)
        : m_client(client)
        , m_request(request)
        , m_paging(paging)
        , m_json(wire::requestJson(request, paging))
    {
    }

    Replies run()
    {
        if (!exchange())
            return {};
        return std::move(m_replies);
    }

    /// Hands each packet to `take` as it arrives and lets it go. False when no reply came.
    bool runEach(const PacketTaker& take, const PacketTaker& beforeRows, const Reply::RowSink& firstRows)
    {
        m_take = &take;
        m_beforeRows = &beforeRows;
        m_firstRows = &firstRows;
        return exchange();
    }

private:
    bool exchange()
    {
        traceCall(m_request);
        log(" Send S");
        if (!ensureConnected())
            return false;

        waitUntilFree();
        GB_SEND_FREE = false;
        GD_REQ_START = localNow();
        tryOrReport([this] { transferWithinBounds(); }, [this](const QString& error) { recover(error); });
        GB_SEND_FREE = true;
        GD_REQ_END = localNow();
        WriteTimeGapOver(loggableJson(), 1s, GD_REQ_END, GD_REQ_START);

        if (m_fatalBody) {
            endSession(*m_fatalBody);
            return false;
        }
        return m_received;
    }

    bool isPaged() const { return m_paging == Paging::AllPackets; }
    QString loggableJson() const { return hasSecretParams(m_request.id) ? m_request.id : m_json; }

    void log(const QString& event, const QString& detail = {}) const
    {
        WriteLog(m_request.id + event + (isPaged() ? "2" : "1") + detail);
    }

    bool ensureConnected()
    {
        if (!GB_CONNECTED || !m_client.isConnected()) {
            log(" DisConnect Not Send ");
            ReconnectServer(m_client, m_request.id);
        }
        return GB_CONNECTED;
    }

    static void waitUntilFree()
    {
        for (int round = 0; round < 500 && !GB_SEND_FREE; ++round)
            platform::sleepFor(10ms);
    }

    void transferWithinBounds()
    {
        try {
            transfer();
        } catch (const wire::TooLarge& tooLarge) {
            WriteLog(QString("%1 Reply Too Large %2 bytes%3")
                         .arg(m_request.id)
                         .arg(tooLarge.size)
                         .arg(tooLarge.measure == wire::TooLarge::Measure::Held ? " held" : ""));
            throw;
        }
    }

    void transfer()
    {
        if (!dropStrayBytes())
            return;
        // The time-out bounds the whole exchange: a server that trickles its reply counts as one that gives none.
        const QDeadlineTimer deadline(m_request.timeout / GI_TIMEOUT_DIVISOR);
        // A server that takes the request slowly holds the window no longer than one that answers slowly.
        m_client.write(wire::frame(m_json), deadline);
        qint64 received = 0;
        for (bool last = false; !last;) {
            // The trace keeps the bytes of each packet as they came.
            QByteArray asItCame;
            wire::Packet packet = wire::readPacket(m_client, deadline, m_request.bounds, received,
                                                   m_request.heldRowText, GB_REQ_LOG ? &asItCame : nullptr);
            received += wire::REPLY_HDR_LEN + packet.size;
            // In reply to the login a fatal packet is one of several, and the login dialog shows it.
            if (packet.kind == wire::REPLY_FATAL && m_request.id != LoginRequestId) {
                m_fatalBody = packet.body;
                // What follows the fatal packet belongs to no request that the client will send. The program ends,
                // so the connection is only closed: a look-up and a connect would hold back the box that says so.
                m_client.close();
                GB_CONNECTED = false;
                return;
            }
            last = packet.kind == wire::REPLY_LAST;
            // Bytes behind the last packet mean that some packet was not this request's: a reply sent twice, or
            // one that came too late. Which one was is beyond telling, so the last packet is read by no one.
            if (last && answerInDoubt())
                return;
            take(std::move(packet), std::move(asItCame));
        }
        m_received = true;
        GI_IDLE_CNT = 0;
        traceExchange(m_request, m_traced);
    }

    /// Each packet is read as it arrives and its bytes let go, so that a reply is never held twice. An unreadable
    /// packet may mean that the reply was not framed as it seemed, so it fails the exchange.
    void take(wire::Packet packet, QByteArray asItCame)
    {
        QByteArray& body = packet.body;
        if (GB_REQ_LOG) {
            // The trace of a single request holds its last packet.
            if (!isPaged())
                m_traced.clear();
            m_traced.append(std::move(asItCame));
        }
        // While a packet is read it holds its bytes and its rows as they are built. Rows that would take the reply
        // past its bound, as the reader counted them before building any, are refused before they are built. A
        // packet that is not parsed, past the first of a single request, costs nothing. What a packet holds is
        // counted by the bytes that came, whatever of them was kept.
        const qsizetype bytes = packet.size;
        const auto refuseRowsPastTheBound = [&](const Reply& reply) {
            if (const qsizetype ahead = m_held + reply.rowsAhead; ahead > m_request.bounds.heldBound())
                throw wire::TooLarge(ahead, wire::TooLarge::Measure::Held);
        };
        // What the rows hold is counted as they are built, so that a packet stops as it passes the bound.
        const auto holdRow = [this](qsizetype rowBytes) { hold(rowBytes); };
        if (m_take) {
            hold(bytes);
            // A reader keeps no more than the rows.
            const Reply reply = Reply::parse(
                std::move(body),
                [&](const Reply& ahead) {
                    refuseRowsPastTheBound(ahead);
                    if (*m_beforeRows)
                        (*m_beforeRows)(ahead);
                },
                holdRow, *m_firstRows, packet.held);
            m_held -= bytes;
            (*m_take)(reply);
        } else if (isPaged() || m_replies.empty()) {
            hold(bytes);
            Reply reply = Reply::parse(std::move(body), refuseRowsPastTheBound, holdRow, {}, packet.held);
            m_held -= bytes;
            hold(reply.heldBytes() - reply.rowBytes());
            m_replies.push_back(std::move(reply));
        }
    }

    /// Counts what a packet leaves in memory against the reply's bound of that.
    void hold(qsizetype bytes)
    {
        m_held += bytes;
        if (m_held > m_request.bounds.heldBound())
            throw wire::TooLarge(m_held, wire::TooLarge::Measure::Held);
    }

    bool answerInDoubt()
    {
        // Only what has arrived already is looked at: waiting for what might still come would cost every request.
        const qsizetype waiting = m_client.unreadBytes();
        if (waiting == 0)
            return false;
        WriteLog(QString("%1 Reply In Doubt %2 bytes after its last packet").arg(m_request.id).arg(waiting));
        forget();
        ReconnectServer(m_client, m_request.id + " Reply In Doubt");
        return true;
    }

    /// Bytes that wait before the request is written answer no request of this client: a reply that came late or
    /// was sent twice, after the last one was taken. Left there, they would be read as the answer to this request,
    /// and the rest of them may still be on the way, so the request goes out on a connection opened anew.
    bool dropStrayBytes()
    {
        const qsizetype count = m_client.unreadBytes();
        if (count == 0)
            return true;
        WriteLog(QString("%1 Stray Dropped %2 bytes").arg(m_request.id).arg(count));
        ReconnectServer(m_client, m_request.id + " Stray Dropped");
        return GB_CONNECTED;
    }

    void forget()
    {
        m_traced.clear();
        m_replies.clear();
        m_received = false;
    }

    void recover(const QString& error)
    {
        forget();
        log(" Send Except ", " " + loggableJson());
        ReconnectServer(m_client, isPaged() ? m_request.id + " " + error : error);
    }

    void endSession(const QByteArray& body)
    {
        // The polls that run under the box get the same answer; one box is enough.
        static bool ending = false;
        if (ending)
            return;
        const QScopedValueRollback once(ending, true);

        QString message;
        guarded(m_request.id, [&] { message = Reply::parse(body).message; });
        ShowMsgBox(message + "\r\n프로그램을 종료합니다.");
        emit requestEvents().sessionEnded();
    }

    platform::TcpClient& m_client;
    const Request& m_request;
    Paging m_paging;
    QString m_json;
    QByteArrayList m_traced;
    Replies m_replies;
    const PacketTaker* m_take = nullptr;
    const PacketTaker* m_beforeRows = nullptr;
    const Reply::RowSink* m_firstRows = nullptr;
    qsizetype m_held = 0;
    bool m_received = false;
    std::optional<QByteArray> m_fatalBody;
};

/// A request that cannot be built or read for want of memory has no reply, as one whose connection failed: what the
/// server sends on belongs to no request, so the connection is opened anew.
template <class Result>
Result withinMemory(platform::TcpClient* client, const Request& request, const std::function<Result()>& send)
{
    try {
        return send();
    } catch (const std::bad_alloc&) {
        GB_SEND_FREE = true;
        WriteLog(request.id + " Out Of Memory");
        if (client)
            guarded(request.id, [&] { ReconnectServer(*client, request.id + " Out Of Memory"); });
        return Result();
    }
}

Reply firstPacket(platform::TcpClient& client, const Request& request)
{
    Replies replies = Exchange(client, request, Paging::FirstPacket).run();
    return replies.empty() ? Reply() : std::move(replies.front());
}

} // namespace

Reply SendRequest(const Request& request)
{
    return withinMemory<Reply>(TCP_CLIENT.get(), request,
                               [&] { return TCP_CLIENT ? firstPacket(*TCP_CLIENT, request) : Reply(); });
}

Replies SendRequestList(const Request& request)
{
    return withinMemory<Replies>(TCP_CLIENT.get(), request, [&] {
        return TCP_CLIENT ? Exchange(*TCP_CLIENT, request, Paging::AllPackets).run() : Replies();
    });
}

bool SendRequestEach(const Request& request, const PacketTaker& take, const PacketTaker& beforeRows,
                     const Reply::RowSink& firstRows)
{
    return withinMemory<bool>(TCP_CLIENT.get(), request, [&] {
        return TCP_CLIENT && Exchange(*TCP_CLIENT, request, Paging::AllPackets).runEach(take, beforeRows, firstRows);
    });
}

Reply SendOnce(const Request& request)
{
    std::unique_ptr<platform::TcpClient> client;
    CreateTcpClient(client);
    GB_CONNECTED = ConnectServer(*client, GS_SVR_HOST, GI_SVR_PORT);
    Reply reply = GB_CONNECTED
                      ? withinMemory<Reply>(client.get(), request, [&] { return firstPacket(*client, request); })
                      : Reply();
    FreeTcpClient(client);
    return reply;
}

void SendKeepAlive()
{
    logErrorAs("999 Error ", [] { SendRequest({.id = "999", .callType = "DUM", .params = {""}}); });
}

platform::HttpTimeouts scaledTimeouts(platform::HttpTimeouts timeouts)
{
    const auto scale = [](std::chrono::milliseconds& time) { time /= GI_TIMEOUT_DIVISOR; };
    scale(timeouts.connect);
    scale(timeouts.read);
    if (timeouts.whole)
        scale(*timeouts.whole);
    if (timeouts.afterConnect)
        scale(*timeouts.afterConnect);
    return timeouts;
}

RequestEvents& requestEvents()
{
    static RequestEvents events;
    return events;
}
