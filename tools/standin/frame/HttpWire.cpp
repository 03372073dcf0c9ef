/*
 * Reads HTTP requests from a byte buffer and writes response heads. takeHttpRequest() waits until
 * the head and the announced body are there, removes them from the buffer, and then fills the
 * fields and uploads from the query first and the body second. encodeHead() produces only the
 * head; the caller passes the body's size and sends the body itself.
 */
#include "standin/frame/HttpWire.h"

#include <QRegularExpression>
#include <QUrl>

#include <utility>

namespace standin {
namespace {

constexpr QByteArrayView LineEnd = "\r\n";
constexpr QByteArrayView HeadEnd = "\r\n\r\n";

/// What stands before and after the first mark; without a mark, the whole text and nothing.
std::pair<QByteArray, QByteArray> splitAt(const QByteArray& text, QByteArrayView mark)
{
    const qsizetype position = text.indexOf(mark);
    if (position < 0)
        return {text, {}};
    return {text.first(position), text.sliced(position + mark.size())};
}

QMap<QByteArray, QByteArray> parseHeaders(const QByteArray& lines)
{
    QMap<QByteArray, QByteArray> headers;
    // Splitting at the line feed leaves a carriage return, which trimmed() removes. Only the first
    // colon divides, so "Host: localhost:80" keeps its port, and a repeated header keeps its last
    // value.
    for (const QByteArray& line : lines.split('\n')) {
        const auto [name, value] = splitAt(line, ":");
        headers[name.trimmed().toLower()] = value.trimmed();
    }
    return headers;
}

/// The value of `; name="value"` or `; name=value` in a header; null when it is not there.
QString attribute(const QByteArray& header, const QString& name)
{
    // The branch reset group (?|...) makes both the quoted and the bare value capture 1. The
    // leading semicolon keeps "name" from matching inside "filename".
    const QRegularExpression pattern(";\\s*" + name + R"re(=(?|"([^"]*)"|([^;]*)))re");
    return pattern.match(QString::fromUtf8(header)).captured(1);
}

void readForm(HttpRequest& request, QByteArray form)
{
    // Plus signs and separators are handled before percent-decoding, so an encoded %2B stays a
    // plus and %26 does not split a value.
    for (const QByteArray& entry : form.replace('+', ' ').split('&')) {
        const auto [name, value] = splitAt(entry, "=");
        if (!name.isEmpty())
            request.fields[QUrl::fromPercentEncoding(name)] = QUrl::fromPercentEncoding(value);
    }
}

QByteArray fromQuotedPrintable(const QByteArray& text)
{
    QByteArray decoded;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text[index] != '=') {
            decoded += text[index];
        } else if (text.mid(index + 1, 2) == "\r\n") {
            index += 2; // a soft line break
        } else {
            // Two hex digits give one byte: "=3D" becomes "=". Together with the loop's own step,
            // all three characters are passed.
            decoded += QByteArray::fromHex(text.mid(index + 1, 2));
            index += 2;
        }
    }
    return decoded;
}

void readPart(HttpRequest& request, const QByteArray& part)
{
    const auto [head, content] = splitAt(part, HeadEnd);
    const auto headers = parseHeaders(head);
    const QByteArray disposition = headers["content-disposition"];
    const QString name = attribute(disposition, "name");
    const QByteArray value =
        headers["content-transfer-encoding"].toLower() == "quoted-printable" ? fromQuotedPrintable(content) : content;
    const QString fileName = attribute(disposition, "filename");
    // A text part counts as a field even when it carries a file name too.
    if (fileName.isNull() || headers["content-type"].startsWith("text/plain"))
        request.fields[name] = QString::fromUtf8(value);
    if (!fileName.isNull())
        request.uploads[name] = {fileName, headers["content-type"], value};
}

void readBody(HttpRequest& request)
{
    const QByteArray type = request.headers.value("content-type");
    if (type.startsWith("application/x-www-form-urlencoded")) {
        readForm(request, request.body);
    } else if (type.startsWith("multipart/form-data")) {
        const QByteArray boundary = "--" + attribute(type, "boundary").toUtf8();
        // Whatever precedes the first boundary is dropped; a body without the boundary leaves
        // nothing to loop over.
        QByteArray remainder = splitAt(request.body, boundary).second;
        // A line end after a boundary announces another part. The closing boundary is followed by
        // "--" instead, which ends the loop.
        while (remainder.startsWith(LineEnd)) {
            // The line end before a boundary belongs to the boundary, so it must not end up in the
            // part's content.
            const auto [part, next] = splitAt(remainder.sliced(LineEnd.size()), "\r\n" + boundary);
            readPart(request, part);
            remainder = next;
        }
    }
}

} // namespace

std::optional<HttpRequest> takeHttpRequest(QByteArray& received)
{
    const qsizetype headSize = received.indexOf(HeadEnd);
    if (headSize < 0)
        return std::nullopt;
    const auto [requestLine, headerLines] = splitAt(received.first(headSize), LineEnd);
    const auto headers = parseHeaders(headerLines);
    const qsizetype bodyStart = headSize + HeadEnd.size();
    // A missing or unreadable length counts as 0, so such a request is complete with its head.
    const qsizetype bodySize = headers["content-length"].toUInt();
    if (received.size() < bodyStart + bodySize)
        return std::nullopt;

    const QList<QByteArray> words = requestLine.split(' ');
    // Split before decoding, so that an encoded question mark stays in the path.
    const auto [path, query] = splitAt(words.value(1), "?");
    HttpRequest request{.method = words.first(),
                        .path = QUrl::fromPercentEncoding(path),
                        .query = query,
                        .headers = headers,
                        .body = received.sliced(bodyStart, bodySize)};
    received.remove(0, bodyStart + bodySize);
    // The query goes first, so a body field of the same name replaces its value.
    readForm(request, query);
    readBody(request);
    return request;
}

QByteArray encodeHead(const HttpResponse& response, qint64 bodySize)
{
    QMap<QByteArray, QByteArray> headers{{"Content-Type", response.contentType},
                                         {"Content-Length", QByteArray::number(bodySize)},
                                         {"Connection", "close"}};
    // Replaces defaults of the same name. Names are compared with their case here, so
    // "content-type" would be sent beside "Content-Type".
    headers.insert(response.headers);
    headers.removeIf([](const auto& header) { return header.value().isEmpty(); }); // a way to leave one out
    int status = response.status;
    if (!response.redirect.isEmpty()) {
        headers["Location"] = response.redirect.toUtf8();
        // Only 200 changes; a redirect with status 301 keeps it.
        status = status == 200 ? 302 : status;
    }

    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + (status < 400 ? " OK" : " Error") + "\r\n";
    for (const auto& [name, value] : headers.asKeyValueRange())
        head += name + ": " + value + "\r\n";
    return head + "\r\n";
}

} // namespace standin
