#pragma once

// The order and the widths of a grid's columns in a section of the settings file. A check column is never part of them.

class GridView;
class QString;

namespace board {

void loadLayout(GridView& grid, const QString& section);
void saveLayout(const GridView& grid, const QString& section);

/// Hides the columns that are switched off in the settings window, and shows the others.
void applyColumnChoice(GridView& grid);

} // namespace board
