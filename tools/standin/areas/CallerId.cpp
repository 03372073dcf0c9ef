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

/// {"down": true} drops the clients and refuses new ones; false lets them in again.
QJsonValue setCallerIdServerDown(Agency& agency, const QJsonObject& arguments)
{
    Listener* listener = agency.state<Switchboard>().listener;
    if (arguments["down"].toBool())
        listener->stop();
    else
        listener->resume();
    return {};
}

QJsonValue callerIdPort(Agency& agency, const QJsonObject&)
{
    return agency.state<Switchboard>().port;
}

/// A rider who calls: [code, name, branch, phone], and [code, dispatched, departed, completed] of the day.
Reply riderOnThePhone(Agency& agency, const Request& request)
{
    const Rider* rider = agency.riders.find(request.text(1));
    if (!rider)
        return {};
    const Branch* branch = agency.branches.find(rider->branch);
    int dispatched = 0;
    int departed = 0;
    int completed = 0;
    for (const Order& order : agency.orders) {
        if (order.rider != rider->code)
            continue;
        dispatched += order.status == OrderStatus::Dispatched;
        departed += order.status == OrderStatus::Departed;
        completed += order.status == OrderStatus::Completed;
    }
    return {.rows1 = {Row{rider->code, rider->name, branch ? branch->name : QString(), rider->phone}},
            .rows2 = {
                Row{rider->code, QString::number(dispatched), QString::number(departed), QString::number(completed)}}};
}

/// For the demo: /cid/ring?caller=01012345678 and optionally &called= and &line=.
HttpResponse ringByLink(Agency& agency, const HttpRequest& request)
{
    ring(agency, request.fields.value("caller"), request.fields.value("called"), request.fields.value("line"));
    return {.contentType = "text/plain; charset=utf-8", .body = "ringing\n"};
}

const AreaRegistration registration({
    .requests = {{"CS07_38_V01", {fields(5), riderOnThePhone}}},
    .routes = {{"/cid/ring", ringByLink}},
    .commands = {{"ringPhone", ringPhone},
                 {"answerCallerIdPolls", answerPolls},
                 {"callerIdPort", callerIdPort},
                 {"setCallerIdServerDown", setCallerIdServerDown}},
});

} // namespace
} // namespace standin
