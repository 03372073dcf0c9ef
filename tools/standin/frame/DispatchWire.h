#pragma once

#include "standin/frame/Messages.h"
#include "standin/frame/Reply.h"
#include "standin/frame/Script.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace standin {

/// Takes the first request off the received bytes once it is complete. Unreadable JSON gives a request without id.
std::optional<Request> takeRequest(QByteArray& received);

/// The reply as packets of at most PAGECOUNT rows, the three tables one after the other.
QByteArray encodeReply(const Request& request, const Reply& reply);

QByteArray encodeScript(const Request& request, const QList<ScriptedReply>& packets);

} // namespace standin
