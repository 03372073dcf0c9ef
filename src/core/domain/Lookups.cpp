/*
 * Answers questions about stores, goods, codes and printers from the global lists as they stand at
 * the moment of the call. Goods and add-ons come back as copies or as a blank that keeps the codes
 * asked for, while findBranchMasterStore points into ST_LIST itself. The price functions rest on
 * discountRuns, which holds the clock against a period and hours kept as digit texts.
 */
#include "core/domain/Lookups.h"

#include "core/text/Times.h"
#include "core/ugnl.h"

#include <algorithm>

namespace {

// The period is two eight-digit days run together and the hours two four-digit times: "09001800"
// splits into "0900" and "1800".
bool discountRuns(const QString& period, const QString& hours)
{
    const QString firstDay = period.left(8);
    const QString lastDay = period.mid(8, 8);
    const QString today = GetWorkDate(TimeFormat::DateDigits);
    // A period of eight characters or fewer has no last day and means no discount. Both end days
    // count.
    return !lastDay.isEmpty() && firstDay <= today && today <= lastDay
           && IsTimeInRange(GetNowStr(TimeFormat::HourMinuteDigits), hours.left(4), hours.mid(4, 4));
}

} // namespace

TGOODS_LIST FindGoods(const QString& storeCode, const QString& goodsNo)
{
    const TST_LIST* store = ST_LIST.find(storeCode);
    const TGOODS_LIST* goods = store ? store->GOODS_LIST.find(goodsNo) : nullptr;
    return goods ? *goods : TGOODS_LIST{.ST_CODE = storeCode, .ST_GOODS_NO = goodsNo};
}

TGOOD_OP FindAddGoods(const TGOODS_LIST& goods, const QString& optionNo)
{
    const TGOOD_OP* addOn = goods.ADD.find(optionNo);
    return addOn ? *addOn : TGOOD_OP{.ST_GOODS_OP_NO = optionNo};
}

bool IsGoodsDiscountNow(const TGOODS_LIST& goods)
{
    return discountRuns(goods.ORD_DN_PERIOD, goods.ORD_DN_TIME);
}

QString GetGoodsPrice(PriceKind kind, const TGOODS_LIST& goods)
{
    // Only Sale looks at the sale's own period. SaleInOrderWindow takes the delivery-order window
    // here, yet falls through to the sale prices below.
    const bool discounted =
        kind == PriceKind::Sale ? discountRuns(goods.SELL_DN_PERIOD, goods.SELL_DN_TIME) : IsGoodsDiscountNow(goods);
    if (kind == PriceKind::Order)
        return discounted ? goods.ORD_DN_PRICE : goods.ORD_PRICE;
    return discounted ? goods.SELL_DN_PRICE : goods.SELL_PRICE;
}

QString GetCodeValue(QStringView group, QStringView code, CodePart part)
{
    for (const TCOM_CODE_LIST& entry : COM_CODE_LIST) {
        if (entry.SY_CODE != group || entry.DT_CODE != code)
            continue;
        if (part == CodePart::Name)
            return entry.DT_NAME;
        return part == CodePart::Value ? entry.DT_VALUE : entry.DT_VALUE2;
    }
    return {};
}

QString GetHdName(const QString& headOfficeCode)
{
    const THD_LIST* headOffice = HD_LIST.find(headOfficeCode);
    // A blank code gives no name even if the list holds an entry under it.
    return headOffice && !headOfficeCode.trimmed().isEmpty() ? headOffice->HD_Name : QString();
}

QString GetBrName(const QString& headOfficeCode, const QString& branchCode)
{
    const THD_LIST* headOffice = HD_LIST.find(headOfficeCode);
    const TBR_LIST* branch = headOffice ? headOffice->BR_LIST.find(branchCode) : nullptr;
    return branch ? branch->BR_Name : QString();
}

QString GetBrMasterDvryType(const QString& branchCode)
{
    const TST_LIST* store = findBranchMasterStore(branchCode);
    return store ? QString(store->DVRY_TYPE_CD) : QString();
}

const TST_LIST* findBranchMasterStore(const QString& branchCode)
{
    const auto found = std::ranges::find_if(
        ST_LIST, [&](const TST_LIST& store) { return store.BR_CODE == branchCode && store.BR_MASTER_YN == u"Y"; });
    // The pointer leads into the list, so it must not be kept across a change of ST_LIST.
    return found == ST_LIST.end() ? nullptr : &*found;
}

int FindStoreByShopType(ShopKind kind)
{
    const auto matches = kind == ShopKind::Delivery ? ShopType::isDeliveryKind : ShopType::isQuickKind;
    const auto found = std::ranges::find_if(ST_LIST, matches, &TST_LIST::SHOP_TYPE);
    return found == ST_LIST.end() ? -1 : static_cast<int>(found - ST_LIST.begin());
}

int FindGrpPrint(const QString& code)
{
    return GRP_PRINT.indexOf(code);
}

bool IsPrinterUsed()
{
    // One set in use is enough; an empty PRINT_SET gives false.
    return std::ranges::any_of(PRINT_SET, &TPRINT_SET::USE_YN);
}
