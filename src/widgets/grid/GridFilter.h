#pragma once

#include "widgets/grid/CellValue.h"
#include "widgets/grid/GridColumn.h"

#include <QSet>
#include <QStringList>

#include <functional>
#include <vector>

class GridModel;

/// A condition on a grid's columns, hidden ones included. An empty filter or group imposes nothing.
///
///     grid->setFilter(GridFilter::all({GridFilter::inList("STATUS", {"2001", "2002"}),
///                                      GridFilter::lessOrEqual("DISTANCE", 10)}));
///
/// Cells compare as numbers when the column or the operand is numeric, otherwise as texts; a code column by its codes.
/// An empty cell is less than any value.
class GridFilter {
public:
    /// Tells whether a record passes; null when every record does.
    using Test = std::function<bool(int record)>;

    GridFilter() = default;

    static GridFilter all(std::vector<GridFilter> filters);
    static GridFilter any(std::vector<GridFilter> filters);

    static GridFilter equal(const ColumnId& column, const CellValue& value);
    static GridFilter notEqual(const ColumnId& column, const CellValue& value);
    static GridFilter less(const ColumnId& column, const CellValue& value);
    static GridFilter lessOrEqual(const ColumnId& column, const CellValue& value);

    /// No record passes an empty list.
    static GridFilter inList(const ColumnId& column, const QStringList& values);

    /// "%" stands for any text and "_" for one character. Case is ignored.
    static GridFilter like(const ColumnId& column, const QString& pattern);

    /// For what a user typed: like "%text%", but with no wildcards in the text. An empty text imposes nothing.
    static GridFilter contains(const ColumnId& column, const QString& text);

    /// As contains(), on the text that the cell shows.
    static GridFilter shows(const ColumnId& column, const QString& text);

    /// The cell shows exactly one of the texts.
    static GridFilter showsOneOf(const ColumnId& column, const QSet<QString>& texts);

    Test bind(const GridModel& model) const { return m_bind ? m_bind(model) : Test(); }

private:
    using Binder = std::function<Test(const GridModel&)>;
    using CellTest = std::function<bool(const GridModel&, int record, int column)>;

    static GridFilter fromBinder(Binder bind);
    static GridFilter onCell(const ColumnId& column, CellTest test);
    static GridFilter comparing(const ColumnId& column, const CellValue& value, bool (*accepts)(int order));

    /// The group's result is `decisive` as soon as one member's is.
    static GridFilter group(std::vector<GridFilter> filters, bool decisive);

    Binder m_bind;
};
