#pragma once

#include "core/request/JsonText.h"
#include "core/request/Request.h"
#include "platform/IoError.h"

#include <QByteArray>
#include <QDeadlineTimer>

namespace platform {
class TcpClient;
}

/// The bytes of the dispatch protocol.
namespace wire {

enum class Paging { FirstPacket, AllPackets };

QString requestJson(const Request& request, Paging paging);

/// The JSON in UTF-8 behind its length.
QByteArray frame(const QString& json);

constexpr qsizetype REPLY_HDR_LEN = 9;
constexpr char REPLY_LAST = '1';
constexpr char REPLY_FATAL = '3';

struct Packet {
    char kind = REPLY_LAST;
    /// Compacted when it was read without the rows that the reader holds (see json::CompactedBody).
    QByteArray body;
    /// The bytes of the body that came.
    qsizetype size = 0;
    json::HeldStrings held;
};

/// A packet that would take a reply past its bound. Nothing of it has been kept.
class TooLarge : public platform::IoError {
public:
    enum class Measure { OnTheWire, Held };

    /// The size of the reply, this packet included: its bytes, or what its kept rows and texts take in memory.
    explicit TooLarge(qint64 size, Measure measure = Measure::OnTheWire);

    const qint64 size;
    const Measure measure;
};

/// Reads one packet of a reply of which `received` bytes have come before it. Throws TooLarge before its body when it
/// would take the packet or the reply past its bounds, and platform::IoError when the connection fails, the header is
/// damaged or the deadline passes. With `heldRowText`, a packet that is not fatal keeps no row string whose text it
/// gives, unless `asItCame` is given: it gets the body's bytes, which the packet then shares.
Packet readPacket(platform::TcpClient& client, QDeadlineTimer deadline, const ReplyBounds& bounds, qint64 received = 0,
                  const std::function<QString(QStringView)>& heldRowText = {}, QByteArray* asItCame = nullptr);

} // namespace wire
