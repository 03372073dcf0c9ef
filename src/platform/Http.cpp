#include "platform/Http.h"

#include "platform/Cp949.h"
#include "platform/HttpTransfer.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUuid>

#include <algorithm>

namespace platform {
namespace {

QByteArray formEscape(const QString& text)
{
    return text.toUtf8().toPercentEncoding(" *", "~").replace(' ', '+');
}

QByteArray quotedPrintable(const QByteArray& content)
{
    constexpr qsizetype FullLine = 73;
    QByteArrayList lines{{}};
    for (const char byte : content) {
        if (lines.last().size() >= FullLine)
            lines.emplaceBack();
        const bool isLiteral = byte > ' ' && byte <= '~' && byte != '=';
        lines.last() += isLiteral ? QByteArray(1, byte) : '=' + QByteArray(1, byte).toHex().toUpper();
    }
    return lines.join("=\r\n");
}

QByteArray quotedParameter(const QString& value)
{
    return '"' + value.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

QByteArray encodePart(const FormPart& part)
{
    QByteArray head = "Content-Disposition: form-data; name=" + quotedParameter(part.name);
    if (!part.fileName.isEmpty())
        head += "; filename=" + quotedParameter(part.fileName);
    if (!part.contentType.isEmpty())
        head += "\r\nContent-Type: " + part.contentType;
    if (part.encoding == FormPart::Encoding::QuotedPrintable)
        return head + "\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n" + quotedPrintable(part.content);
    return head + "\r\n\r\n" + part.content;
}

HttpHeaders withContentType(HttpHeaders headers, const QByteArray& contentType)
{
    if (std::ranges::none_of(headers, [](const auto& header) { return header.first.toLower() == "content-type"; }))
        headers.append({"Content-Type", contentType});
    return headers;
}

HttpResponse fetch(HttpRequest request)
{
    if (!request.timeouts.whole)
        request.timeouts.whole = request.timeouts.connect + request.timeouts.read;
    QBuffer body;
    body.open(QIODevice::WriteOnly);
    const QString contentType = transfer(request, body);
    return {.body = body.data(), .contentType = contentType};
}

} // namespace

QString HttpResponse::text() const
{
    static const QRegularExpression charsetParameter(R"(charset\s*=\s*"?([\w-]+))");
    static const QStringList koreanCharsets{"euc-kr", "cp949", "ks_c_5601-1987"};

    const QString charset = charsetParameter.match(contentType.toLower()).captured(1);
    if (koreanCharsets.contains(charset))
        return fromCp949(body);
    QStringDecoder decoder(charset.isEmpty() ? "utf-8" : qPrintable(charset));
    return decoder.isValid() ? decoder(body) : QString::fromUtf8(body);
}

QByteArray formEncode(const FormFields& fields)
{
    QByteArrayList entries;
    for (const auto& [name, value] : fields)
        entries.append(formEscape(name) + '=' + formEscape(value));
    return entries.join('&');
}

HttpResponse httpGet(qint64 longestBody, const QString& url, HttpTimeouts timeouts, const HttpHeaders& headers)
{
    return fetch({.url = QUrl(url), .timeouts = timeouts, .headers = headers, .bodyLimit = longestBody});
}

void httpHead(const QString& url, HttpTimeouts timeouts, const HttpHeaders& headers)
{
    fetch({.url = QUrl(url), .timeouts = timeouts, .headers = headers, .headersOnly = true});
}

HttpResponse httpPostForm(qint64 longestBody, const QString& url, const FormFields& fields, HttpTimeouts timeouts,
                          const HttpHeaders& headers)
{
    return fetch({.url = QUrl(url),
                  .timeouts = timeouts,
                  .headers = withContentType(headers, "application/x-www-form-urlencoded"),
                  .postBody = formEncode(fields),
                  .bodyLimit = longestBody});
}

HttpResponse httpPostMultipart(qint64 longestBody, const QString& url, const QList<FormPart>& parts,
                               HttpTimeouts timeouts, const HttpHeaders& headers)
{
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray body;
    for (const FormPart& part : parts)
        body += "--" + boundary + "\r\n" + encodePart(part) + "\r\n";
    body += "--" + boundary + "--\r\n";

    return fetch({.url = QUrl(url),
                  .timeouts = timeouts,
                  .headers = withContentType(headers, "multipart/form-data; boundary=" + boundary),
                  .postBody = body,
                  .bodyLimit = longestBody});
}

void httpDownload(const QString& url, QIODevice& target, HttpTimeouts timeouts, const DownloadProgress& progress,
                  const ReplyCheck& check)
{
    transfer({.url = QUrl(url),
              .timeouts = timeouts,
              .headers = {{"Cache-Control", "no-cache"}},
              .progress = progress,
              .check = check,
              .needsKnownLength = true,
              .onlyOk = true},
             target);
}

} // namespace platform
