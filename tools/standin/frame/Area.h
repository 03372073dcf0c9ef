#pragma once

#include "standin/frame/Messages.h"
#include "standin/frame/Reply.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>
#include <map>

namespace standin {

class Agency;

using RequestHandler = std::function<Reply(Agency&, const Request&)>;
using RouteHandler = std::function<HttpResponse(Agency&, const HttpRequest&)>;
using CommandHandler = std::function<QJsonValue(Agency&, const QJsonObject& arguments)>;

/// What one file of areas/ adds to the stand-in.
struct Area {
    std::map<QString, RequestHandler> requests; ///< By request id.
    std::map<QString, RouteHandler> routes;     ///< By HTTP path; "/folder/*" takes everything below the folder.
    std::map<QString, CommandHandler> commands; ///< By the name that a test gives to StandIn::command().
    QList<std::function<void(Agency&)>> ticks;  ///< Run once a second in the demo.
};

/// Each area's file ends with one constant of this type, so that no list of the areas is needed.
struct AreaRegistration {
    explicit AreaRegistration(Area area);
};

/// All registered areas as one.
const Area& allAreas();

/// Runs the ticks of all areas once.
void passSecond(Agency& agency);

} // namespace standin
