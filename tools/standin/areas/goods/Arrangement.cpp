#include "standin/agency/Agency.h"
#include "standin/agency/Menu.h"
#include "standin/frame/Area.h"

// Saving a store's goods groups, their members, and the order of its goods.

namespace standin {
namespace {

Reply saveGroup(Agency& agency, const Request& request)
{
    const auto [store, user, name, code, status, kind, viewOrder] = request.first<7>();
    Menu& menu = menuOf(agency, agency.stores.at(store));
    GoodsGroup& group = code.isEmpty() ? menu.groups.add({.code = agency.newNumber()}) : menu.groups.at(code);
    group.name = name;
    group.status = static_cast<Status>(status.toInt());
    group.kind = static_cast<GoodsGroupKind>(kind.toInt());
    group.viewOrder = viewOrder.toInt();
    if (group.status == Status::Deleted)
        group.goods.clear();
    return {.rows1 = {{group.code}}};
}

Reply saveGroupGoods(Agency& agency, const Request& request)
{
    enum { GroupCode, Marker, GoodsCode, Position, StoreCode };
    for (const QStringList& record : request.records()) {
        const Store& store = agency.stores.at(record.value(StoreCode));
        GoodsGroup& group = menuOf(agency, store).groups.at(record[GroupCode]);
        if (record[Marker] == "0")
            group.goods.clear();
        if (!record[GoodsCode].isEmpty())
            group.goods << goodsOfChain(agency, store, record[GoodsCode]).code;
    }
    return {};
}

Reply saveGoodsOrder(Agency& agency, const Request& request)
{
    for (const QStringList& record : request.records())
        menuOf(agency, agency.stores.at(record.value(0))).goods.at(record.value(1)).viewOrder = record.value(2).toInt();
    return {};
}

const AreaRegistration registration({.requests = {{"CS05_05_V01", {fields(7), saveGroup}},
                                                  {"CS05_06_V02", {records(5), saveGroupGoods}},
                                                  {"CS05_08_V01", {records(4), saveGoodsOrder}}}});

} // namespace
} // namespace standin
