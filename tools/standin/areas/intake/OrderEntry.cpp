// New and changed orders of the entry windows, with their goods lines. A quick order adds its time and its start.

#include "standin/agency/Agency.h"
#include "standin/frame/Area.h"

namespace standin {
namespace {

/// Where a request carries each value of an order; -1 for one that it lacks.
struct Layout {
    int user, userKind, kind, path, phone, memo;
    int province, district, dong, lot, detail, road, latitude, longitude;
    int addressParts; ///< the first of five
    int goodsAmount, discount, service, due, payKind, payMethod, summary;
    int group, fee, count, lock;
    int name = -1, takeoutTime = -1, cooking = -1, kitchen = -1, afterDispatch = -1;
};

// clang-format off
constexpr Layout NewOrder{
    .user = 1, .userKind = 35, .kind = 2, .path = 3, .phone = 4, .memo = 10,
    .province = 32, .district = 33, .dong = 5, .lot = 6, .detail = 7, .road = 30, .latitude = 8, .longitude = 9,
    .addressParts = 36,
    .goodsAmount = 11, .discount = 12, .service = 13, .due = 14, .payKind = 16, .payMethod = 17, .summary = 29,
    .group = 22, .fee = 23, .count = 24, .lock = 31,
    .takeoutTime = 19, .cooking = 20, .kitchen = 21, .afterDispatch = 34};
constexpr Layout NewSameDayOrder{
    .user = 0, .userKind = 1, .kind = 2, .path = 4, .phone = 6, .memo = 9,
    .province = 10, .district = 11, .dong = 12, .lot = 13, .detail = 14, .road = 15, .latitude = 22, .longitude = 23,
    .addressParts = 17,
    .goodsAmount = 25, .discount = 26, .service = 30, .due = 29, .payKind = 27, .payMethod = 28, .summary = 37,
    .group = 31, .fee = 35, .count = 36, .lock = 32,
    .name = 8};
constexpr Layout ChangedOrder{
    .user = 1, .userKind = 34, .kind = 4, .path = 5, .phone = 18, .memo = 17,
    .province = 30, .district = 31, .dong = 12, .lot = 13, .detail = 14, .road = 28, .latitude = 15, .longitude = 16,
    .addressParts = 35,
    .goodsAmount = 19, .discount = 20, .service = 21, .due = 24, .payKind = 22, .payMethod = 23, .summary = 27,
    .group = 8, .fee = 9, .count = 10, .lock = 29,
    .takeoutTime = 7, .cooking = 11, .kitchen = 32, .afterDispatch = 33};
constexpr Layout ChangedSameDayOrder{
    .user = 1, .userKind = 2, .kind = 3, .path = 6, .phone = 7, .memo = 10,
    .province = 11, .district = 12, .dong = 13, .lot = 14, .detail = 15, .road = 16, .latitude = 17, .longitude = 18,
    .addressParts = 35,
    .goodsAmount = 20, .discount = 21, .service = 25, .due = 24, .payKind = 22, .payMethod = 23, .summary = 32,
    .group = 26, .fee = 30, .count = 31, .lock = 27,
    .name = 9};
// clang-format on

Actor actorOf(const Request& request, const Layout& at)
{
    return {request.text(at.user), request.text(at.userKind)};
}

Address addressOf(const Request& request, const Layout& at)
{
    return {.province = request.text(at.province),
            .district = request.text(at.district),
            .dong = request.text(at.dong),
            .lotAddress = request.text(at.lot),
            .detail = request.text(at.detail),
            .roadAddress = request.text(at.road),
            .administrativeDong = request.text(at.addressParts),
            .road = request.text(at.addressParts + 1),
            .building = request.text(at.addressParts + 2),
            .lotNumber = request.text(at.addressParts + 3),
            .buildingNumber = request.text(at.addressParts + 4),
            .position = {request.text(at.latitude).toDouble(), request.text(at.longitude).toDouble()}};
}

/// Ties the order to the customer with its phone number, who becomes known with a first order.
void linkCustomer(Agency& agency, Order& order)
{
    if (order.customerPhone.isEmpty())
        return;
    const Customer* known = agency.customerWithPhone(order.customerPhone);
    const Customer& customer = known ? *known
                                     : agency.customers.add({.code = agency.newNumber(),
                                                             .name = order.customerName,
                                                             .phone = order.customerPhone,
                                                             .address = order.destination});
    order.customer = customer.code;
    if (order.customerName.isEmpty())
        order.customerName = customer.name;
}

/// The fields that follow those of a delivery order in the requests of the quick window.
constexpr int QuickTime = 41;
constexpr int QuickStart = 42;

bool isQuick(const Request& request)
{
    return request.params.size() > QuickStart;
}

void readQuickParts(const Request& request, Order& order)
{
    if (!isQuick(request))
        return;
    const auto at = [&](int offset) { return request.text(QuickStart + offset); };
    order.reservedFor = QDateTime::fromString(request.text(QuickTime), "yyyyMMddHHmmss");
    Address& start = order.start;
    start.province = at(0);
    start.district = at(1);
    start.dong = at(2);
    start.administrativeDong = at(3);
    start.road = at(4);
    start.building = at(5);
    start.lotNumber = at(6);
    start.buildingNumber = at(7);
    start.detail = at(8);
    start.lotAddress = start.dong.isEmpty()
                           ? QString()
                           : QStringList{start.province, start.district, start.dong, start.lotNumber}.join(' ');
    start.roadAddress = start.road.isEmpty()
                            ? QString()
                            : QStringList{start.province, start.district, start.road, start.buildingNumber}.join(' ');
    start.position = {at(13).toDouble(), at(14).toDouble()};
    order.startPhone = at(9);
    order.startMemo = at(10);
    order.destinationPhone = at(11);
    order.destinationMemo = at(12);
}

void readOrder(Agency& agency, const Request& request, const Layout& at, Order& order)
{
    order.group = agency.groups.at(request.text(at.group)).code;
    order.kind = static_cast<OrderKind>(request.number(at.kind));
    order.path = request.text(at.path);
    order.customerPhone = request.text(at.phone);
    order.customerName = request.text(at.name);
    order.memo = request.text(at.memo);
    order.destination = addressOf(request, at);
    order.goodsSummary = request.text(at.summary);
    order.goodsAmount = request.number(at.goodsAmount);
    order.discount = request.number(at.discount);
    order.serviceAmount = request.number(at.service);
    order.amountDue = request.number(at.due);
    order.payKind = static_cast<PayKind>(request.number(at.payKind));
    order.payMethod = request.text(at.payMethod);
    order.deliveryFee = request.number(at.fee) - order.surcharge;
    order.deliveryCount = request.number(at.count);
    order.lockSeconds = request.number(at.lock);
    order.takeoutAt = QDateTime::fromString(request.text(at.takeoutTime), "yyyyMMddHHmmss");
    order.cookingMinutes = request.number(at.cooking);
    order.kitchenMinutes = request.number(at.kitchen);
    order.cookAfterDispatch = request.text(at.afterDispatch) == "Y";
    readQuickParts(request, order);
    linkCustomer(agency, order);
}

QString enter(Agency& agency, const Request& request, const Layout& at, const QString& store, qint64 status)
{
    if (agency.stores.at(store).status != Status::Active)
        throw Refusal{"주문을 접수할 수 없는 가맹점입니다."};
    Order draft{.status = static_cast<OrderStatus>(status), .store = store};
    readOrder(agency, request, at, draft);
    return placeOrder(agency, draft, actorOf(request, at)).code;
}

Reply newOrder(Agency& agency, const Request& request)
{
    return {.rows1 = {Row{enter(agency, request, NewOrder, request.text(0), request.number(28))}}};
}

Reply newSameDayOrder(Agency& agency, const Request& request)
{
    return {.value = enter(agency, request, NewSameDayOrder, request.text(5), request.number(3))};
}

RequestHandler changeOrder(const Layout& at)
{
    return [at](Agency& agency, const Request& request) -> Reply {
        Order& order = agency.orders.at(request.text(0));
        readOrder(agency, request, at, order);
        recordChange(agency, order, "주문 수정", actorOf(request, at));
        return {};
    };
}

/// Answers with the line's number, under which its add-ons are sent. Goods "0" stands for an order without goods.
Reply addLine(Agency& agency, const Request& request)
{
    QList<OrderLine>& lines = agency.orders.at(request.text(2)).lines;
    const auto option = [&](int code, int name) {
        return request.number(code) == 0 ? OrderedExtra{} : OrderedExtra{request.text(code), request.text(name)};
    };
    if (request.text(3) != "0") {
        lines << OrderLine{.goods = request.text(3),
                           .name = request.text(11),
                           .price = int(request.number(6)),
                           .quantity = int(request.number(4)),
                           .options = {option(16, 12), option(17, 14), option(20, 21), option(23, 24)}};
    }
    return {.value = lines.size()};
}

Reply addAddOn(Agency& agency, const Request& request)
{
    QList<OrderLine>& lines = agency.orders.at(request.text(2)).lines;
    const qint64 line = request.number(3);
    if (line < 1 || line > lines.size())
        throw Refusal{"주문 상품을 찾을 수 없습니다."};
    lines[line - 1].addOns << OrderedExtra{request.text(5), request.text(6), int(request.number(7)),
                                           int(request.number(8))};
    return {};
}

Reply removeLines(Agency& agency, const Request& request)
{
    agency.orders.at(request.text(0)).lines.clear();
    return {};
}

Reply closeEntry(Agency& agency, const Request& request)
{
    dateChange(agency, agency.orders.at(request.text(0)));
    return {};
}

const AreaRegistration registration({
    .requests = {{"CS01_05_V06", {fields(57), newOrder}},
                 {"CS01_33_V01", {fields(40), newSameDayOrder}},
                 {"CS01_22_V07", {fields(41), changeOrder(ChangedOrder)}},
                 {"CS01_22_V08", {fields(57), changeOrder(ChangedOrder)}},
                 {"CS01_38_V01", {fields(40), changeOrder(ChangedSameDayOrder)}},
                 // The line of an order without goods carries the order number once more when it is a same-day one.
                 {"CS01_06_V04", {fields(26, 27), addLine}},
                 {"CS01_39_V01", {fields(26), addLine}},
                 {"CS01_08_V02", {fields(11), addAddOn}},
                 {"CS01_41_V01", {fields(11), addAddOn}},
                 {"CS01_23_V01", {fields(2), removeLines}},
                 {"CS01_42_V01", {fields(2), removeLines}},
                 {"CS01_19_V01", {fields(1), closeEntry}}},
});

} // namespace
} // namespace standin
