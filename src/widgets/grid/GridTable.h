#pragma once

#include "widgets/grid/GridCell.h"
#include "widgets/grid/GridCellPainter.h"
#include "widgets/grid/GridGeometry.h"
#include "widgets/grid/GridOptions.h"
#include "widgets/grid/RecordIndex.h"

#include <QAbstractScrollArea>

#include <array>

class GridFilterRow;
class GridFooter;
class GridHeader;
class GridModel;

/// The scrolling area of a grid: the rows, with the header and the filter row above them and the footer below.
class GridTable : public QAbstractScrollArea {
    Q_OBJECT

public:
    GridTable(GridModel& model, const GridOptions& options, QWidget* parent);

    GridHeader* header() const { return m_header; }
    GridFooter* footer() const { return m_footer; }
    const GridGeometry& columnGeometry() const { return m_geometry; }
    /// The texts of the cells in view that are drawn cut.
    QStringList cutCellTexts() const;

    void setRowHeight(int height);
    void setHeaderHeight(int height);

    int topRow();
    int rowsPerPage() const;
    void scrollByRows(int rows);
    void revealRecord(int record);
    void revealColumn(int column);
    /// Paints the record's row anew, when it is in view.
    void repaintRecord(int record);

    /// The part of the cell that is not scrolled away sideways, in the viewport; empty when it is not shown.
    QRect cellRect(int record, int column);
    std::optional<GridCell> cellAt(const QPoint& position);

signals:
    /// Cells may lie elsewhere now.
    void cellsShifted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void arrange();
    void arrangeColumns();
    void noteChangedRows();
    void catchUpWithRows();
    void rememberTopRecords();
    void repaintAll();
    void repaintClockColumns();

    GridModel& m_model;
    GridOptions m_options;
    GridGeometry m_geometry;
    GridCellPainter m_painter;
    GridHeader* m_header;
    GridFilterRow* m_filterRow;
    GridFooter* m_footer;
    std::array<RecordRef, 2> m_topRecords;
    bool m_rowsChanged = false;
};
