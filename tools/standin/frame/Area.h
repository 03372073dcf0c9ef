#pragma once

#include "standin/frame/Messages.h"
#include "standin/frame/Reply.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <concepts>
#include <functional>
#include <map>
#include <utility>

namespace standin {

class Agency;

using RequestHandler = std::function<Reply(Agency&, const Request&)>;

/// The fields that a request's VAL must hold, as the request's table names them. A request that holds others is
/// refused before its handler sees it, so that a client which drops or adds a field cannot pass unseen.
struct Layout {
    QList<qsizetype> counts; ///< The numbers of fields allowed; some requests have a longer variant.
    qsizetype columns = 0;   ///< Non-zero for a batch write: VAL is ITEM_CNT records of so many fields.

    /// Why the request does not fit the layout; empty when it fits.
    QString misfit(const Request& request) const;
};

/// A request of so many fields, or of any of the counts given.
template <std::integral... Counts>
Layout fields(Counts... counts)
{
    return {.counts = {qsizetype(counts)...}};
}

/// A batch write whose every record has so many fields.
Layout records(qsizetype columns);

/// A request id's handler, with the layout of its VAL, which every handler declares.
struct Handler {
    template <typename Answer>
    requires std::invocable<Answer, Agency&, const Request&> Handler(Layout layout, Answer answer)
        : layout(std::move(layout))
        , answer(std::move(answer))
    {
    }

    Layout layout;
    RequestHandler answer;
};

using RouteHandler = std::function<HttpResponse(Agency&, const HttpRequest&)>;
using CommandHandler = std::function<QJsonValue(Agency&, const QJsonObject& arguments)>;
/// Marks the texts of one kind as the agency's TextMarks say.
using MarkHandler = std::function<void(Agency&)>;

/// What one file of areas/ adds to the stand-in.
struct Area {
    std::map<QString, Handler> requests;        ///< By request id.
    std::map<QString, RouteHandler> routes;     ///< By HTTP path; "/folder/*" takes everything below the folder.
    std::map<QString, CommandHandler> commands; ///< By the name that a test gives to StandIn::command().
    std::map<QString, MarkHandler> marks;       ///< By the kind of free text that the area keeps and can mark.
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
