/*
 * Moves orders through their statuses and keeps three things derived from them in the agency's
 * state: a counter per store, the counts per rider and an index by last change. A change of status
 * or rider runs inside a Recount, passes through enterStatus() and ends in recordChange(), which
 * dates the order and its rider. Completion also books the fees as transfers, which the order
 * remembers so that they can be taken back.
 */
#include "standin/agency/Order.h"

#include "standin/agency/Agency.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <utility>

namespace standin {
namespace {

struct StoreCounters {
    QHash<QString, int> ordersByStore;
};

struct RiderOrderCounts {
    QHash<QString, QHash<OrderStatus, int>> byRider;
};

/// Each order by the stamp of its last change; seeded orders may share one.
struct OrdersByChange {
    // Holds pointers to the orders in the agency's table, so an order must keep its address once
    // it is dated.
    std::multimap<Stamp, Order*> orders;
};

/// Takes an order out of its rider's counts while it changes, and puts it back in when the change is over.
class Recount {
public:
    // Must be created before the status or rider changes. The order is held by reference, so the
    // destructor counts it under its new values: on departure the rider loses one Dispatched and
    // gains one Departed.
    Recount(Agency& agency, const Order& order, bool counted = true)
        : m_counts(agency.state<RiderOrderCounts>().byRider)
        , m_order(order)
    {
        if (counted)
            count(-1);
    }
    ~Recount() { count(+1); }
    Q_DISABLE_COPY_MOVE(Recount)

private:
    void count(int change)
    {
        // An order without a rider is in nobody's counts.
        if (!m_order.rider.isEmpty())
            m_counts[m_order.rider][m_order.status] += change;
    }

    QHash<QString, QHash<OrderStatus, int>>& m_counts;
    const Order& m_order;
};

void touchRider(Agency& agency, const Order& order)
{
    if (Rider* rider = agency.riders.find(order.rider))
        rider->modified = agency.stamp();
}

void assignRider(Agency& agency, Order& order, const QString& rider)
{
    // Stamps the rider who loses the order while the order still names him; the new one is stamped
    // later by recordChange().
    touchRider(agency, order);
    order.rider = rider;
    order.dispatchedAt = {};
    order.departedAt = {};
}

void complete(Agency& agency, Order& order)
{
    if (Customer* customer = agency.customers.find(order.customer))
        ++customer->completedOrders;
    settle(agency, order);
}

void enterStatus(Agency& agency, Order& order, OrderStatus status)
{
    // Set first, because isLive() on the next line reads it. An order that becomes live again thus
    // loses its end time.
    order.status = status;
    order.endedAt = order.isLive() ? QDateTime() : agency.now();
    switch (status) {
    case OrderStatus::Requested:
        // Only this status renews the request time; the three below share just the removal of the
        // rider.
        order.requestedAt = agency.now();
        [[fallthrough]];
    case OrderStatus::Accepted:
    case OrderStatus::OnHold:
    case OrderStatus::Inquiry:
        assignRider(agency, order, {});
        break;
    case OrderStatus::Dispatched:
        order.dispatchedAt = agency.now();
        break;
    case OrderStatus::Departed:
        order.departedAt = agency.now();
        break;
    case OrderStatus::Completed:
    case OrderStatus::Cancelled:
        break;
    }
}

} // namespace

Order& placeOrder(Agency& agency, Order draft, const Actor& actor)
{
    const Store& store = agency.stores.at(draft.store);
    if (draft.group.isEmpty())
        draft.group = store.group;
    if (draft.start.lotAddress.isEmpty() && draft.start.roadAddress.isEmpty())
        draft.start = store.address;
    // The fee is copied from the group, so a later change of the group's fee does not reach this
    // order.
    draft.managementFee = agency.groups.at(draft.group).managementFee;
    // Read before the order is added, so the first order gets serial 1.
    draft.serial = agency.orders.size() + 1;
    draft.storeSerial = ++agency.state<StoreCounters>().ordersByStore[store.code];
    draft.code = serialCode(agency.businessDate().toString("yyMMdd"), draft.serial, 6);
    draft.acceptedAt = agency.now();
    if (const Customer* customer = agency.customers.find(draft.customer))
        draft.customerOrders = customer->completedOrders;

    // From here on the stored order must be used, as the change index keeps its address.
    Order& order = agency.orders.add(std::move(draft));
    // A new order is in no counts yet, so nothing is taken out; it is counted once, on return.
    const Recount recount(agency, order, false);
    // A draft that is already Dispatched keeps its rider, while an Accepted one loses any it
    // names. A Completed draft gets its end time, but no fees are booked here.
    enterStatus(agency, order, order.status);
    recordChange(agency, order, "신규 접수", actor);
    return order;
}

QHash<OrderStatus, int> ordersOfRider(Agency& agency, const QString& rider)
{
    // Gives an empty hash for a rider who never held an order, without adding an entry.
    return agency.state<RiderOrderCounts>().byRider.value(rider);
}

void changeStatus(Agency& agency, Order& order, OrderStatus status, const Actor& actor)
{
    const Recount recount(agency, order);
    // Completing an order twice neither raises the customer's count again nor pays again.
    if (status == OrderStatus::Completed && order.status != OrderStatus::Completed)
        complete(agency, order);
    enterStatus(agency, order, status);
    recordChange(agency, order, "상태 변경", actor);
}

void dispatchOrder(Agency& agency, Order& order, const QString& rider, const Actor& actor)
{
    // Looked up before anything changes, so that an unknown rider leaves the order as it was.
    const QString name = agency.riders.at(rider).name;
    const Recount recount(agency, order);
    // Comes before enterStatus(), since it clears the dispatch time that enterStatus() then sets.
    assignRider(agency, order, rider);
    enterStatus(agency, order, OrderStatus::Dispatched);
    recordChange(agency, order, name + " 배차", actor);
}

void settle(Agency& agency, Order& order)
{
    cancelSettlement(agency, order);
    // With a delivery fee of 3000, a surcharge of 500 and a management fee of 200, the store pays
    // the rider 3500 and the rider pays the branch 200. Without a known rider nothing is paid.
    if (const Rider* rider = agency.riders.find(order.rider)) {
        order.settlement = {{order.store, rider->code, order.deliveryFee + order.surcharge, "배달대행료", order.code},
                            {rider->code, rider->branch, order.managementFee, "건당관리비", order.code}};
    }
    for (const Transfer& transfer : order.settlement)
        moveCash(agency, transfer);
}

void cancelSettlement(Agency& agency, Order& order)
{
    // The list is emptied as it is read, so a second call pays nothing back. The sides are swapped
    // and the amount keeps its sign.
    for (const Transfer& paid : std::exchange(order.settlement, {}))
        moveCash(agency, {paid.to, paid.from, paid.amount, paid.purpose + " 취소", paid.order});
}

void recordChange(Agency& agency, Order& order, const QString& description, const Actor& actor)
{
    order.history << OrderEvent{agency.now(), order.status, actor, description};
    dateChange(agency, order);
    touchRider(agency, order);
}

void dateChange(Agency& agency, Order& order)
{
    dateChange(agency, order, agency.stamp());
}

void dateChange(Agency& agency, Order& order, Stamp modified)
{
    std::multimap<Stamp, Order*>& byChange = agency.state<OrdersByChange>().orders;
    // The old entry is found by the old stamp, so this must precede the assignment below. Orders
    // can share a stamp, hence the comparison of addresses; a new order has no entry to erase.
    const auto [from, to] = byChange.equal_range(order.modified);
    if (const auto found = std::find_if(from, to, [&](const auto& entry) { return entry.second == &order; });
        found != to)
        byChange.erase(found);
    order.modified = modified;
    byChange.emplace(modified, &order);
}

QList<Order*> ordersChangedSince(Agency& agency, Stamp since)
{
    const std::multimap<Stamp, Order*>& byChange = agency.state<OrdersByChange>().orders;
    QList<Order*> orders;
    // An order stamped exactly at the given stamp is left out. Each order has one entry, so none
    // is listed twice.
    for (auto entry = byChange.upper_bound(since); entry != byChange.end(); ++entry)
        orders << entry->second;
    // The index runs by time of change, so the order of placing has to be restored.
    std::ranges::sort(orders, {}, &Order::serial);
    return orders;
}

} // namespace standin
