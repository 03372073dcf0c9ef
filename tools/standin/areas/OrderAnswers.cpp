// The confirmation of a new order, and the restrictions of riders at stores.

#include "standin/agency/Agency.h"
#include "standin/areas/OrderRows.h"
#include "standin/frame/Area.h"

namespace standin {
namespace {

Reply confirm(Agency& agency, const Request& request)
{
    Order& order = agency.orders.at(request.text(0));
    if (request.number(2) != static_cast<int>(order.status))
        throw Refusal{"주문 상태가 이미 변경되었습니다."};
    agency.state<PromisedArrivals>().byOrder[order.code] = agency.now().addSecs(request.number(4) * 60);
    changeStatus(agency, order, static_cast<OrderStatus>(request.number(3)), {request.text(1), "1"});
    return {};
}

struct RestrictionChange {
    QString number;
    QDateTime time;
    QString user;
    qint64 level = 0;
    QString reason;
};

struct Restrictions {
    /// By rider and store, the oldest first.
    std::map<std::pair<QString, QString>, QList<RestrictionChange>> changes;
};

Reply restriction(Agency& agency, const Request& request)
{
    const Rider& rider = agency.riders.at(request.text(0));
    const Store& store = agency.stores.at(request.text(1));
    const Branch& branch = agency.branches.at(rider.branch);
    const QList<RestrictionChange>& changes = agency.state<Restrictions>().changes[{rider.code, store.code}];

    Reply reply{.rows1 = {sparseRow(10, {{0, rider.code},
                                         {1, store.code},
                                         {2, changes.isEmpty() ? 0 : changes.last().level},
                                         {6, rider.name},
                                         {7, store.name},
                                         {8, branch.name},
                                         {9, agency.groups.at(branch.group).name}})}};
    for (const RestrictionChange& change : changes)
        reply.rows2 << Row{change.number, change.time,  change.user,  rider.code,
                           store.code,    change.level, change.reason};
    return reply;
}

Reply changeRestriction(Agency& agency, const Request& request)
{
    const std::pair key{agency.riders.at(request.text(1)).code, agency.stores.at(request.text(2)).code};
    agency.state<Restrictions>().changes[key]
        << RestrictionChange{agency.newNumber(), agency.now(), request.text(0), request.number(3), request.text(4)};
    return {};
}

const AreaRegistration registration({
    .requests = {{"CS01_12_V02", confirm}, {"CS07_33_V01", restriction}, {"CS07_35_V01", changeRestriction}},
});

} // namespace
} // namespace standin
