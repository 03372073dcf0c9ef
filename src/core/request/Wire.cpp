#include "core/request/Wire.h"

#include "core/Edition.h"
#include "core/Installation.h"
#include "core/records/User.h"
#include "core/request/Reply.h"
#include "core/text/Language.h"
#include "core/text/Strings.h"
#include "platform/IoError.h"
#include "platform/Memory.h"
#include "platform/TcpClient.h"

#include <QtEndian>

#include <algorithm>

namespace wire {
namespace {

constexpr qsizetype LengthSize = sizeof(quint32);
/// A body of this size or more comes in a block of its own (see platform::returnLargeBlocksWhenFreed).
constexpr qsizetype LargeBody = 256 * 1024;

} // namespace

QString requestJson(const Request& request, Paging paging)
{
    // The server expects this order of members and its own escapes, which rules out QJsonDocument. The members are
    // written into one text, as a request goes out at every poll.
    const QString values = JsonEscape(request.params.text());
    const QString info = JsonEscape(Params{USER_INFO.ID, USER_INFO.MC, GS_VERSION}.text());
    QString json;
    json.reserve(values.size() + info.size() + 256);
    json += u'{';
    const auto add = [&](const char* key, QStringView value) {
        if (json.size() > 1)
            json += u',';
        json += u'"';
        json += QLatin1StringView(key);
        json += QLatin1StringView("\":\"");
        json += value;
        json += u'"';
    };
    const bool paged = paging == Paging::AllPackets;

    add("LANGUAGE", GS_LANGUAGE);
    add("VAL", values);
    add("CALLTYPE", request.callType);
    add("REQNUM", request.id);
    add("CALLSEQ", request.id);
    add("DEVICE", GS_DEVICE_CD);
    add("PAGECOUNT", paged ? QString::number(request.pageCount) : QStringLiteral("100"));
    if (paged && (request.callType == "SWK2" || request.callType == "ADM6"))
        add("RETTYPE", u"1");
    add("INFO", info);
    if (!paged && request.batch) {
        add("ITEM_CNT", QString::number(request.batch->items));
        add("COL_CNT", QString::number(request.batch->columns));
    }
    json += u'}';
    return json;
}

QByteArray frame(const QString& json)
{
    const QByteArray body = json.toUtf8();
    QByteArray length(LengthSize, Qt::Uninitialized);
    qToLittleEndian(static_cast<quint32>(body.size()), length.data());
    return length + body;
}

TooLarge::TooLarge(qint64 size, Measure measure)
    : IoError(QString("Reply of %1 bytes%2 past its bound").arg(size).arg(measure == Measure::Held ? " held" : ""))
    , size(size)
    , measure(measure)
{
}

Packet readPacket(platform::TcpClient& client, QDeadlineTimer deadline, const ReplyBounds& bounds, qint64 received,
                  const std::function<QString(QStringView)>& heldRowText, QByteArray* asItCame)
{
    const QByteArray header = client.read(REPLY_HDR_LEN, deadline);
    const qint64 bodySize = qint64{qFromLittleEndian<quint32>(header.data())} - (REPLY_HDR_LEN - LengthSize);
    const bool digitsFollowKind = std::ranges::all_of(header.last(4), [](char c) { return c >= '0' && c <= '9'; });
    if (bodySize < 0 || !digitsFollowKind)
        throw platform::IoError("Damaged packet header " + QString::fromLatin1(header.toHex()));
    const qint64 packetSize = REPLY_HDR_LEN + bodySize;
    if (packetSize > bounds.packet || received + packetSize > bounds.whole)
        throw TooLarge(received + packetSize);
    // What the allocator holds free, such as what the packet before let go, goes back to the system before a large
    // body is taken in, so that the body does not come on top of it.
    if (bodySize >= LargeBody)
        platform::returnFreeMemory();
    const char kind = header[LengthSize];
    // A trace keeps the packet as it came, so that nothing would be saved by leaving rows out of it.
    if (!heldRowText || kind == REPLY_FATAL || asItCame) {
        Packet packet{.kind = kind, .body = client.read(bodySize, deadline), .size = bodySize};
        if (asItCame)
            *asItCame = packet.body;
        return packet;
    }
    json::CompactedBody body(bodySize, Reply::RowListName, heldRowText);
    client.readEach(bodySize, deadline, [&](QByteArrayView bytes) { body.append(bytes); });
    return {.kind = kind, .body = body.takeBody(), .size = bodySize, .held = body.takeHeld()};
}

} // namespace wire
