#pragma once

#include "core/request/Row.h"
#include "widgets/grid/Grid.h"

/// A grid straight over reply rows, for a list that is only shown.
using RowGrid = Grid<Row>;

/// A column's way to one field of a row: `{{.name = "CASH", .kind = Amount}, RowField{Ledger::Cash}}`.
struct RowField {
    FieldIndex index;

    CellValue operator()(const Row& row) const { return row.view(index); }
    void set(Row& row, const CellValue& value) const { row = row.with(index, value.toText()); }
};
