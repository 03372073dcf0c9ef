#pragma once

#include "widgets/grid/GridView.h"

class QCheckBox;

/// Focuses the next shown record, from the start on, whose cell contains the text, and returns where the next search
/// starts. When there is none it says so and returns 0.
int GridFindNext(GridView* grid, const QString& text, const ColumnId& column, int start);

/// In every record, also in those that a filter hides.
void GridSetColumnValue(GridView* grid, const CellValue& value, const ColumnId& column);
void GridSetFilteredValue(GridView* grid, const CellValue& value, const ColumnId& column);

enum class TickScope { AllRows, ShownRows };

/// Makes the box tick or untick the rows in the grid's check column, and show after each single tick whether every
/// row is ticked.
void linkCheckAll(QCheckBox* box, GridView* grid, const QString& column, TickScope scope = TickScope::AllRows);

enum class MoveDirection { Top, Up, Down, Bottom };

/// Moves the focused record; false when there is none or it is at that end already.
bool GridMoveRow(GridView* grid, MoveDirection direction);

enum class ScrollDirection { Up, Down };

/// Scrolls the first grid inside the container by one row.
void GridScroll(QWidget* container, ScrollDirection direction);

/// Gives the grid the user's font size and the row height that goes with it.
void SetGridFontSize(GridView* grid);
