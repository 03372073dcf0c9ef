#include "standin/agency/Agency.h"
#include "standin/frame/Area.h"

#include <map>

// A store's customers: the look-up by phone, the addresses used, and the name and memo.

namespace standin {
namespace {

constexpr qsizetype MostOrders = 20;

/// The newest first.
QList<const Order*> ordersOf(Agency& agency, const QString& phone)
{
    QList<const Order*> orders;
    for (const Order& order : agency.orders) {
        if (order.customerPhone == phone)
            orders.prepend(&order);
    }
    return orders.mid(0, MostOrders);
}

QString enteredAddress(const Address& address)
{
    return (address.building + " " + address.detail).trimmed();
}

/// What the agency does not keep of a customer follows from the code, so that it is the same in every run.
Row customerRow(Agency& agency, const Customer& customer)
{
    const int serial = customer.code.right(4).toInt();
    const bool isMember = serial % 3 != 0;
    const QDateTime firstOrder = agency.businessDayStart().addDays(-30 - serial % 300).addSecs(8 * 3600);
    return sparseRow(15, {{0, customer.code},
                          {1, serial % 2 == 0 ? "F" : "M"},
                          {2, 2 + serial % 4},
                          {3, customer.name},
                          {4, isMember},
                          {5, isMember ? firstOrder.addDays(7) : QDateTime()},
                          {6, customer.pay},
                          {7, 1}, // joined through this agency
                          {8, customer.memo},
                          {9, isMember ? customer.completedOrders / 2 : 0},
                          {10, customer.completedOrders},
                          {13, true}, // may be sent a link to the app
                          {14, firstOrder}});
}

Row orderRow(Agency& agency, const Order& order)
{
    const Rider* found = agency.riders.find(order.rider);
    const Rider rider = found ? *found : Rider();
    const Address& address = order.destination;
    return {order.acceptedAt,
            order.status,
            "",
            address.lotAddress,
            order.amountDue,
            rider.name,
            rider.phone,
            address.dong,
            enteredAddress(address),
            address.position.latitude,
            address.position.longitude,
            order.path,
            address.roadAddress,
            order.code,
            order.kind};
}

/// Each combination of goods and options once, with the quantities added up.
Rows goodsRows(const QList<const Order*>& orders, const QString& store)
{
    std::map<std::array<QString, 5>, int> counts;
    for (const Order* order : orders) {
        for (const OrderLine& line : order->store == store ? order->lines : QList<OrderLine>()) {
            const auto& [first, second, third, fourth] = line.options;
            counts[{line.goods, first.number, second.number, third.number, fourth.number}] += line.quantity;
        }
    }
    Rows rows;
    for (const auto& [key, count] : counts)
        rows << Row{key[0], key[1], key[2], count, key[3], key[4]};
    return rows;
}

Reply lookUp(Agency& agency, const Request& request)
{
    const auto [store, phone] = request.first<2>();
    const QList<const Order*> orders = ordersOf(agency, phone);
    Reply reply{.rows3 = goodsRows(orders, store)};
    if (const Customer* customer = agency.customerWithPhone(phone))
        reply.rows1 << customerRow(agency, *customer);
    for (const Order* order : orders)
        reply.rows2 << orderRow(agency, *order);
    return reply;
}

Reply usedAddresses(Agency& agency, const Request& request)
{
    const Customer& customer = agency.customers.at(request.text(1));
    QList<Address> addresses;
    for (const Order* order : ordersOf(agency, customer.phone))
        addresses << order->destination;
    addresses << customer.address;

    Rows rows;
    for (const Address& used : addresses) {
        if (used.position == Position())
            continue;
        rows << Row{customer.code,
                    used.dong,
                    used.lotAddress,
                    enteredAddress(used),
                    used.position.latitude,
                    used.position.longitude,
                    used.roadAddress,
                    used.province,
                    used.district,
                    used.administrativeDong,
                    used.road,
                    used.building,
                    used.lotNumber,
                    used.buildingNumber};
    }
    return {.rows1 = rows};
}

Reply save(Agency& agency, const Request& request)
{
    const auto [store, phone, user, name, memo] = request.first<5>();
    if (phone.isEmpty())
        throw Refusal{"고객 전화번호가 없습니다."};
    Customer* customer = agency.customerWithPhone(phone);
    if (!customer)
        customer = &agency.customers.add({.code = agency.newNumber(), .phone = phone});
    customer->name = name;
    customer->memo = memo;
    return {};
}

const AreaRegistration registration({
    .requests = {{"CS01_03_V02", {fields(2), lookUp}},
                 {"CS01_29_V02", {fields(2), usedAddresses}},
                 {"CS01_04_V01", {fields(5), save}}},
});

} // namespace
} // namespace standin
