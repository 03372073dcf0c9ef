#include "intake/address/PlaceGrid.h"

namespace intake {
namespace {

PlaceGrid::Columns placeColumns(const QString& caption, PlaceChoice choice)
{
    using enum ColumnKind;
    PlaceGrid::Columns columns{{{.name = "PLACE", .caption = caption, .stretch = true, .lines = 2}, &FoundPlace::text}};
    if (choice == PlaceChoice::BySideButtons) {
        columns.push_back({{.name = "START", .kind = Button, .width = 58}, "출발지"});
        columns.push_back({{.name = "DESTINATION", .kind = Button, .width = 58}, "도착지"});
    }
    return columns;
}

} // namespace

PlaceGrid::PlaceGrid(const QString& caption, PlaceChoice choice, QWidget* parent)
    : Grid(placeColumns(caption, choice), {.rowHeight = PlaceRowHeight, .movableColumns = false}, parent)
{
    setCellStyle([](const FoundPlace&, int, CellStyle& style) { style.boldFirstLine = true; });
    connect(this, &GridView::buttonClicked, this, [this](const GridCell& cell) {
        emit sideClicked(cell.record,
                         cell.column == columnIndex("START") ? AddressSide::Start : AddressSide::Destination);
    });
}

} // namespace intake
