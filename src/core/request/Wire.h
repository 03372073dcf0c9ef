#pragma once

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

/// The most that one packet may carry, and all the packets of one reply, headers included: some 2.7 times the largest
/// real ones. Those are the past orders of a week, 109,368 rows: 96 MiB in all, 8.8 MiB in a page of 10,000 rows; the
/// others stay well below them: a full load of a day of 80,000 orders, 70 MiB in pages of 2.6 MiB, and the cash ledger
/// of 100,000 movements, 18 MiB in pages of 1.8 MiB (measured with the stand-in by the board and ledger benchmarks).
/// Past these a reply answers no real request, and reading it on would only cost memory.
constexpr qsizetype MaxPacketSize = 24 << 20;
constexpr qsizetype MaxReplySize = 256 << 20;

struct Packet {
    char kind = REPLY_LAST;
    QByteArray body;
};

/// A packet that would take a reply past its bound. Nothing of it has been read but its header.
class TooLarge : public platform::IoError {
public:
    /// The size of the reply, this packet included.
    explicit TooLarge(qint64 size);

    const qint64 size;
};

/// Reads one packet of a reply of which `received` bytes have come before it. Throws TooLarge before its body when it
/// would take the packet or the reply past its bound, and platform::IoError when the connection fails, the header is
/// damaged or the deadline passes.
Packet readPacket(platform::TcpClient& client, QDeadlineTimer deadline, qint64 received = 0);

} // namespace wire
