#pragma once

#include "core/request/Request.h"

#include <QByteArrayList>

struct Reply;

// What the logs say of requests. No line holds a password, a PIN, an SMS code or a resident number.

/// The request trace is on.
inline bool GB_REQ_LOG = false;

/// Whether the request's parameters must stay out of every log.
bool hasSecretParams(const QString& requestId);

/// The request's id and, unless they are secret, its parameters.
QString describeRequest(const Request& request);

void traceCall(const Request& request);
void traceExchange(const Request& request, const QByteArrayList& bodies);

/// Logs "<name> ERR[NO RESULT]".
void logNoReply(const QString& name);

/// Logs "<name> is Fail <code>:<message>".
void logRefusal(const QString& name, const Reply& reply);
