#pragma once

// The request client. Every call blocks until its reply or its time-out. A request is never sent twice: when an
// exchange fails the connection is rebuilt, and the caller is told that no reply came. So it is with a reply past its
// bounds (each request's ReplyBounds), with an answer in doubt, behind whose last packet more bytes wait,
// and with a request that cannot be built or read for want of memory.

#include "core/request/Connection.h"
#include "core/request/Reply.h"
#include "core/request/Request.h"
#include "core/text/Times.h"

#include "platform/Http.h"

#include <QObject>

#include <functional>

/// False while an exchange is in progress.
inline bool GB_SEND_FREE = true;

/// Board ticks since the last completed exchange.
inline int GI_IDLE_CNT = 0;

/// Tests divide every exchange's time-out by this, so that a reply which comes too late costs them seconds, not
/// half a minute.
inline int GI_TIMEOUT_DIVISOR = 1;

/// The time-outs of one of the client's HTTP calls, divided as every exchange's are.
platform::HttpTimeouts scaledTimeouts(platform::HttpTimeouts timeouts);

// Start and end of the last exchange.
inline LocalTime GD_REQ_START;
inline LocalTime GD_REQ_END;

/// Returns the first packet of the reply.
Reply SendRequest(const Request& request);

/// Returns every packet of the reply.
Replies SendRequestList(const Request& request);

using PacketTaker = std::function<void(const Reply&)>;

/// Hands each packet to `take` as it arrives and lets it go before the next is read, so that a long reply is never
/// held whole. False when no reply came, which may be after some packets were handed over. `beforeRows`, when given,
/// is shown each packet's code, message and value before its rows are built (see Reply::parse); rows past the
/// reply's bound of what is held (ReplyBounds::held) still end the reply after that. `firstRows`, when given, takes
/// each row of OUT_ROW1 as soon as it is built, between the packet's `beforeRows` and its `take`, so that not even
/// one packet's rows are held whole; such rows are not in the packet that `take` is handed.
bool SendRequestEach(const Request& request, const PacketTaker& take, const PacketTaker& beforeRows = {},
                     const Reply::RowSink& firstRows = {});

/// As SendRequest, on a connection of its own; for the login.
Reply SendOnce(const Request& request);

void SendKeepAlive();

/// What the request client tells the shell.
class RequestEvents : public QObject {
    Q_OBJECT

signals:
    /// The server has ended the session and its message has been shown: the program must close.
    void sessionEnded();
};

RequestEvents& requestEvents();
