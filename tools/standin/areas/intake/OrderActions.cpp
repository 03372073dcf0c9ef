// What an operator does to an order: status changes, dispatch, registering it again, and its settlement.
// Each of these requests begins with the order number, the user's id and the user's kind.

#include "standin/agency/Agency.h"
#include "standin/frame/Area.h"

namespace standin {
namespace {

// Targets that are no lasting status.
constexpr int Release = 1003;
constexpr int CancelDispatch = 3002;
constexpr int CancelDeparture = 3004;

Actor actorOf(const Request& request)
{
    return {request.text(1), request.text(2)};
}

OrderStatus statusAfter(qint64 target)
{
    if (target == Release || target == CancelDispatch)
        return OrderStatus::Requested;
    return target == CancelDeparture ? OrderStatus::Dispatched : static_cast<OrderStatus>(target);
}

Reply setStatus(Agency& agency, const Request& request)
{
    Order& order = agency.orders.at(request.text(0));
    if (request.number(3) != static_cast<int>(order.status))
        throw Refusal{"주문 상태가 이미 변경되었습니다."};
    changeStatus(agency, order, statusAfter(request.number(4)), actorOf(request));
    return {};
}

/// An order that a rider holds changes hands only with the flag "2".
Reply dispatch(Agency& agency, const Request& request)
{
    Order& order = agency.orders.at(request.text(0));
    if (!order.isLive())
        throw Refusal{"이미 종료된 주문입니다."};
    if (!order.rider.isEmpty() && request.text(5) != "2")
        throw Refusal{"이미 배차된 주문입니다. 배송원을 변경하시겠습니까?", "5"};
    dispatchOrder(agency, order, request.text(3), actorOf(request));
    return {};
}

Reply registerAgain(Agency& agency, const Request& request)
{
    Order draft = agency.orders.at(request.text(0));
    if (draft.status != OrderStatus::Cancelled)
        throw Refusal{"취소된 주문만 다시 접수할 수 있습니다."};
    draft.source = draft.code;
    draft.status = OrderStatus::Accepted;
    draft.rider.clear();
    draft.requestedAt = {};
    draft.history.clear();
    draft.settlement.clear();
    return {.value = placeOrder(agency, draft, actorOf(request)).code};
}

RequestHandler changeSettlement(void (*change)(Agency&, Order&), const QString& description)
{
    return [=](Agency& agency, const Request& request) -> Reply {
        Order& order = agency.orders.at(request.text(0));
        if (order.settlement.isEmpty())
            throw Refusal{"정산되지 않은 주문입니다."};
        change(agency, order);
        recordChange(agency, order, description, actorOf(request));
        return {};
    };
}

/// The riders on duty of the group that is to deliver. The order number comes last, whether or not a store leads.
Reply ridersForOrder(Agency& agency, const Request& request)
{
    const Order& order = agency.orders.at(request.text(request.params.size() - 1));
    const Branch& branch = agency.branches.at(agency.groups.at(order.group).branch);
    QHash<QString, int> underway;
    for (const Order& held : agency.orders)
        underway[held.rider] += held.isUnderway();
    Rows rows;
    for (const Rider& rider : agency.riders) {
        if (rider.branch != branch.code || rider.status != Status::Active || rider.attendance != Attendance::OnDuty)
            continue;
        rows << Row{rider.code,
                    rider.code.mid(1).toInt(),
                    rider.name,
                    underway.value(rider.code),
                    rider.phone,
                    agency.stores.at(branch.masterStore).name,
                    int(metresBetween(rider.position, order.start.position)),
                    rider.position.latitude,
                    rider.position.longitude};
    }
    return {.rows2 = rows};
}

const AreaRegistration registration({
    .requests = {{"CS01_11_V02", {fields(8), setStatus}},
                 {"CS01_34_V01", {fields(8), setStatus}},
                 {"CS01_18_V03", {fields(6), dispatch}},
                 {"CS01_30_V01", {fields(4), registerAgain}},
                 {"CS01_27_V01", {fields(4), changeSettlement(cancelSettlement, "정산 취소")}},
                 {"CS01_28_V01", {fields(4), changeSettlement(settle, "재정산")}},
                 {"CS01_17_V01", {fields(6, 7), ridersForOrder}}},
});

} // namespace
} // namespace standin
