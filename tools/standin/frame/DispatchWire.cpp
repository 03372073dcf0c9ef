/*
 * Translates between the bytes of the dispatch protocol and the request and reply types.
 * takeRequest() cuts one length-prefixed frame off the buffer and parses its JSON. encodeReply()
 * splits a handler's reply into pages, and encodeScript() makes one packet for each scripted
 * reply; both build the JSON by hand through encodeBody() and frame it with encodePacket(), unless
 * a script supplies its own bytes.
 */
#include "standin/frame/DispatchWire.h"

#include <QJsonDocument>
#include <QtEndian>

#include <algorithm>

namespace standin {
namespace {

constexpr qsizetype LengthSize = sizeof(quint32);
constexpr int DefaultPageSize = 100;

enum class RowForm { Keyed, Text };

RowForm rowForm(const Request& request)
{
    return request.callType == "ADM1" || request.callType == "SLG1" ? RowForm::Keyed : RowForm::Text;
}

QString controlEscape(char16_t character)
{
    return QString::asprintf("\\u%04x", character);
}

/// The client writes line feeds and other control characters into its strings as they are, which JSON forbids.
QJsonObject parseLeniently(const QByteArray& text)
{
    QString strict;
    for (const QChar character : QString::fromUtf8(text))
        strict += character < u' ' ? controlEscape(character.unicode()) : QString(character);
    // Text that still does not parse gives an empty object, hence a request with an empty id.
    return QJsonDocument::fromJson(strict.toUtf8()).object();
}

QStringList splitParams(QString val)
{
    // A separator ends each parameter, so the split leaves one empty string too many: "a│b│" gives
    // "a", "b" and "". Only that last one goes, so "a││" keeps its empty second parameter, and an
    // empty text gives no parameters.
    QStringList params = val.replace("&quot;", "\"").replace("&#92;", "\\").split(Separator);
    if (params.last().isEmpty())
        params.removeLast();
    return params;
}

void appendEscaped(QString& json, const QString& text)
{
    // Quotes and backslashes become the entities that splitParams() undoes, not JSON escapes.
    // Names and separators do not pass through here.
    for (const QChar character : text) {
        if (character == u'"')
            json += "&quot;";
        else if (character == u'\\')
            json += "&#92;";
        else if (character < u' ')
            json += controlEscape(character.unicode());
        else
            json += character;
    }
}

void appendMember(QString& json, const QString& name, const QString& text)
{
    json += '"' + name + "\":\"";
    appendEscaped(json, text);
    json += "\",";
}

/// Ends an object or an array whose every element is followed by a comma.
void close(QString& json, QChar bracket)
{
    // An empty array has no comma to cut and must keep its opening bracket.
    if (json.endsWith(','))
        json.chop(1);
    json += bracket;
}

void appendKeyedRow(QString& json, const Row& row)
{
    json += '{';
    for (qsizetype index = 0; index < row.size(); ++index)
        appendMember(json, "C_" + QString::number(index), row[index].text);
    close(json, '}');
}

void appendTextRow(QString& json, const Row& row)
{
    // The whole row is a single JSON string with a separator after the last field too, such as
    // "a│b│".
    json += '"';
    for (const Field& field : row) {
        appendEscaped(json, field.text);
        json += Separator;
    }
    json += '"';
}

void appendTable(QString& json, const QString& name, const Rows& rows, RowForm form)
{
    json += '"' + name + "\":[";
    for (const Row& row : rows) {
        form == RowForm::Keyed ? appendKeyedRow(json, row) : appendTextRow(json, row);
        json += ',';
    }
    close(json, ']');
    json += ',';
}

QByteArray encodeBody(const Reply& reply, RowForm form)
{
    QString json = "{";
    appendMember(json, "OUT_CODE", reply.code);
    appendMember(json, "OUT_MSG", reply.message);
    appendMember(json, "OUT_VAL", reply.value.text);
    appendTable(json, "OUT_ROW1", reply.rows1, form);
    appendTable(json, "OUT_ROW2", reply.rows2, form);
    appendTable(json, "OUT_ROW3", reply.rows3, form);
    close(json, '}');
    return json.toUtf8();
}

QByteArray encodePacket(PacketKind kind, qsizetype index, const QByteArray& body)
{
    // Serials start at 0001 and wrap: index 9998 gives 9999, index 9999 gives 0000.
    const QByteArray serial = QByteArray::number((index + 1) % 10000).rightJustified(4, '0');
    const QByteArray rest = static_cast<char>(kind) + serial + body;
    QByteArray length(LengthSize, '\0');
    // The length counts the kind, the serial and the body but not itself: a body of 10 bytes gives
    // 15.
    qToLittleEndian<quint32>(rest.size(), length.data());
    return length + rest;
}

PacketKind kindOf(qsizetype index, qsizetype count)
{
    return index == count - 1 ? PacketKind::Last : PacketKind::More;
}

Reply page(Reply reply, qsizetype firstRow, qsizetype size)
{
    // The tables count as one run of rows, and firstRow is made relative to the next table after
    // each. With tables of 3, 4 and 4 rows, firstRow 5 and size 5, the first gives nothing, the
    // second its rows 2 and 3 (firstRow is 2), and the third its rows 0 to 2 (firstRow is -2). The
    // clamps turn positions outside a table into empty or shortened slices.
    for (Rows* table : {&reply.rows1, &reply.rows2, &reply.rows3}) {
        const qsizetype count = table->size();
        const qsizetype begin = std::clamp<qsizetype>(firstRow, 0, count);
        const qsizetype end = std::clamp<qsizetype>(firstRow + size, 0, count);
        *table = table->sliced(begin, end - begin);
        firstRow -= count;
    }
    return reply;
}

Rows toRows(const QList<QStringList>& texts)
{
    Rows rows;
    for (const QStringList& fields : texts)
        rows << Row(fields.begin(), fields.end());
    return rows;
}

Reply toReply(const ScriptedReply& script)
{
    return {script.code,          script.message,       script.value,
            toRows(script.rows1), toRows(script.rows2), toRows(script.rows3)};
}

} // namespace

std::optional<Request> takeRequest(QByteArray& received)
{
    if (received.size() < LengthSize)
        return std::nullopt;
    const qsizetype end = LengthSize + qFromLittleEndian<quint32>(received.constData());
    if (received.size() < end)
        return std::nullopt;

    const QByteArray frame = received.first(end);
    // Removed before parsing, so an unreadable request cannot block those behind it.
    received.remove(0, end);
    const QJsonObject json = parseLeniently(frame.sliced(LengthSize));
    const QString val = json["VAL"].toString();
    return Request{.id = json["REQNUM"].toString(),
                   .callType = json["CALLTYPE"].toString(),
                   .val = val,
                   .params = splitParams(val),
                   .json = json,
                   .frame = frame};
}

QByteArray encodeReply(const Request& request, const Reply& reply)
{
    // A missing page size, or one that is not a numeric string, reads as 0 and falls back to the
    // default.
    const int askedSize = request.json["PAGECOUNT"].toString().toInt();
    const qsizetype pageSize = askedSize > 0 ? askedSize : DefaultPageSize;
    const qsizetype rowCount = reply.rows1.size() + reply.rows2.size() + reply.rows3.size();
    // Rounds up, so 250 rows at 100 a page make 3 packets. A reply without rows still needs one
    // packet for its code and message.
    const qsizetype pageCount = std::max<qsizetype>(1, (rowCount + pageSize - 1) / pageSize);

    QByteArray bytes;
    for (qsizetype index = 0; index < pageCount; ++index) {
        const QByteArray body = encodeBody(page(reply, index * pageSize, pageSize), rowForm(request));
        bytes += encodePacket(kindOf(index, pageCount), index, body);
    }
    return bytes;
}

QByteArray encodeScript(const Request& request, const QList<ScriptedReply>& packets)
{
    QByteArray bytes;
    for (qsizetype index = 0; index < packets.size(); ++index) {
        const ScriptedReply& packet = packets[index];
        const QByteArray body = packet.body.value_or(encodeBody(toReply(packet), rowForm(request)));
        // The index counts raw packets as well, so a packet after a raw first one carries serial
        // 0002. An empty script gives no bytes at all.
        bytes += packet.raw.value_or(encodePacket(packet.kind.value_or(kindOf(index, packets.size())), index, body));
    }
    return bytes;
}

} // namespace standin
