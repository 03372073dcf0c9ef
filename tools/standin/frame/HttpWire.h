#pragma once

#include "standin/frame/Messages.h"

#include <QByteArray>

#include <optional>

namespace standin {

/// Takes the first request off the received bytes once it is complete.
std::optional<HttpRequest> takeHttpRequest(QByteArray& received);

/// The status line and the headers, up to the empty line.
QByteArray encodeHead(const HttpResponse& response, qint64 bodySize);

} // namespace standin
