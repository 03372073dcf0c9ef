#pragma once

#include "standin/agency/Menu.h"
#include "standin/agency/Organisation.h"
#include "standin/frame/Reply.h"

// The rows in which goods travel, both in a store's whole menu and one item at a time.

namespace standin {

Row goodsRow(const Store& store, Menu& menu, const Goods& goods);
Row groupGoodsRow(const Store& store, Menu& menu, const GoodsGroup& group, const Goods& goods);
Row optionRow(const Store& store, const Goods& goods, const GoodsOption& option);

} // namespace standin
