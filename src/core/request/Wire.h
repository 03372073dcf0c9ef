#pragma once

#include "core/request/Request.h"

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
    QByteArray body;
};

/// Throws platform::IoError when the connection fails, the header is damaged or the deadline passes.
Packet readPacket(platform::TcpClient& client, QDeadlineTimer deadline);

} // namespace wire
