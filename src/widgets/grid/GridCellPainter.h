#pragma once

#include "widgets/grid/GridGeometry.h"
#include "widgets/grid/GridTextPainter.h"

class GridModel;

/// Paints the rows of a grid.
class GridCellPainter {
public:
    explicit GridCellPainter(const GridModel& model);

    void setFont(const QFont& font) { m_text.setFont(font); }

    /// Fills the area with rows, beginning with `topRow`.
    void paint(QPainter& painter, const QRect& area, const GridGeometry& geometry, int topRow, int rowHeight);

    /// The cell's text if it is cut off or its column asks for a hint; otherwise empty.
    QString hint(int record, const GridGeometry::Section& section) const;

private:
    struct Row {
        int record;
        int top;
        bool focused;
        CellStyle style;
    };

    std::vector<Row> rowsIn(const QRect& area, int topRow, int rowHeight) const;
    void paintCell(QPainter& painter, const QRect& cell, const Row& row, int column);
    void paintContent(QPainter& painter, const QRect& cell, int record, int column, const CellStyle& style);
    void paintButton(QPainter& painter, const QRect& cell, const QString& caption);

    const GridModel& m_model;
    GridTextPainter m_text;
};
