/*
 * Turns the band paths of the shown columns into header cells in a single pass from left to right.
 * A column extends the bands it shares with its left neighbour, opens new cells for the rest, and
 * then adds its own caption beneath them.
 */
#include "widgets/grid/GridBands.h"

#include "widgets/grid/GridColumns.h"

#include <algorithm>

namespace {

/// How many levels of bands two neighbours have in common.
int sharedLevels(const GridColumn& left, const GridColumn& right)
{
    // The frozen edge splits a band, even one with the same captions on both sides.
    if (left.frozen != right.frozen)
        return 0;
    return static_cast<int>(std::ranges::mismatch(left.band, right.band).in1 - left.band.begin());
}

} // namespace

GridBands::GridBands(const GridColumns& columns, const std::vector<int>& shown)
{
    for (const int column : shown)
        levels = std::max(levels, static_cast<int>(columns[column].band.size()) + 1);

    // Indices rather than pointers, since `cells` may reallocate while it grows.
    std::vector<std::size_t> openBandOfLevel(levels);
    for (int at = 0; at < std::ssize(shown); ++at) {
        const GridColumn& column = columns[shown[at]];
        const int shared = at > 0 ? sharedLevels(columns[shown[at - 1]], column) : 0;
        const int depth = static_cast<int>(column.band.size());
        for (int level = 0; level < depth; ++level) {
            if (level >= shared) {
                openBandOfLevel[level] = cells.size();
                cells.push_back({.caption = column.band[level], .first = at, .firstLevel = level, .lastLevel = level});
            }
            cells[openBandOfLevel[level]].last = at;
        }
        // With three levels, a column under one band takes levels 1 to 2.
        cells.push_back(
            {.caption = column.caption, .first = at, .last = at, .firstLevel = depth, .lastLevel = levels - 1});
    }
}
