#pragma once

#include "core/request/RowLayout.h"

/// The first 73 fields of an order's detail row, as every window that loads one reads them: the store's and the
/// customer's names, the remarks and the address parts among codes, amounts, times and flags. Each window's row goes
/// on with fields of its own, to `fieldCount`.
RowLayout orderDetailLayout(qsizetype fieldCount);

/// The rows of an order's detail (CS01_13_V01, and CS01_44_V01 for a same-day order), in either form of the rows: the
/// order, which ends with the customer's name; its goods lines with their options; and the add-ons of those lines.
const RowLayout& orderHeaderLayout();
const RowLayout& orderGoodsLayout();
const RowLayout& orderAddOnLayout();
