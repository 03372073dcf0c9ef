#pragma once

// Which entries of the ordering apps stand for a store's goods.

#include "backoffice/goods/Requests.h"
#include "backoffice/goods/sheets/Sheet.h"

#include <array>

namespace goods {

constexpr int AppCount = 3;
constexpr int SlotsPerApp = 5;

struct MatchedGoods {
    QString number;
    QString name;
    QString price;
    QString status;
    std::array<std::array<Match, SlotsPerApp>, AppCount> apps;
};

using MatchTable = std::vector<MatchedGoods>;

/// All of the store's goods, whatever their status, with empty slots.
MatchTable proc_LinkGoods_Load(const KeyedList<TGOODS_LIST>& goodsList);

/// Replaces every slot by what the server holds.
void proc_LinkGoods_Match(MatchTable& table, const QString& branchCode, const QString& storeCode);

/// Replaces every name by the sheet's, so that the save then removes the matches that the sheet leaves out.
void func_ExcelLinkRead(MatchTable& table, const Sheet& sheet);

/// Sends every slot that has a name or a sequence.
UploadResult func_LinkGoodsSave(const MatchTable& table, const QString& storeCode);

} // namespace goods
