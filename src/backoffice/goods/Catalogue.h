#pragma once

// The stores' goods as the client holds them, and keeping them in step with the server.

#include "core/records/Store.h"

namespace goods {

/// The store with its menu, which is fetched when it is missing, as it is after each re-synchronisation. Null for an
/// unknown store and when the menu did not arrive.
const TST_LIST* loadedStore(const QString& storeCode);

bool isConvenienceStore(const QString& storeCode);

/// Whether the item has a number and is not deleted.
bool isListed(const TGOODS_LIST& goods);

/// Fetches one item into its store's record and returns it from there, or null.
const TGOODS_LIST* proc_GetGoodsDetailInfo(const QString& storeCode, const QString& goodsNo);

enum class Recount { Options = 1, AddOns };

/// Has the server count the item's options or add-ons again. Its answer only goes to the log.
void proc_ChangeGoodsOptCnt(const QString& goodsNo, Recount what);

} // namespace goods
