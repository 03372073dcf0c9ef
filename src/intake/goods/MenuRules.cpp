/*
 * Decides which groups and goods of a store's menu are offered and turns each item that passes the
 * filter into a tile. offeredGoods tests the list entry first, then finds the full item in the
 * store's own list and takes price, choices and sale state from there. The restaurant test steers
 * both functions: it selects the groups and says whether sold-out goods disappear or get a switch.
 * Nothing here changes the store, and the results are copies.
 */
#include "intake/goods/MenuRules.h"

#include "core/Codes.h"
#include "core/text/Strings.h"
#include "intake/InitialRange.h"

#include <algorithm>

namespace intake {

namespace {

bool inPriceBand(qint64 price, int band)
{
    // The lower limit is excluded and the upper one included: band 2 takes 5001 to 10000, and band
    // 1 also takes 0, since its lower limit is -1.
    return band <= 0 || (PriceBands.at(band - 1).limit < price && price <= PriceBands.at(band).limit);
}

bool hasChoices(const TGOODS_LIST& goods)
{
    const std::array lists{&goods.OP1, &goods.OP2, &goods.OP3, &goods.OP4, &goods.ADD};
    return !std::ranges::all_of(lists, &KeyedList<TGOOD_OP>::empty);
}

} // namespace

bool isRestaurant(const TST_LIST& store)
{
    return store.SHOP_TYPE == ShopType::Delivery;
}

bool isOnSale(const TGOODS_LIST& goods)
{
    return goods.ORD_STATUS == SaleStatus::OnSale;
}

bool isAdultOnly(const TST_LIST& store, const TGOODS_LIST& goods)
{
    return !isRestaurant(store) && goods.ADULT_YN == u"Y";
}

QString nameWithOptions(const QString& name, QStringList optionNames)
{
    // The list is a copy, so the caller's stays whole. "Tea" with "Large", "" and "Ice" gives
    // "Tea(Large,Ice)".
    optionNames.removeAll(QString());
    return optionNames.isEmpty() ? name : name + "(" + optionNames.join(u',') + ")";
}

std::vector<MenuGroup> offeredGroups(const TST_LIST& store)
{
    std::vector<MenuGroup> groups;
    for (const TST_GOODS_GROUP_LIST& group : store.GOODS_GRP_LST) {
        const QString& use = group.GRP_USE_TYPE;
        const bool forOrders = isRestaurant(store) ? use != GoodsGroupType::Statistics && use != GoodsGroupType::Printer
                                                   : use == GoodsGroupType::Delivery;
        if (forOrders && group.DATA_STATUS == DataStatus::Normal)
            groups.push_back({.number = group.GRP_NO, .name = group.GRP_NAME});
    }
    return groups;
}

std::vector<MenuTile> offeredGoods(const TST_LIST& store, PriceKind priceKind, const MenuFilter& filter)
{
    const TST_GOODS_GROUP_LIST* group = store.GOODS_GRP_LST.find(filter.groupNo);
    const KeyedList<TGOODS_LIST>& entries = group ? group->GOODS : store.GOODS_LIST;
    // searchDepth limits just the search through all goods; a chosen group is looked through to
    // its end.
    const int count = group ? entries.size() : std::min(entries.size(), filter.searchDepth);

    std::vector<MenuTile> tiles;
    for (int i = 0; i < count; ++i) {
        const TGOODS_LIST& entry = entries[i];
        if (entry.DATA_STATUS != DataStatus::Normal || (isRestaurant(store) && !isOnSale(entry))
            || !entry.GOODS_NAME.contains(filter.name)
            || !InitialRanges.at(filter.initialRange).contains(entry.GOODS_NAM))
            continue;

        // A group holds copies without options.
        const TGOODS_LIST* goods = group ? store.GOODS_LIST.find(entry.ST_GOODS_NO) : &entry;
        // A group entry whose number is not in the store's list gets no tile.
        if (!goods)
            continue;
        const qint64 price = toInt64(GetGoodsPrice(priceKind, *goods));
        if (!inPriceBand(price, filter.priceBand))
            continue;
        tiles.push_back({.goodsNo = goods->ST_GOODS_NO,
                         .name = goods->GOODS_NAME,
                         .price = price,
                         .hasChoices = hasChoices(*goods),
                         .adultOnly = isAdultOnly(store, *goods),
                         .hasSaleSwitch = !isRestaurant(store),
                         .soldOut = !isOnSale(*goods)});
    }
    return tiles;
}

} // namespace intake
