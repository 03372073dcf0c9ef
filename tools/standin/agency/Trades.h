#pragma once

#include "standin/agency/Organisation.h"

#include <QList>
#include <QString>

namespace standin {

struct PricedName {
    QString name;
    int price = 0;
};

/// What a store deals in. Its name and its menu are made from this.
struct Trade {
    QString signboard; ///< Ends the store's name.
    QString goodsClass;
    QList<PricedName> mains;
    QList<PricedName> sides;
    QList<QList<PricedName>> options; ///< The option groups of every main item.
};

const Trade& tradeOf(const Store& store);

} // namespace standin
