/*
 * Builds a grid of places with a tick column and a two-line address column, and keeps its
 * select-all box in step with the rows. Replacing the lines or taking the ticked ones leaves that
 * box unchecked.
 */
#include "backoffice/storeinfo/grouping/PlaceList.h"

#include "core/fillers/GridHelpers.h"

namespace storeinfo {
namespace {

const QString TickColumn = "CHK";

Grid<PlaceLine>::Columns placeColumns()
{
    return {
        {{.name = TickColumn, .kind = ColumnKind::Check, .width = 32, .editable = true}, &PlaceLine::ticked},
        {{.name = "CAPTION", .caption = "주소", .stretch = true, .lines = 2}, &PlaceLine::caption},
    };
}

} // namespace

PlaceList::PlaceList(const QString& name, const QString& checkAllName)
    : Grid(placeColumns(), {.rowHeight = 45, .sortable = false, .movableColumns = false})
    , m_checkAll(makeCheckBox(checkAllName, "전체"))
{
    setObjectName(name);
    setRowStyle([](const PlaceLine&) { return CellStyle{.boldFirstLine = true}; });
    linkCheckAll(m_checkAll, this, TickColumn);
}

void PlaceList::setLines(std::vector<PlaceLine> lines)
{
    setRecords(std::move(lines));
    m_checkAll->setChecked(false);
}

QStringList PlaceList::numbers() const
{
    QStringList result;
    std::ranges::transform(records(), std::back_inserter(result), &PlaceLine::number);
    return result;
}

// The ticked lines are copied before the column is cleared, so the returned copies still carry
// ticked = true while the rows in the grid do not. The lines themselves stay in the grid.
std::vector<PlaceLine> PlaceList::takeTicked()
{
    std::vector<PlaceLine> ticked;
    std::ranges::copy_if(records(), std::back_inserter(ticked), &PlaceLine::ticked);
    GridSetColumnValue(this, false, TickColumn);
    m_checkAll->setChecked(false);
    return ticked;
}

} // namespace storeinfo
