#pragma once

#include "standin/agency/Organisation.h"
#include "standin/agency/Table.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace standin {

class Agency;

/// The view order of what was never put in order, which comes last.
constexpr int Unordered = 1'000'000;

enum class OptionKind { First = 1, Second, Third, Fourth, AddOn };

struct GoodsOption {
    QString code; ///< For an add-on, the code of the goods added.
    OptionKind kind = OptionKind::First;
    QString name;
    int price = 0;
    int viewOrder = 0;
    Status status = Status::Active;
};

/// The terms on which goods are sold one way: by delivery, or in the store.
struct Offer {
    int price = 0;
    int discountPrice = 0;
    Status status = Status::Active; ///< Stopped is sold out.
    QString discountPeriod;         ///< The first and the last day, "yyyyMMddyyyyMMdd".
    QString discountHours;          ///< "HHmmHHmm"
    int dailyLimit = 0;
    int orderLimit = 0;
};

struct Goods {
    QString code;
    QString name;
    QString goodsClass; ///< A common code of "C1".
    QString subclass;   ///< A common code of "C2".
    Offer delivery;
    Offer inStore;
    QList<GoodsOption> options;
    QString memo;
    QString barcode;
    bool taxed = true;
    bool adultsOnly = false;
    bool stockKept = false;
    int stock = 0;
    Status status = Status::Active;
    int viewOrder = Unordered;
};

enum class GoodsGroupKind { InStore = 1, Delivery = 3, Statistics, Printer };

struct GoodsGroup {
    QString code;
    QString name;
    GoodsGroupKind kind = GoodsGroupKind::Delivery;
    QStringList goods;
    Status status = Status::Active;
    int viewOrder = Unordered;
};

struct Menu {
    Table<GoodsGroup> groups;
    Table<Goods> goods;
};

/// The store's menu, seeded on first use. Quick, call-van and cargo stores start with an empty one.
Menu& menuOf(Agency& agency, const Store& store);

/// Goods of the store or of one that is linked to it: a main store's groups may hold both.
Goods& goodsOfChain(Agency& agency, const Store& store, const QString& code);

} // namespace standin
