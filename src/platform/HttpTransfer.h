#pragma once

#include "platform/Http.h"

#include <QUrl>

#include <optional>

namespace platform {

/// What the functions of Http.h hand to the transport.
struct HttpRequest {
    QUrl url;
    HttpTimeouts timeouts;
    HttpHeaders headers;
    std::optional<QByteArray> postBody; ///< A GET has none.
    DownloadProgress progress;
    ReplyCheck check;                ///< Sees a good reply's content type before its body is written.
    std::optional<qint64> bodyLimit; ///< The longest body that is read.
    bool needsKnownLength = false;   ///< Whether a body that ends only with its connection fails.
    bool onlyOk = false;             ///< Whether a good reply is a 200 alone, as for a whole file.
    bool headersOnly = false;        ///< A HEAD request.
};

/// Turns the request into the one that a redirect with that status asks for. Throws IoError when it would leave https.
void followRedirect(HttpRequest& request, const QUrl& location, long status);

/// Sends the request, follows its redirects, writes the final body to the target and returns its content type.
QString transfer(HttpRequest request, QIODevice& target);

} // namespace platform
