#pragma once

#include "widgets/grid/GridCell.h"
#include "widgets/grid/GridCellPainter.h"
#include "widgets/grid/GridGeometry.h"
#include "widgets/grid/GridOptions.h"
#include "widgets/grid/RecordIndex.h"

#include <QAbstractScrollArea>

#include <QSet>

#include <array>
#include <vector>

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
    int rowHeight() const { return m_options.rowHeight; }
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
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    /// The records of the rows in view, from the top, by RecordIndex::idOf: 0 where no row stands.
    struct Screen {
        std::vector<quint64> rows;
        quint64 focus = 0;
    };

    void arrange();
    void arrangeColumns();
    void noteModelChange();
    void noteChangedRows();
    void catchUpWithRows();
    void rememberTopRecords();
    void repaintAll();
    void repaintClockColumns();
    Screen screenNow() const;
    /// Paints anew only the rows in view that differ from what the screen shows, after moving the rows that are
    /// still there to their new place.
    void repaintChangedRows(const Screen& now);
    void scrollScreen(int rows);
    /// The band of `count` rows in view from the row `first` on, across the view.
    QRect rowsRect(int first, int count) const;

    GridModel& m_model;
    GridOptions m_options;
    GridGeometry m_geometry;
    GridCellPainter m_painter;
    GridHeader* m_header;
    GridFilterRow* m_filterRow;
    GridFooter* m_footer;
    std::array<RecordRef, 2> m_topRecords;
    bool m_rowsChanged = false;
    /// What the rows on screen show once the paints asked for are done; unknown while m_shownKnown is false.
    Screen m_shown;
    bool m_shownKnown = false;
    /// Since the rows were last caught up with: the records changed in place, and whether all is to be painted.
    QSet<quint64> m_changedRecords;
    bool m_repaintWhole = true;
    bool m_catchingUp = false;
};
