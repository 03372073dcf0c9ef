#pragma once

#include "widgets/grid/Grid.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace dispatchmap {

/// Whether a record of the list has the value in the field.
template <typename Record>
bool anyRecordHas(const std::vector<Record>& records, QString Record::*field, const QString& value)
{
    return std::ranges::any_of(records, [&](const Record& record) { return record.*field == value; });
}

/// The columns of the tables, one after the other.
template <typename Row>
typename Grid<Row>::Columns joined(std::initializer_list<typename Grid<Row>::Columns> tables)
{
    typename Grid<Row>::Columns columns;
    for (const auto& table : tables)
        columns.insert(columns.end(), table.begin(), table.end());
    return columns;
}

} // namespace dispatchmap
