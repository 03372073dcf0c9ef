/*
 * Keeps one menu per store in the agency's state and fills it from the store's trade when it is
 * first asked for. Seeding adds the mains, then the sides, then the options that refer to those
 * sides, and last the groups. Looking up goods can therefore create menus, including those of
 * linked stores.
 */
#include "standin/agency/Menu.h"

#include "standin/agency/Agency.h"
#include "standin/agency/Trades.h"

#include <map>

namespace standin {
namespace {

// Map entries stay where they are when others are added, so references to a menu survive the
// seeding of another.
struct Menus {
    std::map<QString, Menu> byStore;
};

/// Seeded codes are made from the store's serial number, so they do not depend on which menu is used first.
QString seededCode(const Store& store, qsizetype index)
{
    // Store 7 starts at 701. Index 100 would give 801, which is the first code of store 8.
    return QString::number(store.serial * 100 + index + 1);
}

/// Returns the codes of the goods added.
QStringList addGoods(Menu& menu, const Store& store, const QList<PricedName>& items, int subclass)
{
    const QString goodsClass = tradeOf(store).goodsClass;
    QStringList codes;
    for (const PricedName& item : items) {
        // The index goes on from the goods already there, so with three mains the sides of store 7
        // start at 704.
        codes << seededCode(store, menu.goods.size());
        menu.goods.add({.code = codes.last(),
                        .name = item.name,
                        .goodsClass = goodsClass,
                        .subclass = goodsClass.right(1) + serialCode("", subclass, 3),
                        .delivery = {.price = item.price},
                        .inStore = {.price = item.price}});
    }
    return codes;
}

// Needs the sides to be in the menu already, as their names and delivery prices are read from
// there.
QList<GoodsOption> optionsOfMains(Menu& menu, const Trade& trade, const QStringList& sides)
{
    QList<GoodsOption> options;
    const auto add = [&](const QString& code, OptionKind kind, const QString& name, int price) {
        options << GoodsOption{code, kind, name, price, static_cast<int>(options.size())};
    };
    for (qsizetype group = 0; group < trade.options.size(); ++group) {
        // Codes run on through the groups, while the kind follows the group: with two choices in
        // the first group, the second group's first choice has code 3 and kind Second. A fifth
        // group would get the value of AddOn.
        for (const PricedName& choice : trade.options[group])
            add(QString::number(options.size() + 1), static_cast<OptionKind>(group + 1), choice.name, choice.price);
    }
    for (const QString& code : sides) {
        const Goods& side = menu.goods.at(code);
        add(code, OptionKind::AddOn, side.name, side.delivery.price);
    }
    return options;
}

void seedMenu(Menu& menu, const Store& store)
{
    const Trade& trade = tradeOf(store);
    // A trade without mains leaves the menu empty, with no groups either.
    if (trade.mains.isEmpty())
        return;
    const QStringList mains = addGoods(menu, store, trade.mains, 1);
    const QStringList sides = addGoods(menu, store, trade.sides, 2);
    const QList<GoodsOption> options = optionsOfMains(menu, trade, sides);
    for (const QString& code : mains)
        menu.goods.at(code).options = options;

    // Group codes reuse the numbers of the goods, so 701 can be both; the two are kept in separate
    // tables.
    menu.groups.add({seededCode(store, 0), "대표상품", GoodsGroupKind::Delivery, mains});
    menu.groups.add({seededCode(store, 1), "추가상품", GoodsGroupKind::Delivery, sides});
    if (store.kind == StoreKind::Restaurant)
        menu.groups.add({seededCode(store, 2), "주방", GoodsGroupKind::Printer, mains});
}

} // namespace

Menu& menuOf(Agency& agency, const Store& store)
{
    // The entry is made before it is seeded, so seeding happens once per store and later edits are
    // kept.
    const auto [entry, isNew] = agency.state<Menus>().byStore.try_emplace(store.code);
    if (isNew)
        seedMenu(entry->second, store);
    // A linked store also sells its main store's signature item.
    if (isNew && !store.mainStore.isEmpty())
        entry->second.goods.add(menuOf(agency, agency.stores.at(store.mainStore)).goods[0]).options.clear();
    return entry->second;
}

Goods& goodsOfChain(Agency& agency, const Store& store, const QString& code)
{
    // The store's own goods win over those of a linked store with the same code.
    if (Goods* own = menuOf(agency, store).goods.find(code))
        return *own;
    for (const Store& linked : agency.stores) {
        // The link is tested first, so that the menus of unrelated stores are not seeded by a
        // search.
        if (Goods* goods = linked.mainStore == store.code ? menuOf(agency, linked).goods.find(code) : nullptr)
            return *goods;
    }
    throw Refusal{"상품을 찾을 수 없습니다: " + code};
}

} // namespace standin
