#pragma once

#include "core/records/Store.h"

/// A copy of a store's goods item; when there is none, an empty record that holds the two codes.
TGOODS_LIST FindGoods(const QString& storeCode, const QString& goodsNo);

/// A copy of an add-on; when there is none, an empty record that holds the number.
TGOOD_OP FindAddGoods(const TGOODS_LIST& goods, const QString& optionNo);

/// Whether the delivery-order discount runs now.
bool IsGoodsDiscountNow(const TGOODS_LIST& goods);

enum class PriceKind {
    Order,
    SaleInOrderWindow, // the sale prices under the delivery-order discount's period and hours
    Sale,
};

/// The discounted price while the discount runs, else the regular one.
QString GetGoodsPrice(PriceKind kind, const TGOODS_LIST& goods);

enum class CodePart { Name, Value, Value2 };

// These give an empty text for an unknown code.
QString GetCodeValue(QStringView group, QStringView code, CodePart part = CodePart::Name);
QString GetHdName(const QString& headOfficeCode);
QString GetBrName(const QString& headOfficeCode, const QString& branchCode);
QString GetBrMasterDvryType(const QString& branchCode);

/// The first store that stands for the branch, or nullptr.
const TST_LIST* findBranchMasterStore(const QString& branchCode);

enum class ShopKind { Delivery, Quick };

/// The index in ST_LIST of the first store of that kind, or -1.
int FindStoreByShopType(ShopKind kind);

/// The index in GRP_PRINT, or -1.
int FindGrpPrint(const QString& code);

bool IsPrinterUsed();
