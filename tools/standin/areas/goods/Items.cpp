#include "standin/agency/Agency.h"
#include "standin/areas/AppLinks.h"
#include "standin/areas/MenuRows.h"
#include "standin/frame/Area.h"

#include <algorithm>

// Reading and saving one goods item with its options and add-ons, and the upload of a store's options.

namespace standin {
namespace {

Menu& menuAt(Agency& agency, const QString& storeCode)
{
    return menuOf(agency, agency.stores.at(storeCode));
}

Offer offerAt(const Request& request, int first)
{
    return {.price = request.text(first + 1).toInt(),
            .discountPrice = request.text(first + 2).toInt(),
            .status = static_cast<Status>(request.number(first)),
            .discountPeriod = request.text(first + 3),
            .discountHours = request.text(first + 4),
            .dailyLimit = request.text(first + 5).toInt(),
            .orderLimit = request.text(first + 6).toInt()};
}

Reply goodsDetail(Agency& agency, const Request& request)
{
    const Store& store = agency.stores.at(request.text(0));
    Menu& menu = menuOf(agency, store);
    const Goods& goods = menu.goods.at(request.text(1));
    Reply reply{.value = compactTime(agency.now()), .rows1 = {goodsRow(store, menu, goods)}};
    for (const GoodsGroup& group : menu.groups) {
        // Here a group's row ends with the counts of the third and the fourth options.
        const Row row = groupGoodsRow(store, menu, group, goods);
        if (group.goods.contains(goods.code))
            reply.rows2 << row.first(29) + row.mid(31, 2);
    }
    for (const GoodsOption& option : goods.options)
        reply.rows3 << optionRow(store, goods, option);
    return reply;
}

Reply saveBasics(Agency& agency, const Request& request)
{
    if (isAppLinkRequest(request))
        return linkAppStoreName(agency, request);
    const auto [store, code, user, name, status] = request.first<5>();
    Menu& menu = menuAt(agency, store);
    Goods& goods = code.isEmpty() ? menu.goods.add({.code = agency.newNumber()}) : menu.goods.at(code);
    goods.name = name;
    goods.status = static_cast<Status>(status.toInt());
    goods.delivery = offerAt(request, 5);
    goods.memo = request.text(12);
    return {.value = goods.code};
}

Reply saveExtras(Agency& agency, const Request& request)
{
    Goods& goods = menuAt(agency, request.text(0)).goods.at(request.text(1));
    goods.inStore = offerAt(request, 3);
    goods.barcode = request.text(10);
    goods.goodsClass = request.text(11);
    goods.subclass = request.text(12);
    goods.stockKept = request.text(13) == "Y";
    goods.stock = request.text(14).toInt();
    goods.taxed = request.text(15) == "Y";
    return {.value = goods.code};
}

GoodsOption& addOption(Agency& agency, Goods& goods, const QString& kind)
{
    return goods.options.emplace_back(GoodsOption{.code = agency.newNumber(),
                                                  .kind = static_cast<OptionKind>(kind.toInt()),
                                                  .viewOrder = static_cast<int>(goods.options.size())});
}

GoodsOption& optionAt(Goods& goods, const QString& code)
{
    const auto option = std::ranges::find(goods.options, code, &GoodsOption::code);
    if (option == goods.options.end())
        throw Refusal{"옵션을 찾을 수 없습니다: " + code};
    return *option;
}

Reply saveOptions(Agency& agency, const Request& request)
{
    enum { Store, User, Code, GoodsCode, State, Kind, Name, Price };
    for (const QStringList& record : request.records()) {
        Goods& goods = menuAt(agency, record.value(Store)).goods.at(record.value(GoodsCode));
        GoodsOption& option =
            record.value(Code).isEmpty() ? addOption(agency, goods, record.value(Kind)) : optionAt(goods, record[Code]);
        option.status = static_cast<Status>(record.value(State).toInt());
        option.name = record.value(Name);
        option.price = record.value(Price).toInt();
    }
    return {};
}

void setAddOn(Menu& menu, const QString& goodsCode, const QString& addOnCode, int viewOrder, bool offered)
{
    const Goods& addOn = menu.goods.at(addOnCode);
    QList<GoodsOption>& options = menu.goods.at(goodsCode).options;
    options.removeIf(
        [&](const GoodsOption& option) { return option.kind == OptionKind::AddOn && option.code == addOnCode; });
    if (offered)
        options << GoodsOption{addOnCode, OptionKind::AddOn, addOn.name, addOn.delivery.price, viewOrder};
}

Reply saveAddOns(Agency& agency, const Request& request)
{
    enum { Store, Offered, GoodsCode, AddOnCode, Sequence };
    for (const QStringList& record : request.records()) {
        setAddOn(menuAt(agency, record.value(Store)), record.value(GoodsCode), record.value(AddOnCode),
                 record.value(Sequence).toInt(), record.value(Offered) == "1");
    }
    return {};
}

/// The counts are worked out whenever a row is written.
Reply recount(Agency&, const Request&)
{
    return {};
}

Reply frameUpload(Agency& agency, const Request& request)
{
    for (Goods& goods : menuAt(agency, request.text(0)).goods) {
        if (request.text(1) == "0")
            goods.options.clear();
    }
    return {};
}

Reply uploadAddOn(Agency& agency, const Request& request)
{
    const auto [store, goods, addOn, sequence] = request.first<4>();
    setAddOn(menuAt(agency, store), goods, addOn, sequence.toInt(), true);
    return {};
}

Reply uploadOption(Agency& agency, const Request& request)
{
    const auto [store, user, goods, kind, name, price] = request.first<6>();
    GoodsOption& option = addOption(agency, menuAt(agency, store).goods.at(goods), kind);
    option.name = name;
    option.price = price.toInt();
    return {};
}

const AreaRegistration registration({.requests = {{"CS05_01_V02", {fields(2), goodsDetail}},
                                                  {"CS05_02_V01", {fields(6, 13), saveBasics}},
                                                  {"CS05_03_V01", {records(9), saveOptions}},
                                                  {"CS05_04_V01", {fields(16), saveExtras}},
                                                  {"CS05_07_V01", {records(5), saveAddOns}},
                                                  {"CS05_11_V01", {fields(2), recount}},
                                                  {"CS05_12_V01", {fields(4), uploadAddOn}},
                                                  {"CS05_13_V01", {fields(7), uploadOption}},
                                                  {"CS05_14_V01", {fields(2), frameUpload}}}});

} // namespace
} // namespace standin
