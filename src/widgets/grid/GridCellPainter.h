#pragma once

#include "widgets/grid/GridGeometry.h"
#include "widgets/grid/GridTextPainter.h"
#include "widgets/grid/ImagePixels.h"

#include <QPixmap>

#include <array>

class GridModel;

/// Paints the rows of a grid.
class GridCellPainter {
public:
    explicit GridCellPainter(const GridModel& model);

    void setFont(const QFont& font) { m_text.setFont(font); }

    /// Fills the area with rows, beginning with `topRow`; only the cells of the rows that meet `due` are drawn.
    void paint(QPainter& painter, const QRect& area, const QRegion& due, const GridGeometry& geometry, int topRow,
               int rowHeight);

    /// The cell's text if it is cut off or its column asks for a hint; otherwise empty.
    QString hint(int record, const GridGeometry::Section& section) const;

    /// The texts of the cells in the area that paint() draws cut, row by row.
    QStringList cutTexts(const QRect& area, const GridGeometry& geometry, int topRow, int rowHeight) const;

private:
    /// What lies under a cell's content: its fill and the colour of its lines.
    struct Ground {
        QColor fill;
        QColor line;
        bool operator==(const Ground&) const = default;
    };

    struct Row {
        int record;
        int top;
        bool focused;
        CellStyle style;
        Ground ground; ///< That of a cell without a style of its own.
        /// The style that such a cell is drawn in, with its ground and a foreground that stands out from it.
        CellStyle drawn;
        /// Whether the ground's fill is opaque, and the fill, asked for at each cell.
        bool opaque;
        QRgb fill;
    };

    static Ground groundOf(const CellStyle& style, bool focused);
    /// The style with the ground and, unless it has its own, a foreground that stands out from the ground.
    static CellStyle drawnStyle(CellStyle style, const QColor& ground);

    std::vector<Row> rowsIn(const QRect& area, int topRow, int rowHeight) const;
    /// Paints all of the cell but the line along its right edge, and returns that line's colour. Where the pixels are
    /// given, they are the painter's as it is clipped now.
    QColor paintCell(QPainter& painter, const ImagePixels* pixels, qreal scale, const QRect& cell, const Row& row,
                     int column);
    /// Draws the lines along the right edge of the section's cells in the rows, one stretch for rows next to each
    /// other in one colour.
    static void paintRightLines(QPainter& painter, const ImagePixels* pixels, const QRect& firstCell,
                                const std::vector<Row>& rows, const std::vector<QColor>& colours);
    CellStyle styleOf(int record, int column, const CellStyle& rowStyle) const;
    /// Whether the column's cells show a text (not a box, a picture or a button) and this one's is cut.
    bool isCut(int record, const GridGeometry::Section& section, const CellStyle& style) const;
    void paintContent(QPainter& painter, qreal scale, const QRect& cell, int record, int column, const CellStyle& style,
                      const GridTextPainter::SolidGround* ground);
    void paintButton(QPainter& painter, qreal scale, const QRect& cell, const QString& caption);
    const QPixmap& checkBox(bool ticked, qreal scale);

    const GridModel& m_model;
    GridTextPainter m_text;
    /// Unticked and ticked, drawn once for the screen's scale.
    std::array<QPixmap, 2> m_checkBoxes;
};
