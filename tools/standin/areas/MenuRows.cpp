#include "standin/areas/MenuRows.h"

#include "standin/agency/CommonCodes.h"

#include <algorithm>

namespace standin {

Row goodsRow(const Store& store, Menu& menu, const Goods& goods)
{
    const auto optionCount = [&](OptionKind kind) {
        return std::ranges::count_if(goods.options, [&](const GoodsOption& option) {
            return option.kind == kind && option.status != Status::Deleted;
        });
    };
    const auto groupCount =
        std::ranges::count_if(menu.groups, [&](const GoodsGroup& group) { return group.goods.contains(goods.code); });

    return sparseRow(38, {{0, store.code},
                          {1, goods.code},
                          {2, goods.name},
                          {3, goods.status},
                          {5, goods.goodsClass},
                          {6, goods.subclass},
                          {7, codeName("C1", goods.goodsClass)},
                          {8, codeName("C2", goods.subclass)},
                          {9, groupCount},
                          {10, goods.delivery.price},
                          {11, goods.delivery.discountPrice},
                          {12, goods.delivery.status},
                          {13, goods.delivery.discountPeriod},
                          {14, goods.delivery.discountHours},
                          {15, goods.inStore.price},
                          {16, goods.inStore.discountPrice},
                          {17, goods.inStore.status},
                          {18, goods.inStore.discountPeriod},
                          {19, goods.inStore.discountHours},
                          {20, goods.delivery.dailyLimit},
                          {21, goods.delivery.orderLimit},
                          {22, goods.inStore.dailyLimit},
                          {23, goods.inStore.orderLimit},
                          {24, goods.taxed},
                          {25, optionCount(OptionKind::First)},
                          {26, optionCount(OptionKind::Second)},
                          {27, optionCount(OptionKind::AddOn)},
                          {30, optionCount(OptionKind::Third)},
                          {31, optionCount(OptionKind::Fourth)},
                          {33, goods.memo},
                          {34, goods.stockKept},
                          {35, goods.stock},
                          {36, goods.barcode},
                          {37, goods.adultsOnly}});
}

Row groupGoodsRow(const Store& store, Menu& menu, const GoodsGroup& group, const Goods& goods)
{
    Row row = goodsRow(store, menu, goods);
    row.insert(1, group.code);
    return row;
}

Row optionRow(const Store& store, const Goods& goods, const GoodsOption& option)
{
    Row row{store.code, goods.code, option.code, option.status, option.kind, option.name, option.price};
    return row + Row{option.viewOrder, "", ""};
}

} // namespace standin
