#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

/// A figure as a reply writes it, and as an amount shows it.
struct ShownFigure {
    QString written;
    QString shown;
};

/// Figures beyond either end of 64-bit integers, written in digits, which show as none, and one within that a real
/// still holds exactly; then the ones given.
inline std::vector<ShownFigure> figuresAtTheEnds(std::initializer_list<ShownFigure> more = {})
{
    std::vector<ShownFigure> figures{{"1000000000000000000000000000000", "0"},
                                     {"-10000000000000000000", "0"},
                                     {"9007199254740992", "9,007,199,254,740,992"}};
    figures.insert(figures.end(), more);
    return figures;
}
