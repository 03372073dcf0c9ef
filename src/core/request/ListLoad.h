#pragma once

// The list load: send a paged request, log a missing reply, stop at a refused packet, hand over what came before it.

#include "core/request/Reply.h"
#include "core/request/Request.h"

#include <functional>

/// How a list load ended.
struct ListOutcome {
    enum class Kind {
        Complete,
        NoReply,
        Refused, // the packets before the refused one were read
        Faulty,  // reading a packet threw; that was logged
    };

    Kind kind = Kind::NoReply;
    // Of the refused packet.
    QString message;
    QString code;

    bool answered() const { return kind != Kind::NoReply; }
    bool complete() const { return kind == Kind::Complete; }
};

enum class OnNoReply { Log, Tell };

using PacketReader = std::function<void(const Reply&)>;

/// Hands each accepted packet to the reader. The name begins the log lines.
ListOutcome readPackets(const QString& name, const Replies& replies, const PacketReader& read);

/// Sends the request and reads its packets. With OnNoReply::Tell a missing reply also shows LAN_NET_FAIL.
ListOutcome loadPackets(const Request& request, const PacketReader& read, OnNoReply onNoReply = OnNoReply::Log);

/// As loadPackets, handing each packet to the reader as it arrives, so that a long reply is never held whole. The
/// packets after a refused one, or after one for which the reader threw, are received and let go unread. A reply that
/// breaks off after some packets were read ends as NoReply all the same; a missing reply is the caller's to log.
/// `beforeRows`, when given, is shown each packet that the reader is to read, without its rows, before they are built;
/// when it throws, the load ends there as Faulty. `eachRow`, when given, takes each OUT_ROW1 row of such a packet as
/// soon as it is built, after `beforeRows` and before `read`, which is then handed the packet without those rows;
/// when it throws, the load ends there as Faulty, as when `read` throws.
using RowReader = std::function<void(Row&& row)>;
ListOutcome loadEachPacket(const Request& request, const PacketReader& read, const PacketReader& beforeRows = {},
                           const RowReader& eachRow = {});

/// As loadEachPacket, from the bodies of packets that came before, each parsed as it is read.
ListOutcome readEachPacket(const QString& name, const QByteArrayList& bodies, const PacketReader& read,
                           const PacketReader& beforeRows = {}, const RowReader& eachRow = {});

struct LoadedRows : ListOutcome {
    Rows rows;
    QString value; // of the first packet
};

/// Sends the request and collects the OUT_ROW1 rows of its accepted packets.
LoadedRows loadRows(const Request& request, OnNoReply onNoReply = OnNoReply::Log);

/// Hands each row to the reader; a row for which it throws is logged under the name and skipped.
void readEachRow(const QString& name, const Rows& rows, const std::function<void(const Row&)>& read);
