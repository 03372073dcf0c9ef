#include "backoffice/common/Failures.h"

#include "core/MessageBox.h"
#include "core/request/RequestLog.h"
#include "core/text/Language.h"
#include "core/uTcpClient.h"

namespace backoffice {

Reply sendAndLog(const Request& request)
{
    Reply reply = SendRequest(request);
    if (!reply.received)
        logNoReply(describeRequest(request));
    return reply;
}

Reply sendAndTell(const Request& request)
{
    Reply reply = sendAndLog(request);
    ShowMsgBox(reply.ok() ? LAN_SAVED + "\r\n" + reply.message : failureText(reply));
    return reply;
}

void logFailure(const QString& name, const Reply& reply)
{
    if (!reply.received)
        logNoReply(name);
    else if (!reply.ok())
        logRefusal(name, reply);
}

QString refusalText(const Reply& reply)
{
    return reply.code + ":" + reply.message;
}

QString failureText(const Reply& reply)
{
    return reply.received ? LAN_FAILED + "\r\n" + refusalText(reply) : LAN_NET_FAIL;
}

void showMessages(const QStringList& messages)
{
    for (const QString& message : messages)
        ShowMsgBox(message);
}

} // namespace backoffice
