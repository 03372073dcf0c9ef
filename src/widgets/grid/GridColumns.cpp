/*
 * Keeps the declarations at fixed indexes and the order of the columns in a separate list of those
 * indexes, so that a move leaves formats and name lookups valid. Callers turn a ColumnId into an
 * index through resolve(), which checks it; the methods that take a plain index use it as it is.
 * Whatever alters a column or the order ends in changed(), so setLayout() emits it once or twice
 * for each column it finds.
 */
#include "widgets/grid/GridColumns.h"

#include "widgets/grid/VectorEdits.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int MinimumWidth = 16;
constexpr int MaximumWidth = 4000;
constexpr auto WholeNumberFormat = ",0";

NumberFormat formatOf(const GridColumn& column)
{
    const bool plainAmount = column.kind == ColumnKind::Amount && column.format.isEmpty();
    return NumberFormat(plainAmount ? WholeNumberFormat : column.format);
}

NumberFormat summaryFormatOf(const GridColumn& column)
{
    if (!column.summaryFormat.isEmpty())
        return NumberFormat(column.summaryFormat);
    // A count is a number of rows, not a value of the column: with the format ",0.00" a sum is
    // shown in that format, a count in ",0".
    const bool ownFormat = column.summary != ColumnSummary::Count && !column.format.isEmpty();
    return NumberFormat(ownFormat ? column.format : WholeNumberFormat);
}

} // namespace

GridColumns::GridColumns(std::vector<GridColumn> columns)
    : m_columns(std::move(columns))
{
    for (int index = 0; index < count(); ++index) {
        m_formats.push_back(formatOf(m_columns[index]));
        m_summaryFormats.push_back(summaryFormatOf(m_columns[index]));
        m_order.push_back(index);
        // Unnamed columns stay out and are reached by index alone. If two columns share a name,
        // the later one is found.
        if (!m_columns[index].name.isEmpty())
            m_indexOfName.insert(m_columns[index].name, index);
    }
}

int GridColumns::resolve(const ColumnId& id) const
{
    // A name goes before an index. An unknown name becomes -1 and so fails the same range check as
    // a bad index.
    const int index = id.name.isEmpty() ? id.index : indexOf(id.name);
    if (index < 0 || index >= count())
        throw std::out_of_range("No grid column "
                                + (id.name.isEmpty() ? std::to_string(index) : id.name.toStdString()));
    return index;
}

Qt::Alignment GridColumns::alignment(int column) const
{
    const GridColumn& declared = m_columns[column];
    if (declared.alignment)
        return declared.alignment;
    if (declared.isNumeric())
        return Qt::AlignRight;
    return declared.kind == ColumnKind::Text ? Qt::AlignLeft : Qt::AlignHCenter;
}

std::vector<int> GridColumns::shown() const
{
    std::vector<int> columns;
    // One pass for each edge keeps the columns' own order within it: of A, B, C with A frozen at
    // the right, the result is B, C, A.
    for (const FrozenEdge edge : {FrozenEdge::Left, FrozenEdge::None, FrozenEdge::Right}) {
        for (const int column : m_order) {
            if (m_columns[column].isShown() && m_columns[column].frozen == edge)
                columns.push_back(column);
        }
    }
    return columns;
}

bool GridColumns::hasFooter() const
{
    return std::ranges::any_of(m_columns,
                               [](const GridColumn& column) { return column.summary != ColumnSummary::Blank; });
}

int GridColumns::linesPerRecord() const
{
    int lines = 1;
    // A column with room for several lines that is not stacked counts as 1, because its text is a
    // single value.
    for (const GridColumn& column : m_columns)
        lines = std::max(lines, column.stacked ? column.lines : 1);
    return lines;
}

int GridColumns::position(int column) const
{
    return static_cast<int>(std::ranges::find(m_order, column) - m_order.begin());
}

void GridColumns::change(int column, const std::function<void(GridColumn&)>& change)
{
    change(m_columns[column]);
    // Both formats derive from the declaration and must be renewed before the signals, as a
    // listener may read them at once.
    m_formats[column] = formatOf(m_columns[column]);
    m_summaryFormats[column] = summaryFormatOf(m_columns[column]);
    emit declarationChanged();
    emit changed();
}

void GridColumns::setWidth(int column, int width)
{
    // A width outside the limits takes the nearest one, so 5 becomes 16. declarationChanged() is
    // left out, as a width does not alter the cells' values.
    m_columns[column].width = std::clamp(width, MinimumWidth, MaximumWidth);
    emit changed();
}

void GridColumns::resize(int column, int width)
{
    // Cleared first, so that the single changed() from setWidth() announces both.
    m_columns[column].stretch = false;
    setWidth(column, width);
}

void GridColumns::move(int column, int position)
{
    // The position counts hidden columns too, as position() does; one past the end means the last
    // place.
    moveElement(m_order, this->position(column), std::clamp(position, 0, count() - 1));
    emit changed();
}

QList<ColumnPlacement> GridColumns::layout() const
{
    QList<ColumnPlacement> layout;
    for (const int column : m_order)
        layout.append({m_columns[column].name, m_columns[column].width});
    return layout;
}

void GridColumns::setLayout(const QList<ColumnPlacement>& layout)
{
    // With the order A, B, C, a layout of C, A gives C, A, B: the column it leaves out ends up
    // behind.
    for (int position = 0; position < layout.size(); ++position) {
        const int column = indexOf(layout[position].name);
        // An unknown or empty name is passed over but still uses up its position.
        if (column < 0)
            continue;
        move(column, position);
        if (layout[position].width > 0)
            setWidth(column, layout[position].width);
    }
}
