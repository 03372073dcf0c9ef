#pragma once

#include "core/request/Request.h"

// The requests by which a user registers the phone that receives codes, and then a PC, with a texted code.

namespace shell {

/// Texts a code to the phone that is being registered.
Request phoneCodeRequest(const QString& phoneDigits);
/// Texts a code to the user's registered phone, for registering this PC.
Request pcCodeRequest();

/// Of the first row of a code request's reply.
enum class CodeField { Ticket };

/// What the user answers with: the ticket of the code request and the code as typed.
struct TypedCode {
    QString ticket;
    QString digits;
};

Request phoneRegistrationRequest(const TypedCode& code, const QString& phoneDigits);
Request pcRegistrationRequest(const TypedCode& code, const QString& pcName);

} // namespace shell
