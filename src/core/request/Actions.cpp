/*
 * Sends requests and turns their replies into a CheckResult, log lines and message boxes.
 * SendAndCheck tests the outcome in a fixed order: no reply, accepted, a dispatch that wants
 * confirming, refused. The confirming path runs through confirmDispatch to ResendDispatch, which
 * sends with sendOrTell and shows its own outcome. A missing first reply is only logged by
 * SendAndCheck, and its caller can hand the result to tellFailure.
 */
#include "core/request/Actions.h"

#include "core/Codes.h"
#include "core/Log.h"
#include "core/MessageBox.h"
#include "core/request/RequestLog.h"
#include "core/text/Language.h"
#include "core/uTcpClient.h"

namespace {

using Kind = CheckResult::Kind;

const QString DispatchRequestId = "CS01_18_V03";
const QString SameDayDispatchRequestId = "CS01_46_V01";
const QString ConfirmationWanted = "5";
const QString ConfirmedFlag = "2";

CheckResult resultOf(const Reply& reply, Kind kind)
{
    // Without a reply there is no server code or message to pass on, so fixed ones are filled in.
    if (!reply.received)
        return {.kind = kind, .code = "999", .message = LAN_NET_FAIL + GS_SEP};
    return {.kind = kind, .code = reply.code, .message = reply.message};
}

CheckResult confirmDispatch(const Request& request, const Reply& question)
{
    if (!askYesNo(question.message))
        return resultOf(question, Kind::NotConfirmed);
    // The last parameter is the flag of the first attempt. It is dropped because ResendDispatch
    // appends "2" itself, and the request would otherwise carry two flags.
    const Reply reply = ResendDispatch(request.params.withoutLast());
    return resultOf(reply, reply.ok() ? Kind::Accepted : Kind::NotConfirmed);
}

} // namespace

QString CheckResult::text() const
{
    return code + GS_SEP + (ok() ? QString() : message);
}

CheckResult SendAndCheck(const Request& request, const QString& successText, OnRefusal onRefusal)
{
    const Reply reply = SendRequest(request);
    if (!reply.received) {
        logNoReply(request.id);
        return resultOf(reply, Kind::NoReply);
    }
    if (reply.ok()) {
        if (!successText.isEmpty())
            ShowMsgBox(successText);
        if (!reply.message.trimmed().isEmpty())
            ShowMsgBox(reply.message);
        return resultOf(reply, Kind::Accepted);
    }
    // Must come before the refusal steps: code "5" is not ok() either, and would be logged as a
    // refusal without the operator being asked.
    if (request.id == DispatchRequestId && reply.code == ConfirmationWanted)
        return confirmDispatch(request, reply);

    if (onRefusal == OnRefusal::Show)
        ShowMsgBox(reply.code + "\n" + reply.message);
    WriteLog(describeRequest(request) + ":" + reply.message);
    return resultOf(reply, Kind::Refused);
}

void tellFailure(const CheckResult& result, const QString& refusalText)
{
    ShowMsgBox(result.kind == Kind::NoReply ? LAN_NET_FAIL : refusalText);
}

Reply ResendDispatch(const Params& prefix, const QString& status)
{
    Reply reply = sendOrTell({.id = status == OrderType::SameDay ? SameDayDispatchRequestId : DispatchRequestId,
                              .params = Params(prefix).add(ConfirmedFlag)});
    if (reply.received)
        ShowMsgBox((reply.ok() ? LAN_DISPATCHED + "\r\n" : LAN_FAILED + "\n") + reply.message);
    return reply;
}

Reply sendOrTell(const Request& request)
{
    Reply reply = SendRequest(request);
    if (!reply.received) {
        logNoReply(request.id);
        ShowMsgBox(LAN_NET_FAIL);
    }
    return reply;
}

Reply sendOrExplain(const Request& request, const QString& failureText)
{
    Reply reply = sendOrTell(request);
    // sendOrTell has already reported a missing reply, so only a refusal that did arrive is
    // explained here.
    if (reply.received && !reply.ok()) {
        logRefusal(request.id, reply);
        ShowMsgBox(failureText + reply.message);
    }
    return reply;
}
