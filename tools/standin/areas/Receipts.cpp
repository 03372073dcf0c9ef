// What the client prints of an order.

#include "standin/agency/Agency.h"
#include "standin/frame/Area.h"

namespace standin {
namespace {

Row receiptRow(const Order& order, const Store& store)
{
    // Indexes that are not listed stay as sparseRow leaves them. The goods revision goes out one
    // higher than it is stored, so 0 becomes 1.
    return sparseRow(37, {{0, order.code},
                          {1, order.serial},
                          {3, order.goodsRevision + 1},
                          {4, order.acceptedAt},
                          {6, order.status},
                          {7, order.kind == OrderKind::Takeout},
                          {8, order.takeoutAt},
                          {9, order.goodsAmount},
                          {10, order.discount},
                          {11, order.payKind},
                          {12, order.payMethod},
                          {13, order.amountDue},
                          {15, order.serviceAmount},
                          {16, serialCode("120-81-", store.serial, 5)},
                          {17, store.name},
                          {18, "김대표"},
                          {19, store.address.roadAddress},
                          {20, store.phone},
                          {23, order.customerPhone},
                          {33, order.memo},
                          {36, order.path}});
}

Reply receipt(Agency& agency, const Request& request)
{
    const Order& order = agency.orders.at(request.text(0));
    Reply reply;
    reply.rows1 << receiptRow(order, agency.stores.at(order.store));
    // The key numbers the order's lines from 1 and ties the lists together: it is field 11 of a
    // line's row and field 0 of the row of each of its add-ons. It must rise before either row is
    // written.
    int key = 0;
    for (const OrderLine& line : order.lines) {
        // The binding names exactly four options, so another number of options needs a new row
        // layout too. Only the first one sends its number; the others send name and price.
        const auto& [first, second, third, fourth] = line.options;
        ++key;
        reply.rows2 << Row{line.goods,   line.name,   line.quantity, line.price,  line.price,   1,
                           first.number, first.name,  first.price,   second.name, second.price, key,
                           third.name,   third.price, fourth.name,   fourth.price};
        for (const OrderedExtra& addOn : line.addOns)
            reply.rows3 << Row{key, addOn.number, addOn.name, addOn.price, addOn.quantity, "", ""};
    }
    return reply;
}

Row partyRow(int kind, const Store& store, int hubNumber)
{
    // A hub is a Store as well, so one layout serves sender and hubs alike.
    return {kind, store.name, "", "", store.phone, store.address.roadAddress, store.address.detail, hubNumber};
}

/// The branch's own hub serves both trunks and the branch line.
Reply label(Agency& agency, const Request& request)
{
    const Order& order = agency.orders.at(request.text(0));
    const Store& store = agency.stores.at(order.store);
    // The branch names its hub by the code of a store, hence the second look-up in the stores.
    const Store& hub = agency.stores.at(agency.branches.at(store.branch).masterStore);
    const Address& place = order.destination;
    Reply reply;
    // The hub's code fills both field 9 and field 10, as one hub stands at either end.
    reply.rows1 << Row{order.customerName, order.customerPhone, order.acceptedAt, "",           "",
                       order.memo,         place.lotAddress,    place.building,   place.detail, hub.code,
                       hub.code,           order.goodsSummary};
    // The store goes out as kind 1 with hub number 0, and the same hub twice, as kind 2 with
    // number 1 and as kind 4 with number 2.
    reply.rows2 << partyRow(1, store, 0) << partyRow(2, hub, 1) << partyRow(4, hub, 2);
    return reply;
}

const AreaRegistration
    registration({.requests = {{"CS01_25_V02", {fields(3), receipt}}, {"CS01_37_V01", {fields(3), label}}}});

} // namespace
} // namespace standin
