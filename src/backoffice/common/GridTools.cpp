#include "backoffice/common/GridTools.h"

#include "core/Guard.h"
#include "core/fillers/GridHelpers.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

namespace backoffice {

void linkCheckAll(QCheckBox* box, GridView* grid, const QString& column, TickScope scope)
{
    const auto tickRows = scope == TickScope::AllRows ? GridSetColumnValue : GridSetFilteredValue;
    onClick(box, grid, [=] { tickRows(grid, box->isChecked(), column); });
    connectGuarded(grid, &GridView::cellEdited, box, column + "PropertiesChange", [=] {
        bool allTicked = true;
        for (int record = 0; allTicked && record < grid->recordCount(); ++record)
            allTicked = grid->value(record, column).toBool();
        box->setChecked(allTicked);
    });
}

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
