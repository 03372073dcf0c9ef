#include "standin/frame/WebService.h"

#include "standin/frame/Area.h"
#include "standin/frame/HttpWire.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace standin {
namespace {

const RouteHandler* findRoute(const QString& path)
{
    const auto& routes = allAreas().routes;
    if (const auto exact = routes.find(path); exact != routes.end())
        return &exact->second;
    for (const auto& [pattern, handler] : routes) {
        if (pattern.endsWith('*') && path.startsWith(pattern.chopped(1)))
            return &handler;
    }
    return nullptr;
}

HttpResponse staticPage(const QString& path)
{
    static const QHash<QString, QByteArray> types{{"css", "text/css; charset=utf-8"},
                                                  {"js", "text/javascript; charset=utf-8"},
                                                  {"png", "image/png"},
                                                  {"svg", "image/svg+xml"},
                                                  {"xml", "text/xml; charset=utf-8"}};
    HttpResponse response{.file = ":/pages" + path + (path.endsWith('/') ? "index.html" : "")};
    response.contentType = types.value(QFileInfo(response.file).suffix(), response.contentType);
    return response;
}

/// Nothing when the response names a file that cannot be read.
std::unique_ptr<QIODevice> openBody(const HttpResponse& response)
{
    if (response.file.isEmpty())
        return deviceOver(response.body);
    auto file = std::make_unique<QFile>(response.file);
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    return file;
}

} // namespace

std::optional<HttpRequest> WebService::take(QByteArray& received) const
{
    return takeHttpRequest(received);
}

Answer WebService::answer(const HttpRequest& request, const std::optional<HttpResponse>& script)
{
    const HttpResponse response = script ? *script : handle(request);
    std::unique_ptr<QIODevice> body = openBody(response);
    if (!body)
        return answer(request, HttpResponse{.status = 404});
    return {.head = encodeHead(response, body->size()),
            .body = request.method == "HEAD" ? deviceOver({}) : std::move(body),
            .then = Answer::Then::Close};
}

HttpResponse WebService::handle(const HttpRequest& request)
{
    try {
        const RouteHandler* route = findRoute(request.path);
        return route ? (*route)(m_agency, request) : staticPage(request.path);
    } catch (const Refusal& refusal) {
        return {.status = 400, .body = refusal.message.toUtf8()};
    }
}

} // namespace standin
