#pragma once

// Requests that change something, and what the operator is told of their outcome.

#include "core/request/Reply.h"
#include "core/request/Request.h"

/// The outcome of SendAndCheck.
struct CheckResult {
    enum class Kind {
        Accepted,
        Refused,
        NoReply,
        NotConfirmed, // a dispatch that needed confirming was declined or failed; the operator already knows
        SendFailed,   // sending raised an error, so nothing is known of the server's answer
    };

    Kind kind = Kind::NoReply;
    QString code;
    QString message;

    bool ok() const { return kind == Kind::Accepted; }

    /// As windows show and log it: "1│", "<code>│<message>", or "999│<LAN_NET_FAIL>│".
    QString text() const;
};

enum class OnRefusal { Log, Show };

/// Sends a request. Shows the success text and the server's message when it is accepted, and logs a failure.
/// A dispatch that the server wants confirmed is asked about and, on "예", sent again.
CheckResult SendAndCheck(const Request& request, const QString& successText = {}, OnRefusal onRefusal = OnRefusal::Log);

/// Tells the operator of a request that was not accepted: LAN_NET_FAIL when no reply came, for then the server may
/// well have done it, else the refusal text.
void tellFailure(const CheckResult& result, const QString& refusalText);

/// Sends a dispatch again as confirmed and shows the outcome. The prefix is its parameters without the last, the flag.
Reply ResendDispatch(const Params& prefix, const QString& status = {});

/// Sends a request; when no reply comes, logs that and shows LAN_NET_FAIL.
Reply sendOrTell(const Request& request);

/// As sendOrTell; a refusal is logged too, and the server's message is shown after the failure text.
Reply sendOrExplain(const Request& request, const QString& failureText);
