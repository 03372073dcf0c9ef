#include "standin/agency/Agency.h"
#include "standin/frame/Area.h"
#include "standin/frame/CallerIdService.h"

// The agency's phone lines: a call rings at the caller-ID server until the client polls it.

namespace standin {
namespace {

/// {"caller": number, "called": number, "line": "1"}; the called number defaults to the first store's phone.
void ring(Agency& agency, const QString& caller, QString called, const QString& line)
{
    if (called.isEmpty() && agency.stores.size() > 0)
        called = agency.stores[0].phone;
    const QString time = agency.now().toString("HH:mm:ss");
    agency.state<Switchboard>().ringing << QStringList{line.isEmpty() ? "1" : line, called, caller, time}.join(',');
}

QJsonValue ringPhone(Agency& agency, const QJsonObject& arguments)
{
    ring(agency, arguments["caller"].toString(), arguments["called"].toString(), arguments["line"].toString());
    return {};
}

/// {"reply": text}: the answer to every poll from now on; an empty text ends that.
QJsonValue answerPolls(Agency& agency, const QJsonObject& arguments)
{
    agency.state<Switchboard>().forcedReply = arguments["reply"].toString();
    return {};
}

QJsonValue callerIdPort(Agency& agency, const QJsonObject&)
{
    return agency.state<Switchboard>().port;
}

/// For the demo: /cid/ring?caller=01012345678 and optionally &called= and &line=.
HttpResponse ringByLink(Agency& agency, const HttpRequest& request)
{
    ring(agency, request.fields.value("caller"), request.fields.value("called"), request.fields.value("line"));
    return {.contentType = "text/plain; charset=utf-8", .body = "ringing\n"};
}

const AreaRegistration registration({
    .routes = {{"/cid/ring", ringByLink}},
    .commands = {{"ringPhone", ringPhone}, {"answerCallerIdPolls", answerPolls}, {"callerIdPort", callerIdPort}},
});

} // namespace
} // namespace standin
