#pragma once

#include "core/text/Formats.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace intake {

constexpr int OptionCount = 4;

/// The most that the "+" of a row and the keypad allow; a tile can go beyond it.
constexpr int MaxQuantity = 99;

/// The codes of options 1 to 4, empty where none is chosen.
using OptionCodes = std::array<QString, OptionCount>;

struct ChosenOption {
    QString code;
    QString name;
    qint64 price = 0;

    bool operator==(const ChosenOption&) const = default;
};

/// What a goods line and an add-on have in common.
struct GoodsRow {
    QString code;
    QString name;
    qint64 unitPrice = 0;
    int quantity = 1;

    /// 0, as a figure that no 64-bit integer holds reads, when the product does not fit.
    qint64 amount() const { return amountOf(static_cast<AmountSum>(unitPrice) * quantity); }
    bool operator==(const GoodsRow&) const = default;
};

/// One goods item with its options, whose names are inside its name and whose prices are inside its unit price.
struct GoodsLine : GoodsRow {
    int lineNo = 0;
    std::array<ChosenOption, OptionCount> options;
    std::vector<GoodsRow> addOns;

    bool operator==(const GoodsLine&) const = default;
};

/// The place of a goods line, or of one of its add-ons. It holds until a row is added or removed.
struct RowPlace {
    int line = -1;
    int addOn = -1;

    bool isAddOn() const { return addOn >= 0; }
};

/// The goods of an order.
using GoodsLines = std::vector<GoodsLine>;

/// The index of the first line of these goods with just these options, or -1.
int indexOfLine(const GoodsLines& lines, const QString& goodsNo, const OptionCodes& options);

/// The index of the add-on in the line, or -1.
int indexOfAddOn(const GoodsLine& line, const QString& code);

/// Every row from top to bottom, each line followed by its add-ons.
std::vector<RowPlace> allPlaces(const GoodsLines& lines);

/// A name for the row that holds while other rows come and go.
QString keyOfRow(const GoodsLines& lines, RowPlace place);
std::optional<RowPlace> placeOfRow(const GoodsLines& lines, const QString& key);

/// Throws std::out_of_range when there is no such row.
GoodsRow& rowAt(GoodsLines& lines, RowPlace place);

/// A goods line takes its add-ons with it.
void removeRow(GoodsLines& lines, RowPlace place);

/// Takes one unit off the row; the last unit removes it.
void lowerQuantity(GoodsLines& lines, RowPlace place);

/// The sum of all lines and add-ons.
qint64 goodsTotal(const GoodsLines& lines);

} // namespace intake
