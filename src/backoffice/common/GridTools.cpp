#include "backoffice/common/GridTools.h"

#include "core/Guard.h"
#include "core/fillers/GridHelpers.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

namespace backoffice {

QLayout* makeMoveButtons(GridView* grid, const std::array<QString, 4>& names, const std::function<void()>& onMoved)
{
    const auto button = [&](MoveDirection direction, const QString& caption, const QString& icon) {
        QPushButton* made = makeButton(names[static_cast<size_t>(direction)], caption, Look::Normal, icon);
        onClick(made, grid, [=] {
            if (GridMoveRow(grid, direction))
                onMoved();
        });
        return made;
    };
    using enum MoveDirection;
    return makeTiles(4, {button(Top, "처음", "chevron-bar-up"), button(Up, "위", "chevron-up"),
                         button(Down, "아래", "chevron-down"), button(Bottom, "마지막", "chevron-bar-down")});
}

} // namespace backoffice
