/*
 * Changes a goods item's sale status after a question to the user: the server is told first, and
 * the menu in memory follows when the request succeeds, so a refusal or a failure leaves that menu
 * as it was.
 */
#include "intake/goods/SaleSwitch.h"

#include "core/MessageBox.h"
#include "core/records/Store.h"
#include "core/request/Actions.h"
#include "core/text/Language.h"
#include "intake/goods/MenuRules.h"

namespace intake {
namespace {

void proc_Mod_Goods_Status(TST_LIST& store, const QString& goodsNo, const QString& status)
{
    const auto markIn = [&](KeyedList<TGOODS_LIST>& list) {
        if (TGOODS_LIST* goods = list.find(goodsNo))
            goods->ORD_STATUS = status;
    };
    // Each group holds its own copy of the goods, so marking the store's list alone would not do.
    markIn(store.GOODS_LIST);
    for (TST_GOODS_GROUP_LIST& group : store.GOODS_GRP_LST)
        markIn(group.GOODS);
}

} // namespace

bool proc_GUSE_Click(const QString& storeCode, const QString& goodsNo, const QString& status)
{
    const QString word = status == SaleStatus::OnSale ? "판매" : "품절";
    if (!askYesNo("[" + word + "]상태로 변경하시겠습니까?"))
        return false;
    if (!sendOrExplain({.id = "CS05_15_V01", .params = {storeCode, goodsNo, status}}, LAN_FAILED + "\n").ok())
        return false;
    if (TST_LIST* store = ST_LIST.find(storeCode))
        proc_Mod_Goods_Status(*store, goodsNo, status);
    ShowMsgBox("상태를 변경했습니다");
    return true;
}

} // namespace intake
