#include "backoffice/goods/grouping/GoodsPane.h"

#include "backoffice/common/GridTools.h"
#include "core/fillers/GridHelpers.h"

namespace goods {

GoodsPane::GoodsPane(const QString& title, const Names& names, const LayoutItems& tools)
    : m_checkAll(makeCheckBox(names.checkAll, "전체"))
{
    const QString tickColumn = names.columnPrefix + "CHK";
    const QString nameColumn = names.columnPrefix + "GOODSNM";
    const Grid<Line>::Columns columns{
        {{.name = tickColumn, .kind = ColumnKind::Check, .width = 32, .editable = true}, &Line::ticked},
        {{.name = nameColumn, .caption = "상품명", .stretch = true}, &Line::name},
    };
    m_grid = makeNamed<Grid<Line>>(names.grid, columns, GridOptions{.sortable = false, .movableColumns = false});
    m_search = new backoffice::WordSearch(names.searchEdit, names.searchButton, m_grid, nameColumn);
    linkCheckAll(m_checkAll, m_grid, tickColumn);

    QLabel* heading = makeLabel({}, title, Look::Heading);
    heading->setFixedHeight(ControlHeight);
    fill(this, makeCard(makeColumn(
                   {makeRow(LayoutItems{grow(heading)} + tools), makeRow({m_checkAll, Gap{}, grow(m_search)}),
                    grow(m_grid), backoffice::makeMoveButtons(m_grid, names.moveButtons, [this] { emit moved(); })})));
}

void GoodsPane::setGoods(const std::vector<const TGOODS_LIST*>& goodsList)
{
    std::vector<Line> lines;
    for (const TGOODS_LIST* goods : goodsList)
        lines.push_back({goods->ST_GOODS_NO, goods->GOODS_NAME});
    m_grid->setRecords(std::move(lines));
    m_checkAll->setChecked(false);
    m_search->restart();
}

QStringList GoodsPane::numbers() const
{
    QStringList numbers;
    for (const Line& line : m_grid->records())
        numbers << line.number;
    return numbers;
}

QStringList GoodsPane::takeTicked()
{
    QStringList numbers;
    const GridView::Update update(*m_grid);
    for (int index = 0; index < m_grid->recordCount(); ++index) {
        if (m_grid->record(index).ticked) {
            numbers << m_grid->record(index).number;
            m_grid->modify(index, [](Line& line) { line.ticked = false; });
        }
    }
    m_checkAll->setChecked(false);
    return numbers;
}

} // namespace goods
