#pragma once

#include "platform/IoError.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

class QIODevice;

// Every request blocks without handling events and throws IoError unless a whole reply with a good status arrives;
// for a bad status the error's text is the status line. Only http and https are spoken, certificates are verified,
// and redirects are followed, but never from https to http.
//
// Each request names the longest body that its kind of reply may have, counted as it comes out of any content
// decoding, so that a gzip answer which unpacks without end costs no more than a plain one. A body past it throws
// ReplyTooLong before the excess is kept; running out of memory throws IoError too.

namespace platform {

inline constexpr qint64 KiB = 1024;
inline constexpr qint64 MiB = 1024 * KiB;

using FormFields = QList<std::pair<QString, QString>>;
using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;
using DownloadProgress = std::function<void(qint64 received, std::optional<qint64> total)>;

/// The slowest that a transfer may go on: once it has stood for `during`, every stretch of that length, wherever it
/// begins, must bring `bytesPerSecond` times as many bytes of the body, or it fails. Bursts cannot hide a crawl so.
struct SpeedFloor {
    long bytesPerSecond;
    std::chrono::seconds during;
};

/// A download may take as long as its bytes keep coming, above its floor; every other request is given up, when it
/// names no whole bound of its own, once the connect and the read time-out together have passed, however slowly its
/// reply comes.
struct HttpTimeouts {
    std::chrono::milliseconds connect = std::chrono::seconds(10);
    std::chrono::milliseconds read = std::chrono::seconds(30); ///< The longest silence once connected.
    std::optional<std::chrono::milliseconds> whole;            ///< The longest whole exchange, redirects included.
    /// The longest time from a standing connection to the whole reply, however fast the connection came.
    std::optional<std::chrono::milliseconds> afterConnect;
    std::optional<SpeedFloor> floor;
};

struct HttpResponse {
    QByteArray body;
    QString contentType;

    /// The body in the character set that the content type names, UTF-8 when it names none.
    QString text() const;
};

/// One part of a multipart form.
struct FormPart {
    enum class Encoding { None, QuotedPrintable };

    QString name;
    QString fileName;
    QByteArray contentType;
    QByteArray content;
    Encoding encoding = Encoding::None;
};

/// The fields as "application/x-www-form-urlencoded": UTF-8, a blank as "+", "%XX" for all but A-Z a-z 0-9 * - . _
QByteArray formEncode(const FormFields& fields);

HttpResponse httpGet(qint64 longestBody, const QString& url, HttpTimeouts timeouts = {},
                     const HttpHeaders& headers = {});

/// Asks for the headers alone; a good status is all it tells.
void httpHead(const QString& url, HttpTimeouts timeouts = {}, const HttpHeaders& headers = {});

/// A "Content-Type" among the headers replaces the usual one.
HttpResponse httpPostForm(qint64 longestBody, const QString& url, const FormFields& fields, HttpTimeouts timeouts = {},
                          const HttpHeaders& headers = {});

HttpResponse httpPostMultipart(qint64 longestBody, const QString& url, const QList<FormPart>& parts,
                               HttpTimeouts timeouts = {}, const HttpHeaders& headers = {});

/// What httpDownload throws when the target refuses a write; its text is the target's error.
struct TargetFailed : IoError {
    using IoError::IoError;
};

/// Looks at a reply's content type before its body is stored; throws IoError to refuse the reply.
using ReplyCheck = std::function<void(const QString& contentType)>;

/// Streams the body into the target. Only a 200 reply is taken: any other status fails, a partial or an empty one too.
/// `check` sees its content type first, and `progress` follows each block and may handle events. A body counts as
/// whole only when its length was known: a body that simply ends with its connection fails, since a cut one looks
/// the same.
void httpDownload(const QString& url, QIODevice& target, HttpTimeouts timeouts = {},
                  const DownloadProgress& progress = {}, const ReplyCheck& check = {});

} // namespace platform
