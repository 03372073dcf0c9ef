#include "core/request/Reply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <array>
#include <stdexcept>

namespace {

/// No row of the server comes near this; it bounds what a damaged key can make us allocate.
constexpr int MaxKeyedFields = 1000;

QString textOf(const QJsonValue& value)
{
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    return JsonUnescape(value.toString());
}

Row keyedRow(const QJsonObject& object)
{
    QStringList fields;
    for (auto member = object.constBegin(); member != object.constEnd(); ++member) {
        const QString key = member.key();
        const int position = key.startsWith(u"C_") ? toInt(QStringView(key).sliced(2), -1) : -1;
        if (position < 0 || position >= MaxKeyedFields)
            continue;
        if (position >= fields.size())
            fields.resize(position + 1);
        fields[position] = textOf(member.value());
    }
    return Row::fromMembers(fields);
}

Rows rowsOf(const QJsonValue& value, const std::function<void(qsizetype)>& hold, const Reply::RowSink& sink = {})
{
    const QJsonArray array = value.toArray();
    Rows rows;
    // Only the slots that rows are built in are ever touched, however many the array names.
    if (!sink)
        rows.reserve(array.size());
    for (const QJsonValue value : array) {
        Row row = value.isObject() ? keyedRow(value.toObject()) : Row::fromText(textOf(value));
        if (hold)
            hold(row.heldBytes());
        if (sink)
            sink(std::move(row));
        else
            rows.push_back(std::move(row));
    }
    return rows;
}

/// What a JSON value costs in memory, over its bytes, once parsed into a document and taken into a row: an empty
/// text row comes to some 84 bytes, each key, value and object of a keyed row to some 87.
constexpr qsizetype HeldPerValue = 80;

/// How the value count sees a byte outside strings.
enum class Kind : unsigned char { Word, Between, Open, Quote };

constexpr std::array<Kind, 256> kinds()
{
    std::array<Kind, 256> table{};
    for (const unsigned char c : {'}', ']', ',', ':', ' ', '\t', '\n', '\r'})
        table[c] = Kind::Between;
    table['{'] = table['['] = Kind::Open;
    table['"'] = Kind::Quote;
    return table;
}

constexpr std::array<Kind, 256> Kinds = kinds();

} // namespace

qsizetype Reply::heldEstimate(const QByteArray& body)
{
    // A string, an object, an array, and each run of other bytes (a number, true, false or null) is one value.
    qsizetype values = 0;
    bool inWord = false;
    const auto* at = reinterpret_cast<const unsigned char*>(body.constData());
    const auto* const end = at + body.size();
    while (at < end) {
        switch (Kinds[*at++]) {
        case Kind::Quote:
            // The string's text, its escapes stepped over whole.
            while (at < end && *at != '"')
                at += *at == '\\' && end - at > 1 ? 2 : 1;
            at += at < end;
            [[fallthrough]];
        case Kind::Open:
            ++values;
            inWord = false;
            break;
        case Kind::Between:
            inWord = false;
            break;
        case Kind::Word:
            values += !inWord;
            inWord = true;
            break;
        }
    }
    return body.size() + values * HeldPerValue;
}

Reply Reply::parse(QByteArray body, const std::function<void(const Reply&)>& beforeRows,
                   const std::function<void(qsizetype)>& hold, const RowSink& firstRows)
{
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // One damaged character in a memo must not cost the whole packet.
    if (error.error == QJsonParseError::IllegalUTF8String)
        document = QJsonDocument::fromJson(QString::fromUtf8(body).toUtf8(), &error);
    body = {};
    if (!document.isObject())
        throw std::runtime_error("The reply is no JSON object: " + error.errorString().toStdString());

    const QJsonObject object = document.object();
    Reply reply{
        .received = true,
        .code = textOf(object[u"OUT_CODE"]),
        .message = textOf(object[u"OUT_MSG"]),
        .value = textOf(object[u"OUT_VAL"]),
    };
    if (beforeRows)
        beforeRows(reply);
    reply.rows = rowsOf(object[u"OUT_ROW1"], hold, firstRows);
    reply.rows2 = rowsOf(object[u"OUT_ROW2"], hold);
    reply.rows3 = rowsOf(object[u"OUT_ROW3"], hold);
    return reply;
}

qsizetype Reply::rowBytes() const
{
    qsizetype bytes = 0;
    for (const Rows* list : {&rows, &rows2, &rows3}) {
        for (const Row& row : *list)
            bytes += row.heldBytes();
    }
    return bytes;
}

qsizetype Reply::heldBytes() const
{
    return qsizetype(sizeof(Reply)) + rowBytes()
           + (code.size() + message.size() + value.size()) * qsizetype(sizeof(QChar));
}
