#include "standin/frame/DispatchService.h"

#include "standin/frame/Area.h"
#include "standin/frame/DispatchWire.h"

#include <QDebug>

#include <utility>

namespace standin {

QStringList DispatchService::takeUnknownIds()
{
    return std::exchange(m_unknownIds, {});
}

std::optional<Request> DispatchService::take(QByteArray& received) const
{
    return takeRequest(received);
}

Answer DispatchService::answer(const Request& request, const std::optional<QList<ScriptedReply>>& script)
{
    return {.body = deviceOver(script ? encodeScript(request, *script) : encodeReply(request, handle(request)))};
}

Reply DispatchService::handle(const Request& request)
{
    try {
        const auto handler = allAreas().requests.find(request.id);
        if (handler != allAreas().requests.end())
            return handler->second(m_agency, request);

        if (!m_unknownIds.contains(request.id)) {
            qWarning() << "Unknown request" << request.id;
            m_unknownIds << request.id;
        }
        throw Refusal{"알 수 없는 요청입니다: " + request.id};
    } catch (const Refusal& refusal) {
        return {.code = refusal.code, .message = refusal.message};
    }
}

} // namespace standin
