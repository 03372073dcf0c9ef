#pragma once

#include <QString>

#include <vector>

class GridColumns;

/// The captions of a grid's header, arranged in levels: bands above, and the columns' own captions below them.
struct GridBands {
    struct Cell {
        QString caption;

        // Positions among the shown columns, both included.
        int first = 0;
        int last = 0;

        int firstLevel = 0;
        int lastLevel = 0;
    };

    GridBands(const GridColumns& columns, const std::vector<int>& shown);

    bool isBand(const Cell& cell) const { return cell.lastLevel < levels - 1; }

    int levels = 1;
    std::vector<Cell> cells;
};
