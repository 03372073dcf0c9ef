#include "standin/agency/Agency.h"
#include "standin/agency/History.h"
#include "standin/frame/Area.h"

// The events of one order.

namespace standin {
namespace {

QString phoneOf(Agency& agency, const Actor& actor)
{
    if (const User* user = agency.users.find(actor.id))
        return user->phone;
    const Rider* rider = agency.riders.find(actor.id);
    return rider ? rider->phone : QString();
}

Reply history(Agency& agency, const Request& request)
{
    Rows rows;
    for (const auto& [time, status, actor, description] : orderOfAnyDay(agency, request.text(0)).history)
        rows << Row{time, status, actor.id, actor.kind, description, phoneOf(agency, actor), ""};
    return {.rows1 = rows};
}

const AreaRegistration
    registration({.requests = {{"CS01_16_V01", {fields(3), history}}, {"CS01_36_V01", {fields(2), history}}}});

} // namespace
} // namespace standin
