/*
 * Builds a grid from a view's description: cells read the reply's fields by position, and the
 * percentage footers divide sums of other columns. The constructor fixes columns, sorting and
 * footers, and showRows then fills in a reply. The footers take the grid's summaries when they are
 * called, so they follow its present records.
 */
#include "backoffice/statistics/FiguresGrid.h"

#include <QScopeGuard>

#include <cmath>

namespace statistics {
namespace {

RowGrid::Columns fieldsOf(const View& view)
{
    RowGrid::Columns fields;
    for (const GridColumn& column : view.columns) {
        // The position is taken before the push, so the first column reads field 0, the next field
        // 1. An empty field shows as 0, in a text column too.
        fields.push_back({column, [position = fields.size()](const Row& row) {
                              return row.view(position).isEmpty() ? QStringView(u"0") : row.view(position);
                          }});
    }
    return fields;
}

} // namespace

FiguresGrid::FiguresGrid(const View& view)
    : RowGrid(fieldsOf(view), {.headerHeight = 26, .sortable = !view.filter.columns.isEmpty(), .movableColumns = false})
    , m_layout(rowLayoutOf(view))
{
    setObjectName("grd" + view.name + "BndBand");
    sortBy(view.sortColumn);
    for (const Ratio& ratio : view.ratios)
        setFooter(ratio.column, [this, ratio, total = view.totalColumn] { return ratioFooter(ratio, total); });
}

void FiguresGrid::showRows(const QString& name, const Rows& rows)
{
    Rows whole;
    // Runs on any way out, so when requireFields throws, the rows gathered before the short one
    // still reach the grid.
    const auto show = qScopeGuard([&] { setRecords(std::move(whole)); });
    for (Row& row : m_layout.wholeRows(name, rows)) {
        row.requireFields(columnCount());
        whole.push_back(std::move(row));
    }
}

QString FiguresGrid::ratioFooter(const Ratio& ratio, int totalColumn) const
{
    // A total past 64 bits comes as a real number, which no 64-bit integer holds.
    const auto figure = [this](int column) {
        const CellValue total = summary(column);
        return total.isInteger() ? static_cast<long double>(total.toInteger()) : std::round(total.toDouble());
    };
    // Without rows, or while the total column sums to 0, the footer is blank and not "0%". A
    // negative index means the view has no such column to test.
    if (recordCount() == 0 || (totalColumn >= 0 && figure(totalColumn) == 0))
        return {};
    long double whole = 0;
    for (const int column : ratio.whole)
        whole += figure(column);
    return ratioText(figure(ratio.part), whole);
}

} // namespace statistics
