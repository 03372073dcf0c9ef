#include "standin/agency/Agency.h"
#include "standin/frame/Area.h"

// Finding the dispatch server and keeping the connection to it.

namespace standin {
namespace {

HttpResponse connectInfo(Agency& agency, const HttpRequest&)
{
    return {.body = "127.0.0.1," + QByteArray::number(agency.dispatchPort) + "\r\n"};
}

Reply keepAlive(Agency&, const Request&)
{
    return {};
}

const AreaRegistration registration({
    .requests = {{"999", {fields(1), keepAlive}}},
    .routes = {{"/connectInfo.jsp", connectInfo}, {"/connectInfo.asp", connectInfo}},
});

} // namespace
} // namespace standin
