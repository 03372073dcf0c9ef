// Same-day parcels: the two lists of the board, and the legs by which a parcel reaches its branch line.

#include "standin/agency/Agency.h"
#include "standin/agency/OrderInventor.h"
#include "standin/agency/Scope.h"
#include "standin/areas/OrderRows.h"
#include "standin/frame/Area.h"

namespace standin {
namespace {

// The leg is the thousands digit of an order status: legs() divides 6203 by 1000 and gets 6. The
// plain status numbers in unload and moveParcels follow the same numbering, so all of them have to
// change together.
constexpr int CollectionLeg = 6;
constexpr int TrunkLeg = 7;
constexpr auto CentreCode = "L000001";
constexpr auto CentreName = "서울 물류센터";

/// The fields that a branch-line row has in common with an order row: its own index, then the order row's.
// clang-format off
constexpr std::pair<int, int> SharedFields[] = {
    {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 8}, {8, 10}, {9, 11}, {10, 12}, {11, 13}, {12, 14},
    {13, 15}, {14, 16}, {15, 17}, {16, 18}, {17, 19}, {18, 20}, {19, 21}, {20, 24}, {21, 25}, {22, 26}, {23, 27},
    {24, 28}, {25, 29}, {26, 30}, {27, 33}, {28, 34}, {29, 35}, {31, 37}, {32, 39}, {36, 43}, {37, 45}, {40, 47},
    {42, 50}, {43, 51}, {44, 52}, {46, 54}, {47, 56}, {49, 58}, {50, 61}, {52, 63}, {54, 65}, {55, 70}, {68, 87},
    {81, 82}, {83, 83}, {85, 31}};
// clang-format on

QList<const Order*> changedParcels(Agency& agency, const Request& request)
{
    const Scope scope(agency, request, 1);
    const Stamp since = Stamp::fromKey(request.text(5));
    QList<const Order*> parcels;
    for (const Order* order : ordersChangedSince(agency, since)) {
        if (order->kind == OrderKind::SameDay && scope.covers(agency.stores.at(order->store).branch))
            parcels << order;
    }
    return parcels;
}

Reply emptyList(Agency& agency, const Request& request)
{
    // Parameter 5 is the key that changedParcels reads as the moment to list from. A request
    // without one is answered with the message "A", and the reply carries the agency's present key
    // either way.
    return {.message = request.text(5).isEmpty() ? "A" : "", .value = agency.syncKey()};
}

Reply branchLine(Agency& agency, const Request& request)
{
    Reply reply = emptyList(agency, request);
    for (const Order* parcel : changedParcels(agency, request)) {
        const Row whole = orderRow(agency, *parcel);
        // The row has 86 fields because the highest index in SharedFields is 85. The centre is the
        // same for every parcel, and the rest is copied across by index: field 7 here is field 8
        // of the order row. An index that neither names stays as sparseRow leaves it.
        Row row = sparseRow(86, {{76, CentreCode}, {77, CentreName}});
        for (const auto& [own, source] : SharedFields)
            row[own] = whole[source];
        reply.rows1 << row;
    }
    return reply;
}

/// The collection leg leads from the store to its branch's hub, and the trunk leg from there to the centre.
Row legRow(Agency& agency, const Order& parcel, int leg, OrderStatus status)
{
    const Store& store = agency.stores.at(parcel.store);
    const Store& hub = agency.stores.at(agency.branches.at(store.branch).masterStore);
    const bool collects = leg == CollectionLeg;
    // The leg as last digit keeps the two legs of one parcel apart: serial 48001 gives 480016 and
    // 480017. Fields 21 to 24 are the codes and then the names of both ends, so the hub is the
    // goal of the first leg and the start of the second.
    return sparseRow(26, {{0, parcel.code},
                          {1, parcel.serial * 10 + leg},
                          {2, status},
                          {6, store.branch},
                          {8, parcel.group},
                          {10, parcel.modified.text()},
                          {19, parcel.memo},
                          {20, store.headOffice},
                          {21, collects ? store.code : hub.code},
                          {22, collects ? hub.code : CentreCode},
                          {23, collects ? store.name : hub.name},
                          {24, collects ? hub.name : CentreName},
                          {25, parcel.kind}});
}

Reply legs(Agency& agency, const Request& request)
{
    Reply reply = emptyList(agency, request);
    for (const Order* parcel : changedParcels(agency, request)) {
        // Later events overwrite earlier ones of the same leg. A history of 6201, 6203, 6301, 7101
        // leaves 6301 for leg 6 and 7101 for leg 7; a leg without an event gets no row.
        std::map<int, OrderStatus> lastOfLeg;
        for (const OrderEvent& event : parcel->history)
            lastOfLeg[static_cast<int>(event.status) / 1000] = event.status;
        for (const int leg : {CollectionLeg, TrunkLeg}) {
            if (lastOfLeg.contains(leg))
                reply.rows1 << legRow(agency, *parcel, leg, lastOfLeg[leg]);
        }
    }
    return reply;
}

Reply unload(Agency& agency, const Request& request)
{
    Order& parcel = agency.orders.at(request.text(0));
    const int status = static_cast<int>(parcel.status);
    // These two statuses are not keys in the map of moveParcels, so a parcel stays in them until
    // this request moves it on: 6203 to 6301, or 7203 to 7301. After that the ticks carry it
    // further.
    if (status != 6203 && status != 7203)
        throw Refusal{"출발한 화물만 하차할 수 있습니다."};
    changeStatus(agency, parcel, static_cast<OrderStatus>(status == 6203 ? 6301 : 7301),
                 {request.text(1), request.text(2)});
    return {};
}

/// {"memo": ""}, optional. Gives the order number.
QJsonValue addParcel(Agency& agency, const QJsonObject& arguments = {})
{
    const auto store = std::ranges::find(agency.stores, StoreKind::SameDay, &Store::kind);
    if (store == agency.stores.end())
        return {};
    Order draft = agency.state<OrderInventor>().draft(*store);
    // The drafted memo is the default, so it stays when the argument is missing or is not a
    // string.
    draft.memo = arguments["memo"].toString(draft.memo);
    return placeOrder(agency, draft).code;
}

struct ParcelClock {
    int seconds = 0;
};

/// A parcel comes every five minutes, and the riders move those that do not wait for an operator.
void moveParcels(Agency& agency)
{
    // Each pair is one step, and an order takes at most one step a round. From 6101 it needs two
    // rounds to reach 6203, where it waits for unload; 7301 leads to 2001, which has no next step
    // here.
    static const std::map<int, int> next{{6101, 6201}, {6201, 6203}, {6301, 7101},
                                         {7101, 7201}, {7201, 7203}, {7301, 2001}};
    const int second = agency.state<ParcelClock>().seconds++;
    // The counter starts at 0, so the first tick already places a parcel. Placing comes before the
    // loop below, so that the table of orders does not grow while it is walked.
    if (second % 300 == 0)
        addParcel(agency);
    if (second % 10 != 0)
        return;
    for (Order& order : agency.orders) {
        if (const auto step = next.find(static_cast<int>(order.status)); step != next.end())
            changeStatus(agency, order, static_cast<OrderStatus>(step->second));
    }
}

const AreaRegistration registration({
    .requests = {{"CS01_32_V01", {fields(9), branchLine}},
                 {"CS01_43_V01", {fields(9), legs}},
                 {"CS01_45_V01", {fields(6), unload}}},
    .commands = {{"addParcel", addParcel}},
    .ticks = {moveParcels},
});

} // namespace
} // namespace standin
