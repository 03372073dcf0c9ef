#pragma once

#include "core/request/Reply.h"

class RowLayout;

// Both merge into what the stores hold: a known number is updated in place, a new one appended, and a row of status
// "0" marks its entry deleted. A store's sync stamp is only stored once every packet has been applied.

/// Applies the reply of CS00_06_V04, a store's whole menu, to the store at that index of ST_LIST. True when all
/// of it arrived.
bool ApplyStoreGoodsSync(const Replies& packets, int storeIndex);

/// Applies the reply of CS05_01_V02, one goods item, to the stores that its rows name.
void ApplyGoodsDetail(const Replies& packets);

// The rows of CS00_06_V04: the goods, the goods of each group (a group number after the store code) and the options.
// The keyed rows of CS05_01_V02 need none.
const RowLayout& goodsLayout();
const RowLayout& groupGoodsLayout();
const RowLayout& goodsOptionLayout();
