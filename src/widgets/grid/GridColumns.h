#pragma once

#include "widgets/grid/GridColumn.h"
#include "widgets/grid/NumberFormat.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <vector>

/// The columns of one grid: their declarations, and the order in which they stand.
class GridColumns : public QObject {
    Q_OBJECT

public:
    explicit GridColumns(std::vector<GridColumn> columns);

    int count() const { return static_cast<int>(m_columns.size()); }
    const GridColumn& operator[](int column) const { return m_columns[column]; }

    /// -1 for an unknown name.
    int indexOf(const QString& name) const { return m_indexOfName.value(name, -1); }

    /// Throws std::out_of_range when there is no such column.
    int resolve(const ColumnId& id) const;

    const NumberFormat& format(int column) const { return m_formats[column]; }
    const NumberFormat& summaryFormat(int column) const { return m_summaryFormats[column]; }
    Qt::Alignment alignment(int column) const;

    /// The shown columns from left to right, the frozen ones at their edges.
    std::vector<int> shown() const;

    bool hasFooter() const;
    /// The most lines that a stacked column has; 1 without such a column.
    int linesPerRecord() const;

    /// Where the column stands among all columns, hidden ones included.
    int position(int column) const;

    void change(int column, const std::function<void(GridColumn&)>& change);
    void setWidth(int column, int width);

    /// Gives the column exactly this width: it no longer stretches.
    void resize(int column, int width);
    void move(int column, int position);

    QList<ColumnPlacement> layout() const;
    void setLayout(const QList<ColumnPlacement>& layout);

signals:
    /// Something changed that may alter what the cells show.
    void declarationChanged();

    /// Anything changed, if only a width or the order.
    void changed();

private:
    std::vector<GridColumn> m_columns;
    std::vector<NumberFormat> m_formats;
    std::vector<NumberFormat> m_summaryFormats;
    std::vector<int> m_order;
    QHash<QString, int> m_indexOfName;
};
