// The confirmation of a new order.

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

const AreaRegistration registration({.requests = {{"CS01_12_V02", {fields(5), confirm}}}});

} // namespace
} // namespace standin
