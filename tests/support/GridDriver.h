#pragma once

#include "widgets/grid/GridView.h"

#include <QSet>
#include <QStringList>

class GridTable;

/// Reads a grid as the user sees it and works it with real mouse and key events. A "row" counts the shown rows from
/// the top. A row or column that is not there throws, which fails the test.
class GridDriver {
public:
    explicit GridDriver(GridView& grid);

    /// Drives the grid with this object name inside the window.
    GridDriver(QWidget& window, const QString& gridName);

    GridView& grid() const { return m_grid; }
    int rowCount() const { return m_grid.shownCount(); }
    int recordAt(int row) const { return m_grid.shownRecords().at(row); }

    /// The first row that shows the text in the column, or -1.
    int rowOf(const ColumnId& column, const QString& text) const;

    /// -1 when none is focused.
    int focusedRow() const;

    QStringList texts(const ColumnId& column) const;
    QString text(int row, const ColumnId& column) const { return m_grid.displayText(recordAt(row), column); }
    CellStyle style(int row, const ColumnId& column) const { return m_grid.cellStyle(recordAt(row), column); }
    QString footer(const ColumnId& column) const { return m_grid.footerText(column); }

    void click(int row, const ColumnId& column, Qt::KeyboardModifiers modifiers = {});
    void doubleClick(int row, const ColumnId& column, Qt::KeyboardModifiers modifiers = {});
    void rightClick(int row, const ColumnId& column);
    void clickHeader(const ColumnId& column, Qt::KeyboardModifiers modifiers = {});
    /// Opens the list of values under the column's filter button and ticks these texts alone; none lifts the
    /// column's filter.
    void chooseValues(const ColumnId& column, const QSet<QString>& texts);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Turns the mouse wheel over the rows by notches, a positive number downwards.
    void turnWheel(int notches);
    /// Clicks the vertical scroll bar at its lower end, below the handle unless that is at the bottom: a page down.
    void clickScrollBarEnd();

    /// Clicks the cell, types the text (or picks the item of that name) and presses Enter.
    void edit(int row, const ColumnId& column, const QString& text);
    /// As edit(), key by key, over the text that the editor selects.
    void typeKeys(int row, const ColumnId& column, const QString& keys);

    /// The open in-place editor, or null.
    QWidget* editor() const;

    /// The middle of the cell in the rows' viewport, scrolled into view first.
    QPoint centreOf(int row, const ColumnId& column);

private:
    int revealed(const ColumnId& column);

    GridView& m_grid;
    GridTable& m_table;
};
