#pragma once

#include "core/request/Reply.h"
#include "core/request/Request.h"

namespace backoffice {

/// Sends a request; a missing reply is logged with the request's parameters.
Reply sendAndLog(const Request& request);

/// The same, and shows whether it was saved, with the server's message.
Reply sendAndTell(const Request& request);

/// Logs a missing reply or a refusal under the name, and nothing for a success.
void logFailure(const QString& name, const Reply& reply);

/// "<code>:<message>".
QString refusalText(const Reply& reply);

/// What the operator is told of a write that was refused or not answered.
QString failureText(const Reply& reply);

/// One box after the other.
void showMessages(const QStringList& messages);

} // namespace backoffice
