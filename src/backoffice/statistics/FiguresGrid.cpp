#include "backoffice/statistics/FiguresGrid.h"

#include <QScopeGuard>

namespace statistics {
namespace {

RowGrid::Columns fieldsOf(const View& view)
{
    RowGrid::Columns fields;
    for (const GridColumn& column : view.columns) {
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
    const auto show = qScopeGuard([&] { setRecords(std::move(whole)); });
    for (Row& row : m_layout.wholeRows(name, rows)) {
        row.requireFields(columnCount());
        whole.push_back(std::move(row));
    }
}

QString FiguresGrid::ratioFooter(const Ratio& ratio, int totalColumn) const
{
    if (recordCount() == 0 || (totalColumn >= 0 && summary(totalColumn).toInteger() == 0))
        return {};
    qint64 whole = 0;
    for (const int column : ratio.whole)
        whole += summary(column).toInteger();
    return ratioText(summary(ratio.part).toInteger(), whole);
}

} // namespace statistics
