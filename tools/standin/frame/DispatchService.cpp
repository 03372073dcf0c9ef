/*
 * Answers dispatch requests by id. answer() first checks the request against the layout of its id,
 * then prefers a script, and only then lets handle() look up the area's handler. Refusals become
 * ordinary replies, while unknown ids and misfits pile up until they are taken.
 */
#include "standin/frame/DispatchService.h"

#include "standin/frame/Area.h"
#include "standin/frame/DispatchWire.h"

#include <QDebug>

#include <utility>

namespace standin {
namespace {

/// Why the request does not fit the layout of its id; empty when it fits or when no handler takes the id.
QString misfitOf(const Request& request)
{
    const auto handler = allAreas().requests.find(request.id);
    return handler == allAreas().requests.end() ? QString() : handler->second.layout.misfit(request);
}

} // namespace

QStringList DispatchService::takeUnknownIds()
{
    // The exchange empties the list, so an id is reported again only if it comes again.
    return std::exchange(m_unknownIds, {});
}

QStringList DispatchService::takeMisfits()
{
    return std::exchange(m_misfits, {});
}

std::optional<Request> DispatchService::take(QByteArray& received) const
{
    return takeRequest(received);
}

Answer DispatchService::answer(const Request& request, const std::optional<QList<ScriptedReply>>& script)
{
    // Checked before the script, so a scripted request must fit its layout too.
    if (const QString misfit = misfitOf(request); !misfit.isEmpty()) {
        qWarning() << "Misshapen request" << request.id << misfit;
        m_misfits << request.id + ": " + misfit;
        return {.body = deviceOver(
                    encodeReply(request, {.code = "0", .message = "요청의 항목이 맞지 않습니다: " + request.id}))};
    }
    // With a script, handle() does not run: no handler acts on the agency and an unknown id is not
    // noted.
    return {.body = deviceOver(script ? encodeScript(request, *script) : encodeReply(request, handle(request)))};
}

Reply DispatchService::handle(const Request& request)
{
    try {
        const auto handler = allAreas().requests.find(request.id);
        if (handler != allAreas().requests.end())
            return handler->second.answer(m_agency, request);

        if (!m_unknownIds.contains(request.id)) {
            qWarning() << "Unknown request" << request.id;
            m_unknownIds << request.id;
        }
        // Thrown to the catch below, so that it takes the same way as a handler's refusal.
        throw Refusal{"알 수 없는 요청입니다: " + request.id};
    } catch (const Refusal& refusal) {
        return {.code = refusal.code, .message = refusal.message};
    }
}

} // namespace standin
