#pragma once

// What both menu boards offer of a store's menu.

#include "core/domain/Lookups.h"

#include <QStringList>

#include <array>
#include <limits>
#include <vector>

namespace intake {

/// A goods item's ORD_STATUS.
namespace SaleStatus {
inline const QString OnSale = "1";
inline const QString SoldOut = "2";
} // namespace SaleStatus

/// A restaurant hides what is sold out. Every other kind of store shows it, with a switch, and marks adult goods.
bool isRestaurant(const TST_LIST& store);
bool isOnSale(const TGOODS_LIST& goods);
bool isAdultOnly(const TST_LIST& store, const TGOODS_LIST& goods);

/// "name(first,second)" of the option names that are not empty; the bare name when there is none.
QString nameWithOptions(const QString& name, QStringList optionNames);

struct MenuGroup {
    QString number; // empty for all goods
    QString name;
};

std::vector<MenuGroup> offeredGroups(const TST_LIST& store);

/// The prices above the band before it, up to its own limit. The first band takes every price.
struct PriceBand {
    const char* caption;
    qint64 limit;
};

constexpr qint64 NoPriceLimit = std::numeric_limits<qint64>::max();
constexpr std::array<PriceBand, 8> PriceBands{{
    {"전체", -1},
    {"5천원이하", 5000},
    {"1만원이하", 10000},
    {"1만5천원이하", 15000},
    {"2만원이하", 20000},
    {"3만원이하", 30000},
    {"4만원이하", 40000},
    {"4만원초과", NoPriceLimit},
}};

struct MenuFilter {
    QString groupNo; // all goods when the store has no such group
    QString name;
    int priceBand = 0;                                 // in PriceBands
    int initialRange = 0;                              // in InitialRanges
    int searchDepth = std::numeric_limits<int>::max(); // how many of all goods are looked at

    bool operator==(const MenuFilter&) const = default;
};

/// What a tile shows.
struct MenuTile {
    QString goodsNo;
    QString name;
    qint64 price = 0;
    bool hasChoices = false; // options or add-ons: a click opens the options panel
    bool adultOnly = false;
    bool hasSaleSwitch = false;
    bool soldOut = false;
};

std::vector<MenuTile> offeredGoods(const TST_LIST& store, PriceKind priceKind, const MenuFilter& filter);

} // namespace intake
