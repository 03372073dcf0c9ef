#pragma once

#include "core/domain/Lookups.h"
#include "intake/goods/GoodsLines.h"

namespace intake {

/// What the goods rules need to know of the order.
struct Sale {
    QString storeCode;
    bool takeout = false;    // any order whose kind is not "배달"
    QString adultVerifiedOn; // the customer's app verification date; blank when there is none

    PriceKind priceKind() const { return takeout ? PriceKind::SaleInOrderWindow : PriceKind::Order; }
};

/// A goods item with its options, or one add-on of such a line.
struct GoodsChoice {
    QString goodsNo;
    OptionCodes options;
    QString addOn;
};

enum class UnitStep { Add, Remove };

/// The popup words one refusal differently.
enum class GoodsSource { Window, Popup };

/// Adds or removes one unit; adding an add-on creates its line when that is missing. False when nothing changed:
/// unknown goods, nothing to remove, or adult or sold-out goods, whose refusal is shown.
bool proc_Add_Goods(GoodsLines& lines, const Sale& sale, UnitStep step, const GoodsChoice& choice,
                    GoodsSource source = GoodsSource::Window);

} // namespace intake
