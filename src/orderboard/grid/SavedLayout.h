#pragma once

// The order and the widths of a grid's columns in a section of the settings file. A check column is never part of them.

#include <QStringList>

class GridView;

namespace board {

void loadLayout(GridView& grid, const QString& section);
void saveLayout(const GridView& grid, const QString& section);

/// Hides the columns that are switched off in the settings window, and shows the others.
void applyColumnChoice(GridView& grid);

/// The captions of the columns that the settings may hide, in their present order.
QStringList choosableColumns(const GridView& grid);

/// Shows or hides the first column with that caption.
void showColumnByCaption(GridView& grid, const QString& caption, bool shown);

} // namespace board
