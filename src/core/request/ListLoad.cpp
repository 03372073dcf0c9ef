/*
 * Reduces one exchange of packets to a single ListOutcome, whether the replies are already in a
 * list or come one at a time. On both paths readOne judges a whole packet: a refused one, or one
 * whose reader throws, sets the outcome, and no later packet reaches a reader. The one-at-a-time
 * path keeps that state in readEach, and its callers differ only in the deliver function that
 * supplies the packets.
 */
#include "core/request/ListLoad.h"

#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/request/RequestLog.h"
#include "core/text/Language.h"
#include "core/uTcpClient.h"

#include <optional>

namespace {

using enum ListOutcome::Kind;

/// How the reading ends at this packet; nothing when it goes on.
std::optional<ListOutcome> readOne(const QString& name, const Reply& reply, const PacketReader& read)
{
    if (!reply.ok()) {
        logRefusal(name, reply);
        return ListOutcome{Refused, reply.message, reply.code};
    }
    if (!guarded(name, [&] { read(reply); }))
        return ListOutcome{Faulty};
    return std::nullopt;
}

} // namespace

ListOutcome readPackets(const QString& name, const Replies& replies, const PacketReader& read)
{
    if (replies.empty()) {
        logNoReply(name);
        return {NoReply};
    }
    for (const Reply& reply : replies) {
        if (const auto end = readOne(name, reply, read))
            return *end;
    }
    return {Complete};
}

ListOutcome loadPackets(const Request& request, const PacketReader& read, OnNoReply onNoReply)
{
    const ListOutcome outcome = readPackets(request.id, SendRequestList(request), read);
    if (!outcome.answered() && onNoReply == OnNoReply::Tell)
        ShowMsgBox(LAN_NET_FAIL);
    return outcome;
}

namespace {

/// Reads packets as `deliver` hands them over, with the takers of a packet, of its head and of its rows.
ListOutcome readEach(const QString& name, const PacketReader& read, const PacketReader& beforeRows,
                     const RowReader& eachRow,
                     const std::function<bool(const PacketReader&, const PacketReader&, const RowReader&)>& deliver)
{
    // Holds the first ending; once it is set, later packets still come in but are neither read nor
    // logged as refused.
    std::optional<ListOutcome> end;
    const auto take = [&](const Reply& reply) {
        if (!end)
            end = readOne(name, reply, read);
    };
    // A refused packet goes to no reader, so its head and its rows go to none either.
    bool refused = false;
    const auto takeHead = [&](const Reply& head) {
        // Set anew for each head, since the rows that follow belong to it. The refusal itself is
        // recorded later, when take gets the whole packet and readOne logs it.
        refused = !head.ok();
        if (!end && !refused && beforeRows && !guarded(name, [&] { beforeRows(head); }))
            end = ListOutcome{Faulty};
    };
    const auto takeRow = [&](Row&& row) {
        if (!end && !refused && !guarded(name, [&] { eachRow(std::move(row)); }))
            end = ListOutcome{Faulty};
    };
    // With only eachRow given, takeHead is still passed, because takeRow relies on the refused
    // flag that it sets.
    const bool answered =
        beforeRows || eachRow ? deliver(take, takeHead, eachRow ? takeRow : RowReader()) : deliver(take, {}, {});
    // A broken exchange outranks whatever end holds: two packets read and then a failure give
    // NoReply, and even an earlier Refused or Faulty is dropped.
    if (!answered)
        return {NoReply};
    return end.value_or(ListOutcome{Complete});
}

} // namespace

ListOutcome loadEachPacket(const Request& request, const PacketReader& read, const PacketReader& beforeRows,
                           const RowReader& eachRow)
{
    return readEach(request.id, read, beforeRows, eachRow,
                    [&](const PacketReader& take, const PacketReader& takeHead, const RowReader& takeRow) {
                        return takeHead ? SendRequestEach(request, take, takeHead, takeRow)
                                        : SendRequestEach(request, take);
                    });
}

ListOutcome readEachPacket(const QString& name, const QByteArrayList& bodies, const PacketReader& read,
                           const PacketReader& beforeRows, const RowReader& eachRow)
{
    return readEach(name, read, beforeRows, eachRow,
                    [&](const PacketReader& take, const PacketReader& takeHead, const RowReader& takeRow) {
                        // A packet that cannot be read ends the exchange as no reply, as it does on the wire.
                        for (const QByteArray& body : bodies) {
                            // What the readers throw is caught inside the takers and ends as
                            // Faulty, so false here stands for a failure of the parsing itself.
                            // Bodies after an ending are still parsed, so one that cannot be read
                            // gives NoReply even then.
                            if (!guarded(name, [&] { take(Reply::parse(body, takeHead, {}, takeRow)); }))
                                return false;
                        }
                        return !bodies.isEmpty();
                    });
}

LoadedRows loadRows(const Request& request, OnNoReply onNoReply)
{
    Rows rows;
    std::optional<QString> value;
    const auto collect = [&](const Reply& reply) {
        rows.insert(rows.end(), reply.rows.begin(), reply.rows.end());
        // Keeps the first packet's value even when that is empty, since the optional is set from
        // then on.
        value = value.value_or(reply.value);
    };
    const ListOutcome outcome = loadPackets(request, collect, onNoReply);
    return {outcome, std::move(rows), value.value_or(QString())};
}

void readEachRow(const QString& name, const Rows& rows, const std::function<void(const Row&)>& read)
{
    for (const Row& row : rows)
        guarded(name, [&] { read(row); });
}
