#include "standin/areas/OrderRows.h"

namespace standin {
namespace {

constexpr int FieldCount = 100;
constexpr int MinutesToStore = 8;

void addAmounts(Row& row, const Order& order)
{
    row[15] = order.deliveryFee;
    row[16] = order.goodsAmount;
    row[17] = order.discount;
    row[18] = order.serviceAmount;
    row[19] = order.payKind;
    row[20] = order.payMethod;
    row[21] = order.amountDue;
    row[22] = 0; // paid in pay money
    row[40] = order.payMethod;
    row[56] = order.surcharge;
    row[58] = order.managementFee;
    row[80] = false; // the fee is taxed
    if (order.status == OrderStatus::Completed && order.payMethod == PayMethod::Card) {
        row[23] = "11"; // approved
        row[59] = "1001";
        row[60] = 30'000'000 + order.serial;
        row[72] = "국민카드";
    }
}

void addAddresses(Row& row, const Order& order)
{
    const Address& to = order.destination;
    const Address& from = order.start;
    const bool located = to.position != Position{};
    row[13] = to.lotAddress;
    row[14] = located ? qRound(metresBetween(from.position, to.position)) : 0;
    row[36] = located ? 1 : 3; // how exact the position is
    row[37] = to.detail;
    row[44] = to.building;
    row[45] = to.roadAddress;
    row[66] = to.lotAddress.isEmpty() ? 0 : 1;
    row[70] = to.building;
    if (located) { // an address without a position has empty coordinates
        row[73] = to.position.latitude;
        row[74] = to.position.longitude;
    }
    row[76] = from.position.latitude;
    row[77] = from.position.longitude;
    row[93] = from.dong;
    row[95] = from.road;
    row[96] = from.building;
    row[97] = from.lotNumber;
    row[98] = from.buildingNumber;
    row[99] = from.detail;
}

void addStore(Row& row, Agency& agency, const Store& store)
{
    const Branch& deliverer = agency.branches.at(agency.groups.at(store.group).branch);
    row[33] = store.code;
    row[34] = store.name;
    row[43] = store.branch;
    row[54] = store.group;
    row[62] = store.mainStore;
    row[65] = store.headOffice;
    row[75] = agency.branches.at(store.branch).name;
    row[82] = deliverer.headOffice;
    row[83] = deliverer.code;
    row[88] = store.phone;
}

void addRider(Row& row, Agency& agency, const Order& order, const Rider& rider)
{
    const Branch& branch = agency.branches.at(rider.branch);
    const Store& home = agency.stores.at(branch.masterStore);
    row[24] = rider.name;
    row[25] = rider.phone;
    row[27] = home.name;
    row[28] = 1; // counts as so many deliveries; an order that no rider holds has no count
    row[30] = home.phone;
    row[47] = branch.code;
    row[48] = home.code;
    row[49] = order.dispatchedAt.addSecs(MinutesToStore * 60).toString("HHmm");
    row[52] = branch.group;
    row[57] = branch.group == agency.stores.at(order.store).group ? 1 : 2;
    row[63] = branch.code;
    row[64] = branch.headOffice;
    row[71] = rider.code;
}

} // namespace

Row orderRow(Agency& agency, const Order& order)
{
    Row row = sparseRow(FieldCount, {{0, order.code},
                                     {1, order.storeSerial},
                                     {2, order.goodsRevision},
                                     {3, order.serial},
                                     {4, order.kind},
                                     {5, order.status},
                                     {6, order.acceptedAt},
                                     {8, order.departedAt},
                                     {10, order.status == OrderStatus::Completed ? order.endedAt : QDateTime()},
                                     {11, order.customerPhone},
                                     {12, order.customerOrders},
                                     {26, order.memo},
                                     {29, order.path},
                                     {31, order.customerName},
                                     {32, order.kind == OrderKind::Takeout},
                                     {35, order.group},
                                     {38, order.cookingMinutes},
                                     {39, order.goodsSummary},
                                     {46, order.history.first().actor.id},
                                     {50, order.dispatchedAt},
                                     {51, order.requestedAt},
                                     {53, order.lockSeconds},
                                     {61, order.history.last().actor.id},
                                     {68, false}, // the cooking time counts from the dispatch
                                     {79, true},  // may be printed
                                     {86, 1},     // the kind of group
                                     {87, order.modified.text()}});
    row[89] = agency.state<PromisedArrivals>().byOrder.value(order.code);
    addAmounts(row, order);
    addAddresses(row, order);
    addStore(row, agency, agency.stores.at(order.store));
    if (const Rider* rider = agency.riders.find(order.rider))
        addRider(row, agency, order, *rider);
    return row;
}

} // namespace standin
