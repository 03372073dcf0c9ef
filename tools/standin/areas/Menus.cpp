#include "standin/agency/Agency.h"
#include "standin/agency/Menu.h"
#include "standin/agency/Scope.h"
#include "standin/areas/MenuRows.h"
#include "standin/frame/Area.h"

#include <algorithm>
#include <vector>

// Loading the goods groups of all stores, loading the whole menu of one, and marking its goods sold out.

namespace standin {
namespace {

template <typename Record>
std::vector<std::reference_wrapper<Record>> inViewOrder(Table<Record>& table)
{
    std::vector<std::reference_wrapper<Record>> records(table.begin(), table.end());
    std::ranges::stable_sort(records, {}, &Record::viewOrder);
    return records;
}

Reply goodsGroups(Agency& agency, const Request& request)
{
    Rows rows;
    for (const Store* store : Scope(agency, request).select(agency.stores)) {
        for (const GoodsGroup& group : inViewOrder(menuOf(agency, *store).groups))
            rows << Row{store->code, group.code, group.name, group.status, group.kind};
    }
    return {.rows1 = rows};
}

Reply storeMenu(Agency& agency, const Request& request)
{
    const Store& store = agency.stores.at(request.text(0));
    Menu& menu = menuOf(agency, store);
    Reply reply{.value = compactTime(agency.now())};
    for (const Goods& goods : inViewOrder(menu.goods)) {
        reply.rows1 << goodsRow(store, menu, goods);
        for (const GoodsOption& option : goods.options)
            reply.rows3 << optionRow(store, goods, option);
    }
    for (const GoodsGroup& group : menu.groups) {
        for (const QString& code : group.goods)
            reply.rows2 << groupGoodsRow(store, menu, group, goodsOfChain(agency, store, code));
    }
    return reply;
}

Reply switchSaleStatus(Agency& agency, const Request& request)
{
    Goods& goods = menuOf(agency, agency.stores.at(request.text(0))).goods.at(request.text(1));
    goods.delivery.status = request.text(2) == "1" ? Status::Active : Status::Stopped;
    return {};
}

const AreaRegistration registration({.requests = {{"CS00_05_V01", {fields(5), goodsGroups}},
                                                  {"CS00_06_V04", {fields(2), storeMenu}},
                                                  {"CS05_15_V01", {fields(3), switchSaleStatus}}}});

} // namespace
} // namespace standin
