#pragma once

#include "core/Codes.h"
#include "core/request/Reply.h"

#include <QString>

#include <vector>

namespace storeinfo {

namespace PriceType {
inline const QString Fixed = "1";
inline const QString Added = "2";
} // namespace PriceType

/// An area around a store with its delivery price.
struct Block {
    QString number; ///< Empty until the server has given one.
    QString name;
    QString price = "0"; ///< As shown or typed, perhaps with thousands separators.
    QString priceType = PriceType::Fixed;
    QString status = DataStatus::Normal;

    static Block fromRow(const Row& row);

    QString plainPrice() const { return QString(price).remove(u','); }
    /// Why it cannot be saved; empty when it can.
    QString objection() const;
};

/// Saves or deletes the block. A refusal is shown, and a missing reply is logged.
Reply sendBlock(const QString& storeCode, const Block& block);

/// Latitude and longitude, in the digits that the page or the server wrote.
struct Point {
    QString y;
    QString x;
};

using Polygon = std::vector<Point>;

/// Reads "y,x,y,x". Empty unless these are two or more whole points and every value is a number.
Polygon parsePolygon(const QString& text);

/// One block's rows of points as the map pages take them: "y,x,y,x".
QString polygonText(const Rows& points);

/// The same for the rows of several blocks, with "|" between blocks.
QString polygonsText(const Rows& points);

} // namespace storeinfo
