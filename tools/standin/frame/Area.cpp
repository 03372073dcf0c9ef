#include "standin/frame/Area.h"

namespace standin {
namespace {

Area& registry()
{
    static Area all;
    return all;
}

template <typename Handler>
void merge(std::map<QString, Handler>& all, std::map<QString, Handler>& added)
{
    all.merge(added);
    if (!added.empty())
        qFatal("Two areas handle %s", qPrintable(added.begin()->first));
}

} // namespace

QString Layout::misfit(const Request& request) const
{
    const qsizetype count = request.params.size();
    if (columns == 0) {
        if (counts.contains(count))
            return {};
        QStringList allowed;
        for (const qsizetype allowedCount : counts)
            allowed << QString::number(allowedCount);
        return QString("%1 fields where the layout has %2").arg(count).arg(allowed.join(" or "));
    }
    const QString items = request.json["ITEM_CNT"].toString();
    const QString width = request.json["COL_CNT"].toString();
    if (width != QString::number(columns))
        return QString("COL_CNT \"%1\" where the layout has %2").arg(width).arg(columns);
    if (items.isEmpty() || QString::number(items.toLongLong()) != items || items.toLongLong() * columns != count)
        return QString("%1 fields for ITEM_CNT \"%2\" of %3").arg(count).arg(items).arg(columns);
    return {};
}

Layout records(qsizetype columns)
{
    return {.columns = columns};
}

AreaRegistration::AreaRegistration(Area area)
{
    merge(registry().requests, area.requests);
    merge(registry().routes, area.routes);
    merge(registry().commands, area.commands);
    merge(registry().marks, area.marks);
    registry().ticks += area.ticks;
}

const Area& allAreas()
{
    return registry();
}

void passSecond(Agency& agency)
{
    for (const auto& tick : registry().ticks)
        tick(agency);
}

} // namespace standin
