#include "intake/goods/AddGoods.h"

#include "core/MessageBox.h"
#include "core/text/Formats.h"
#include "core/text/Strings.h"
#include "intake/goods/MenuRules.h"

namespace intake {

namespace {

QString refusalOf(const TST_LIST& store, const TGOODS_LIST& goods, const Sale& sale, GoodsSource source)
{
    if (isAdultOnly(store, goods) && sale.adultVerifiedOn.trimmed().isEmpty())
        return "성인 인증을 받은 고객만 성인 상품을 추가할 수 있습니다.";
    if (isOnSale(goods))
        return {};
    return source == GoodsSource::Popup ? "중지 상품을 추가할 수 없습니다." : "품절 상품을 추가할 수 없습니다.";
}

GoodsLine newLine(const TGOODS_LIST& goods, PriceKind priceKind, const OptionCodes& codes)
{
    GoodsLine line;
    line.code = goods.ST_GOODS_NO;
    line.unitPrice = toInt64(GetGoodsPrice(priceKind, goods));

    QStringList optionNames;
    for (int i = 0; i < OptionCount; ++i) {
        ChosenOption& chosen = line.options[i];
        chosen.code = codes[i];
        if (const TGOOD_OP* option = goods.optionList(i + 1)->find(codes[i])) {
            chosen.name = option->OPTION_NAME;
            chosen.price = toInt64(option->OPTION_PRICE);
        }
        optionNames.append(chosen.name);
        line.unitPrice = amountOf(static_cast<AmountSum>(line.unitPrice) + chosen.price);
    }
    line.name = nameWithOptions(goods.GOODS_NAME, optionNames);
    return line;
}

void addAddOn(GoodsLine& line, const TGOODS_LIST& goods, const QString& code)
{
    if (const int index = indexOfAddOn(line, code); index >= 0) {
        ++line.addOns[index].quantity;
        return;
    }
    const TGOOD_OP addOn = FindAddGoods(goods, code);
    line.addOns.push_back({.code = code, .name = addOn.OPTION_NAME, .unitPrice = toInt64(addOn.OPTION_PRICE)});
}

void addUnit(GoodsLines& lines, const TGOODS_LIST& goods, PriceKind priceKind, const GoodsChoice& choice)
{
    const int index = indexOfLine(lines, choice.goodsNo, choice.options);
    if (index < 0) {
        lines.push_back(newLine(goods, priceKind, choice.options));
        lines.back().lineNo = static_cast<int>(lines.size());
    }
    if (!choice.addOn.isEmpty())
        addAddOn(index < 0 ? lines.back() : lines[index], goods, choice.addOn);
    else if (index >= 0)
        ++lines[index].quantity;
}

bool removeUnit(GoodsLines& lines, const GoodsChoice& choice)
{
    RowPlace place{.line = indexOfLine(lines, choice.goodsNo, choice.options)};
    if (place.line < 0)
        return false;
    if (!choice.addOn.isEmpty()) {
        place.addOn = indexOfAddOn(lines[place.line], choice.addOn);
        if (!place.isAddOn())
            return false;
    }
    lowerQuantity(lines, place);
    return true;
}

} // namespace

bool proc_Add_Goods(GoodsLines& lines, const Sale& sale, UnitStep step, const GoodsChoice& choice, GoodsSource source)
{
    const TST_LIST* store = ST_LIST.find(sale.storeCode);
    const TGOODS_LIST* goods = store ? store->GOODS_LIST.find(choice.goodsNo) : nullptr;
    if (!goods || choice.goodsNo.isEmpty())
        return false;
    if (step == UnitStep::Remove)
        return removeUnit(lines, choice);

    if (const QString refusal = refusalOf(*store, *goods, sale, source); !refusal.isEmpty()) {
        ShowMsgBox(refusal);
        return false;
    }
    addUnit(lines, *goods, sale.priceKind(), choice);
    return true;
}

} // namespace intake
