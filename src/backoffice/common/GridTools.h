#pragma once

#include "widgets/grid/GridView.h"

#include <array>
#include <functional>

class QLayout;

namespace backoffice {

/// The buttons "처음", "위", "아래" and "마지막", under these object names, which move the grid's focused row.
QLayout* makeMoveButtons(GridView* grid, const std::array<QString, 4>& names, const std::function<void()>& onMoved);

} // namespace backoffice
