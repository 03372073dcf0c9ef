#pragma once

#include "standin/frame/Messages.h"
#include "standin/frame/Service.h"

namespace standin {

/// The HTTP side: passes each request to the area that routes its path, or serves the file of that path in pages/.
class WebService : public Service<HttpRequest, HttpResponse> {
public:
    using Service::Service;

private:
    std::optional<HttpRequest> take(QByteArray& received) const override;
    /// A HEAD request's are filed under "HEAD " and its path, so that they leave those of the GET alone.
    QString keyOf(const HttpRequest& request) const override
    {
        return request.method == "HEAD" ? "HEAD " + request.path : request.path;
    }
    Answer answer(const HttpRequest& request, const std::optional<HttpResponse>& script) override;
    HttpResponse handle(const HttpRequest& request);
};

} // namespace standin
