#pragma once

// What the side pages with a searchable list have in common.

#include "widgets/Layouts.h"
#include "widgets/grid/GridOptions.h"

#include <functional>

class TextEdit;

namespace intake {

/// Rows that are easy to hit, in an order that the operator cannot upset.
constexpr GridOptions SideListOptions{.rowHeight = 40, .headerHeight = 40, .sortable = false, .movableColumns = false};

/// The edit with a button "검색". Enter in the edit does what the button does, unless it is given a job of its own.
QLayout* makeSearchRow(TextEdit* edit, const QString& buttonName, const std::function<void()>& search,
                       const std::function<void()>& onEnter = {});

} // namespace intake
