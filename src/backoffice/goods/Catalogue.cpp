#include "backoffice/goods/Catalogue.h"

#include "backoffice/common/Failures.h"
#include "backoffice/goods/Requests.h"
#include "core/Codes.h"
#include "core/Log.h"
#include "core/MessageBox.h"
#include "core/domain/GoodsMenu.h"
#include "core/text/Language.h"
#include "core/uTcpClient.h"
#include "session/StoreDetails.h"

namespace goods {

const TST_LIST* loadedStore(const QString& storeCode)
{
    return session::proc_Goods2(storeCode) ? ST_LIST.find(storeCode) : nullptr;
}

bool isConvenienceStore(const QString& storeCode)
{
    const TST_LIST* store = ST_LIST.find(storeCode);
    return store && store->SHOP_TYPE == ShopType::Convenience;
}

bool isListed(const TGOODS_LIST& goods)
{
    return !goods.ST_GOODS_NO.isEmpty() && goods.DATA_STATUS != DataStatus::Deleted;
}

const TGOODS_LIST* proc_GetGoodsDetailInfo(const QString& storeCode, const QString& goodsNo)
{
    // The reply stamps the store as loaded, after which the rest of its menu would never be fetched.
    if (!loadedStore(storeCode))
        return nullptr;
    ApplyGoodsDetail(SendRequestList(goodsDetailRequest(storeCode, goodsNo)));
    const TST_LIST* store = ST_LIST.find(storeCode);
    return store ? store->GOODS_LIST.find(goodsNo) : nullptr;
}

void proc_ChangeGoodsOptCnt(const QString& goodsNo, Recount what)
{
    const Reply reply = backoffice::sendAndLog(recountRequest(goodsNo, static_cast<int>(what)));
    if (reply.received)
        WriteLog(reply.ok() ? LAN_SAVED + "\r\n" + reply.message : backoffice::failureText(reply));
    else
        ShowMsgBox(LAN_NET_FAIL);
}

} // namespace goods
