// One order in full: its header, goods lines, add-ons and discounts.

#include "standin/areas/intake/OrderDetail.h"

#include "standin/agency/Agency.h"
#include "standin/agency/History.h"
#include "standin/frame/Area.h"

namespace standin {
namespace {

Field codeOrZero(const OrderedExtra& option)
{
    return option.number.isEmpty() ? "0" : option.number;
}

Row lineRow(const Order& order, const OrderLine& line, qsizetype number)
{
    const auto& [first, second, third, fourth] = line.options;
    constexpr int RegularPrice = 1;
    // clang-format off
    return {order.code, line.goods, line.name, line.quantity, line.price, line.price, RegularPrice,
            first.name, first.price, second.name, second.price, number, codeOrZero(first), codeOrZero(second),
            third.name, third.price, codeOrZero(third), fourth.name, fourth.price, codeOrZero(fourth)};
    // clang-format on
}

Reply detail(Agency& agency, const Request& request)
{
    const Order order = orderOfAnyDay(agency, request.text(0));
    Reply reply{.rows1 = {orderDetailRow(agency, order)}};
    for (const OrderLine& line : order.lines) {
        const qsizetype number = reply.rows2.size() + 1;
        reply.rows2 << lineRow(order, line, number);
        for (const OrderedExtra& addOn : line.addOns)
            reply.rows3 << Row{number, line.goods, addOn.name, addOn.price, addOn.quantity, "", addOn.number};
    }
    if (order.lines.isEmpty())
        reply.rows2 << lineRow(order, {.goods = "0", .quantity = 0}, 1);
    return reply;
}

/// The quick window's form of the detail: the same header, with the start and the contacts where a delivery order
/// has the customer's name.
Reply quickDetail(Agency& agency, const Request& request)
{
    const Order order = orderOfAnyDay(agency, request.text(0));
    const Address& start = order.start;
    Row row = orderDetailRow(agency, order).mid(0, 73);
    row << start.province << start.district << start.dong << start.detail << start.administrativeDong << start.road
        << start.building << start.lotNumber << start.buildingNumber << order.startPhone << order.startMemo
        << order.destinationPhone << order.destinationMemo;
    row[33] = order.discount;
    if (order.reservedFor.isValid())
        row[11] = order.reservedFor;
    return {.rows1 = {row}};
}

Reply discounts(Agency& agency, const Request& request)
{
    const int discount = orderOfAnyDay(agency, request.text(0)).discount;
    return {.rows1 = discount == 0 ? Rows{} : Rows{Row{"가맹점 할인", discount}}};
}

} // namespace

Row orderDetailRow(Agency& agency, const Order& order)
{
    const Store& store = agency.stores.at(order.store);
    const Address& to = order.destination;
    const bool located = to.position != Position{};
    const QDateTime cookingStart = order.cookAfterDispatch ? order.dispatchedAt : order.requestedAt;
    return sparseRow(74, {{0, order.code},
                          {1, order.kind},
                          {2, order.status},
                          {3, order.path},
                          {4, store.code},
                          {5, store.name},
                          {6, store.phone},
                          {7, order.customer},
                          {8, order.customerPhone},
                          {11, order.acceptedAt},
                          {12, order.memo},
                          {13, order.kind == OrderKind::Takeout},
                          {14, order.takeoutAt},
                          {15, order.dispatchedAt},
                          {25, order.start.position.latitude},
                          {26, order.start.position.longitude},
                          {27, to.dong},
                          {28, to.lotAddress},
                          {29, to.detail},
                          {30, located ? to.position.latitude : Field()},
                          {31, located ? to.position.longitude : Field()},
                          {32, order.goodsAmount},
                          {33, -order.discount},
                          {34, order.payKind},
                          {35, order.payMethod},
                          {36, order.amountDue},
                          {37, order.serviceAmount},
                          {38, order.group},
                          {39, order.deliveryFee + order.surcharge},
                          {40, order.deliveryCount},
                          {43, order.cookingMinutes},
                          {44, located ? int(metresBetween(order.start.position, to.position)) : 0},
                          {45, order.serial},
                          {50, order.managementFee},
                          {51, order.surcharge},
                          {53, store.branch},
                          {54, to.roadAddress},
                          {56, order.lockSeconds},
                          {57, to.province},
                          {58, to.district},
                          {59, order.kitchenMinutes},
                          {60, order.cookAfterDispatch},
                          {62, to.administrativeDong},
                          {63, to.road},
                          {64, to.building},
                          {65, to.lotNumber},
                          {66, to.buildingNumber},
                          {67, cookingStart.isValid() ? cookingStart : order.acceptedAt},
                          {68, store.headOffice},
                          {69, order.settlement.isEmpty() ? "" : "A"},
                          {70, order.source.isEmpty() ? "0" : order.source},
                          {72, order.customerPhone},
                          {73, order.customerName}});
}

static const AreaRegistration registration({
    .requests = {{"CS01_13_V01", {fields(3), detail}},
                 {"CS01_13_V02", {fields(3), quickDetail}},
                 {"CS01_44_V01", {fields(4), detail}},
                 {"CS01_15_V01", {fields(3), discounts}}},
});

} // namespace standin
