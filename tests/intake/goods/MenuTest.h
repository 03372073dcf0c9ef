/*
 * Fills one store's menu in the shared ST_LIST and gives tests a goods list to add choices to.
 * store() finds or creates the record for the sale's code, addGoods() and addOption() fill it, and
 * addGroup() builds on goods already there. add() then runs proc_Add_Goods on the fixture's own
 * lines, and rows() turns the outcome into text to compare.
 */
#pragma once

#include "core/text/Hangul.h"
#include "core/ugnl.h"
#include "intake/goods/MenuPage.h"
#include "support/SessionTest.h"

/// A restaurant "T000001" with a small menu, and an order for it.
class MenuTest : public SessionTest {
protected:
    MenuTest()
    {
        store().ST_CODE = sale.storeCode;
        store().SHOP_TYPE = "1";
        TGOODS_LIST& chicken = addGoods("12", "치킨", 18000);
        // Differs from the order price of 18000, so a test can tell which of the two prices was
        // used.
        chicken.SELL_PRICE = "16000";
        // View orders 10 and 9 tell number order from text order: as numbers 뼈 comes first, as
        // text 순살 would.
        addOption(chicken.OP1, "2", "순살", "2000", "10");
        addOption(chicken.OP1, "1", "뼈", "0", "9");
        addOption(chicken.OP1, "9", "단종", "0", "1").DATA_STATUS = "0";
        addOption(chicken.OP3, "3", "매운맛", "500", "1");
        addOption(chicken.ADD, "77", "치즈볼", "5000", "1");
        addGoods("2", "콜라", 2000);
    }

    TST_LIST& store() { return ST_LIST.findOrAdd(sale.storeCode); }

    TGOODS_LIST& addGoods(const QString& number, const QString& name, int price)
    {
        return store().GOODS_LIST.add(number, {.ST_GOODS_NO = number,
                                               .GOODS_NAME = name,
                                               .GOODS_NAM = GetChosung(name),
                                               .DATA_STATUS = "1",
                                               .ORD_PRICE = QString::number(price),
                                               .ORD_STATUS = "1",
                                               .SELL_PRICE = QString::number(price)});
    }

    void addGroup(const QString& number, const QString& name, const QString& use, const QStringList& goods = {})
    {
        auto& group = store().GOODS_GRP_LST.add(
            number, {.GRP_NO = number, .GRP_NAME = name, .DATA_STATUS = "1", .GRP_USE_TYPE = use});
        // The result of find() is dereferenced at once, so goods must be added before a group
        // names them.
        for (const QString& goodsNo : goods)
            group.GOODS.add(goodsNo, *store().GOODS_LIST.find(goodsNo));
    }

    /// Each row as "name unit price x quantity", an add-on after "+".
    QStringList rows() const
    {
        QStringList texts;
        const auto describe = [](const intake::GoodsRow& row) {
            return QString("%1 %2x%3").arg(row.name).arg(row.unitPrice).arg(row.quantity);
        };
        for (const intake::GoodsLine& line : lines) {
            texts << describe(line);
            // Add-ons follow their own line: a dish with one 치즈볼 gives two texts, the second "+치즈볼
            // 5000x1".
            for (const intake::GoodsRow& addOn : line.addOns)
                texts << "+" + describe(addOn);
        }
        return texts;
    }

    bool add(const intake::GoodsChoice& choice) { return proc_Add_Goods(lines, sale, intake::UnitStep::Add, choice); }

    intake::Sale sale{.storeCode = "T000001"};
    intake::GoodsLines lines;
    intake::Amounts amounts;

private:
    static TGOOD_OP& addOption(KeyedList<TGOOD_OP>& list, const QString& code, const QString& name,
                               const QString& price, const QString& order)
    {
        return list.add(code, {.ST_GOODS_OP_NO = code,
                               .DATA_STATUS = "1",
                               .OPTION_NAME = name,
                               .OPTION_PRICE = price,
                               .VIEW_ORDER = order});
    }
};
