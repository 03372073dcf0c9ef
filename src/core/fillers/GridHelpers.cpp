#include "core/fillers/GridHelpers.h"

#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/records/User.h"

#include <QCheckBox>

#include <algorithm>
#include <array>

namespace {

int rowHeightFor(int fontSize)
{
    constexpr int SmallestFont = 8;
    constexpr std::array Heights{27, 28, 29, 31, 32, 33, 34};
    const int index = fontSize - SmallestFont;
    return index >= 0 && index < std::ssize(Heights) ? Heights[index] : 26;
}

} // namespace

int GridFindNext(GridView* grid, const QString& text, const ColumnId& column, int start)
{
    if (text.trimmed().isEmpty())
        return start;
    for (int record = start; record < grid->recordCount(); ++record) {
        if (grid->isRecordShown(record) && grid->displayText(record, column).contains(text)) {
            grid->focusRecord(record);
            return record + 1;
        }
    }
    ShowMsgBox("찾는 검색어가 더이상 없습니다.");
    return 0;
}

void GridSetColumnValue(GridView* grid, const CellValue& value, const ColumnId& column)
{
    const GridView::Update update(*grid);
    for (int record = 0; record < grid->recordCount(); ++record)
        grid->setValue(record, column, value);
}

void GridSetFilteredValue(GridView* grid, const CellValue& value, const ColumnId& column)
{
    const std::vector<int> shown = grid->shownRecords();
    const GridView::Update update(*grid);
    for (const int record : shown)
        grid->setValue(record, column, value);
}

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

bool GridMoveRow(GridView* grid, MoveDirection direction)
{
    const std::vector<int> shown = grid->shownRecords();
    const auto row = std::ranges::find(shown, grid->focusedRecordIndex());
    const bool upward = direction == MoveDirection::Top || direction == MoveDirection::Up;
    if (row == shown.end() || *row == (upward ? shown.front() : shown.back()))
        return false;

    int target = upward ? row[-1] : row[1];
    if (direction == MoveDirection::Top)
        target = 0;
    else if (direction == MoveDirection::Bottom)
        target = grid->recordCount() - 1;
    grid->moveRecord(*row, target);
    grid->focusRecord(target);
    return true;
}

void GridScroll(QWidget* container, ScrollDirection direction)
{
    if (auto* grid = container->findChild<GridView*>())
        grid->scrollByRows(direction == ScrollDirection::Down ? 1 : -1);
}

void SetGridFontSize(GridView* grid)
{
    USER_SET.DATA_HEIGHT = rowHeightFor(USER_SET.FONT_SIZE);
    if (USER_SET.FONT_SIZE > 0)
        grid->setFontSize(USER_SET.FONT_SIZE);
    grid->setRowHeight(USER_SET.DATA_HEIGHT);
    grid->setHeaderHeight(USER_SET.DATA_HEIGHT + 5);
}
