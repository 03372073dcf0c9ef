#pragma once

#include "standin/frame/Messages.h"
#include "standin/frame/Reply.h"
#include "standin/frame/Service.h"

#include <QStringList>

namespace standin {

/// The dispatch server: passes each request to the area that handles its id.
class DispatchService : public Service<Request, QList<ScriptedReply>> {
public:
    using Service::Service;

    /// The ids that had neither a handler nor a script since the last call.
    QStringList takeUnknownIds();
    /// The requests refused since the last call because their fields did not fit the layout of their id.
    QStringList takeMisfits();

private:
    std::optional<Request> take(QByteArray& received) const override;
    QString keyOf(const Request& request) const override { return request.id; }
    Answer answer(const Request& request, const std::optional<QList<ScriptedReply>>& script) override;
    Reply handle(const Request& request);

    QStringList m_unknownIds;
    QStringList m_misfits;
};

} // namespace standin
