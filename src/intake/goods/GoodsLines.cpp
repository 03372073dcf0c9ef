#include "intake/goods/GoodsLines.h"

#include <algorithm>

namespace intake {

int indexOfLine(const GoodsLines& lines, const QString& goodsNo, const OptionCodes& options)
{
    const auto found = std::ranges::find_if(lines, [&](const GoodsLine& line) {
        return line.code == goodsNo && std::ranges::equal(line.options, options, {}, &ChosenOption::code);
    });
    return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
}

int indexOfAddOn(const GoodsLine& line, const QString& code)
{
    const auto found = std::ranges::find(line.addOns, code, &GoodsRow::code);
    return found == line.addOns.end() ? -1 : static_cast<int>(found - line.addOns.begin());
}

std::vector<RowPlace> allPlaces(const GoodsLines& lines)
{
    std::vector<RowPlace> places;
    for (int line = 0; line < std::ssize(lines); ++line) {
        for (int addOn = -1; addOn < std::ssize(lines[line].addOns); ++addOn)
            places.push_back({line, addOn});
    }
    return places;
}

QString keyOfRow(const GoodsLines& lines, RowPlace place)
{
    // A loaded order may hold the same goods twice, which only the line number tells apart.
    const GoodsLine& line = lines.at(place.line);
    QString key = QString::number(line.lineNo) + "," + line.code;
    for (const ChosenOption& option : line.options)
        key += "," + option.code;
    return place.isAddOn() ? key + "," + line.addOns.at(place.addOn).code : key;
}

std::optional<RowPlace> placeOfRow(const GoodsLines& lines, const QString& key)
{
    for (const RowPlace place : allPlaces(lines)) {
        if (keyOfRow(lines, place) == key)
            return place;
    }
    return std::nullopt;
}

GoodsRow& rowAt(GoodsLines& lines, RowPlace place)
{
    GoodsLine& line = lines.at(place.line);
    return place.isAddOn() ? line.addOns.at(place.addOn) : line;
}

void removeRow(GoodsLines& lines, RowPlace place)
{
    std::vector<GoodsRow>& addOns = lines.at(place.line).addOns;
    if (place.isAddOn())
        addOns.erase(addOns.begin() + place.addOn);
    else
        lines.erase(lines.begin() + place.line);
}

void lowerQuantity(GoodsLines& lines, RowPlace place)
{
    if (--rowAt(lines, place).quantity <= 0)
        removeRow(lines, place);
}

qint64 goodsTotal(const GoodsLines& lines)
{
    AmountSum total = 0;
    for (const GoodsLine& line : lines) {
        total += line.amount();
        for (const GoodsRow& addOn : line.addOns)
            total += addOn.amount();
    }
    return amountOf(total);
}

} // namespace intake
