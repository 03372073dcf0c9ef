#pragma once

#include "widgets/grid/GridView.h"

#include <array>
#include <functional>

class QCheckBox;
class QLayout;

namespace backoffice {

enum class TickScope { AllRows, ShownRows };

/// Makes the box tick or untick the rows in the grid's check column, and show after each single tick whether every
/// row is ticked.
void linkCheckAll(QCheckBox* box, GridView* grid, const QString& column, TickScope scope = TickScope::AllRows);

/// The buttons "처음", "위", "아래" and "마지막", under these object names, which move the grid's focused row.
QLayout* makeMoveButtons(GridView* grid, const std::array<QString, 4>& names, const std::function<void()>& onMoved);

} // namespace backoffice
