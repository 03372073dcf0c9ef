#pragma once

#include "widgets/grid/CellValue.h"
#include "widgets/grid/GridColumn.h"

/// What a grid needs to know of its records, whatever their type. Grid<Record> implements it.
class RecordSource {
public:
    virtual ~RecordSource() = default;

    virtual CellValue value(int record, int column) const = 0;
    virtual void setValue(int record, int column, const CellValue& value) = 0;
    virtual void move(int from, int to) = 0;

    /// Empty when the records have no key.
    virtual QString key(int record) const = 0;

    /// Whether the record passes the source's own filter.
    virtual bool accepts(int record) const = 0;
    /// Whether it passes the source's search, which is tested only on the records that pass the filters.
    virtual bool matches(int record) const = 0;

    virtual CellStyle rowStyle(int record) const = 0;
    virtual void styleCell(int record, int column, CellStyle& style) const = 0;
    /// False when styleCell() leaves every style as it is.
    virtual bool stylesCells() const = 0;
};
