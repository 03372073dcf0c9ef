#include "intake/goods/GoodsTree.h"

#include "core/Guard.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/grid/Grid.h"

#include <algorithm>

namespace intake {
namespace {

using ShownRow = GoodsTree::ShownRow;

enum Column { Branch, Name, UnitPrice, Minus, Quantity, Plus, Total };

Grid<ShownRow>::Columns goodsColumns(GoodsTree::Mode mode)
{
    using enum ColumnKind;
    const bool editable = mode == GoodsTree::Mode::Editable;
    const ColumnVisibility buttons = editable ? ColumnVisibility::Shown : ColumnVisibility::Never;
    const auto branch = [](const ShownRow& row) {
        return row.place.isAddOn() ? QString("└") : QString::number(row.place.line + 1);
    };
    return {
        {{.name = "BRANCH", .width = 30, .alignment = Qt::AlignCenter}, branch},
        {{.name = "CTL_GOODSColumn2", .caption = "상품명", .stretch = true, .editable = editable}, &ShownRow::name},
        {{.name = "CTL_GOODSColumn3", .caption = "단가", .kind = Amount, .width = 72, .editable = editable},
         &ShownRow::unitPrice},
        {{.name = "CTL_GOODSColumn14", .kind = Button, .width = 32, .visibility = buttons}, "-"},
        {{.name = "CTL_GOODSColumn4", .caption = "수량", .kind = Number, .width = 44, .alignment = Qt::AlignCenter},
         &ShownRow::quantity},
        {{.name = "CTL_GOODSColumn15", .kind = Button, .width = 32, .visibility = buttons}, "+"},
        {{.name = "CTL_GOODSColumn5", .caption = "금액", .kind = Amount, .width = 84}, &ShownRow::amount},
    };
}

} // namespace

GoodsTree::GoodsTree(GoodsLines& lines, Mode mode, QWidget* parent)
    : QWidget(parent)
    , m_lines(lines)
    , CTL_GOODS(makeNamed<Grid<ShownRow>>("CTL_GOODS", goodsColumns(mode),
                                          GridOptions{.headerHeight = 25, .sortable = false, .movableColumns = false}))
{
    fill(this, CTL_GOODS);
    CTL_GOODS->setKey(&ShownRow::key);
    CTL_GOODS->setRowStyle([](const ShownRow& row) {
        return CellStyle{.foreground = row.place.isAddOn() ? Theme::color(Theme::Color::MutedText) : QColor()};
    });
    if (mode == Mode::ReadOnly)
        return;
    connectGuarded(CTL_GOODS, &GridView::buttonClicked, this, "CTL_GOODSButtonClick", &GoodsTree::onButtonClicked);
    connectGuarded(CTL_GOODS, &GridView::cellDoubleClicked, this, "CTL_GOODSDblClick", &GoodsTree::onCellDoubleClicked);
    connectGuarded(CTL_GOODS, &GridView::cellEdited, this, "CTL_GOODSEdited", &GoodsTree::storeEditedCell);
}

void GoodsTree::refresh()
{
    std::vector<ShownRow> rows;
    for (const RowPlace place : allPlaces(m_lines))
        rows.push_back({rowAt(m_lines, place), place, keyOfRow(m_lines, place)});
    CTL_GOODS->setRecords(std::move(rows));
}

void GoodsTree::commitEdit()
{
    CTL_GOODS->commitEdit();
}

std::optional<RowPlace> GoodsTree::focusedPlace() const
{
    const ShownRow* row = CTL_GOODS->focusedRecord();
    return row ? std::optional(row->place) : std::nullopt;
}

void GoodsTree::focusLine(int line)
{
    CTL_GOODS->focusRecord(CTL_GOODS->indexOf(keyOfRow(m_lines, {.line = line})));
    CTL_GOODS->setFocus();
}

void GoodsTree::moveFocus(int rows)
{
    if (const int last = CTL_GOODS->recordCount() - 1; last >= 0)
        CTL_GOODS->focusRecord(std::clamp(std::max(CTL_GOODS->focusedRecordIndex(), 0) + rows, 0, last));
}

void GoodsTree::onButtonClicked(const GridCell& cell)
{
    const RowPlace place = CTL_GOODS->record(cell.record).place;
    if (cell.column == Minus)
        lowerQuantity(m_lines, place);
    else if (int& quantity = rowAt(m_lines, place).quantity; quantity < MaxQuantity)
        ++quantity;
    finishEdit();
}

void GoodsTree::onCellDoubleClicked(const GridCell& cell)
{
    if (cell.column != Total)
        return;
    lowerQuantity(m_lines, CTL_GOODS->record(cell.record).place);
    finishEdit();
}

void GoodsTree::storeEditedCell(const GridCell& cell)
{
    // An editor that loses the focus during a reset reports a row that is gone.
    const ShownRow& edited = CTL_GOODS->record(cell.record);
    if (const auto place = placeOfRow(m_lines, edited.key)) {
        rowAt(m_lines, *place) = edited;
        emit linesEdited();
    }
}

void GoodsTree::finishEdit()
{
    refresh();
    emit linesEdited();
}

} // namespace intake
