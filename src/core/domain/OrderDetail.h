#pragma once

#include "core/request/RowLayout.h"

/// The first 73 fields of an order's detail row, as every window that loads one reads them: the store's and the
/// customer's names, the remarks and the address parts among codes, amounts, times and flags. Each window's row goes
/// on with fields of its own, to `fieldCount`.
RowLayout orderDetailLayout(qsizetype fieldCount);
