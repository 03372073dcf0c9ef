#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <tuple>

// What a test can make the stand-in do in place of its normal answer.

namespace standin {

enum class Repeat { Once, Always };

enum class PacketKind : quint8 { Last = '1', More = '2', Fatal = '3' };

/// One reply packet. Its rows are written in the form that the request's call type asks for.
struct ScriptedReply {
    QString code = "1";
    QString message;
    QString value;
    QList<QStringList> rows1;
    QList<QStringList> rows2;
    QList<QStringList> rows3;
    std::optional<PacketKind> kind; ///< By default More, and Last for the last packet.
    std::optional<QByteArray> body; ///< Sent in place of the JSON made from the members above.
    std::optional<QByteArray> raw;  ///< Sent in place of the whole packet, header included.

    static auto members(auto& self)
    {
        return std::tie(self.code, self.message, self.value, self.rows1, self.rows2, self.rows3, self.kind, self.body,
                        self.raw);
    }
};

/// A mishap on the way. The byte counts are those of the whole dispatch reply, or of an HTTP response's body.
struct Fault {
    std::optional<qint64> trickle;    ///< Sends so many bytes at a time.
    std::optional<qint64> pause;      ///< Milliseconds between those pieces, 1 by default.
    std::optional<qint64> cutAfter;   ///< Closes the connection after so many bytes.
    std::optional<qint64> stallAfter; ///< Falls silent after so many bytes and leaves the connection open.
    bool requestLost = false;         ///< No handler applies the request and nothing is sent; cuts unless it stalls.
    std::optional<qint64> delay;      ///< Milliseconds of silence before the answer, which the request has had applied.
    std::optional<QByteArray> stray;  ///< Sent after the whole answer, as if it belonged to no request.
    /// Sent as soon as the request has come, before any delay and the answer, as a reply sent twice would be.
    std::optional<QByteArray> ahead;

    static auto members(auto& self)
    {
        return std::tie(self.trickle, self.pause, self.cutAfter, self.stallAfter, self.requestLost, self.delay,
                        self.stray, self.ahead);
    }
};

} // namespace standin
