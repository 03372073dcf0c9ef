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

AreaRegistration::AreaRegistration(Area area)
{
    merge(registry().requests, area.requests);
    merge(registry().routes, area.routes);
    merge(registry().commands, area.commands);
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
