#include "standin/agency/Agency.h"
#include "standin/agency/Dice.h"
#include "standin/agency/OrderInventor.h"
#include "standin/frame/Area.h"

#include <QHash>

// The life of the demo: orders arrive, riders take them and drive them to the customer.

namespace standin {
namespace {

// Brisker than real life, so that an onlooker sees an order through in a few minutes.
constexpr double MetresPerSecond = 30;
constexpr int SecondsToArrive = 10;
constexpr int SecondsToRequest = 30;
constexpr int SecondsToDispatch = 45;
constexpr int MostOrdersInHand = 2;

struct Traffic {
    Dice dice;
};

void drive(Agency& agency, Rider& rider, Order& order)
{
    const bool hasGoods = order.status == OrderStatus::Departed;
    const Position place = (hasGoods ? order.destination : order.start).position;
    // An operator may enter an address without coordinates.
    const Position goal = place == Position{} ? rider.position : place;
    rider.position = stepTowards(rider.position, goal, MetresPerSecond);
    rider.modified = agency.stamp();
    if (rider.position == goal)
        changeStatus(agency, order, hasGoods ? OrderStatus::Completed : OrderStatus::Departed, {rider.code, "W"});
}

/// Moves each rider towards the oldest order in hand, and returns how many each one held.
QHash<QString, int> moveRiders(Agency& agency)
{
    QHash<QString, int> ordersInHand;
    for (Order& order : agency.orders) {
        Rider* rider = order.isUnderway() ? agency.riders.find(order.rider) : nullptr;
        if (rider && ++ordersInHand[rider->code] == 1)
            drive(agency, *rider, order);
    }
    return ordersInHand;
}

void advanceOrders(Agency& agency)
{
    Dice& dice = agency.state<Traffic>().dice;
    auto& inventor = agency.state<OrderInventor>();
    QHash<QString, int> ordersInHand = moveRiders(agency);

    int missing = agency.size.liveOrders;
    for (Order& order : agency.orders) {
        missing -= order.isLive();
        if (order.kind == OrderKind::Takeout)
            continue;
        if (order.status == OrderStatus::Accepted && dice.oneIn(SecondsToRequest)) {
            changeStatus(agency, order, OrderStatus::Requested);
        } else if (order.status == OrderStatus::Requested && dice.oneIn(SecondsToDispatch)) {
            const Rider* rider = inventor.riderFor(order);
            if (rider && ordersInHand[rider->code]++ < MostOrdersInHand)
                dispatchOrder(agency, order, rider->code, {rider->code, "W"});
        }
    }
    for (; missing > 0; --missing) {
        if (dice.oneIn(SecondsToArrive))
            placeOrder(agency, inventor.draft());
    }
}

/// {"seconds": 60} lets the demo's life run for so long, without moving the clock.
QJsonValue simulate(Agency& agency, const QJsonObject& arguments)
{
    for (int second = 0; second < arguments["seconds"].toInt(); ++second)
        passSecond(agency);
    return {};
}

const AreaRegistration registration({.commands = {{"simulate", simulate}}, .ticks = {advanceOrders}});

} // namespace
} // namespace standin
