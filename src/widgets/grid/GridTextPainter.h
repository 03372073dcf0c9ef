#pragma once

#include "widgets/grid/GridColumn.h"

#include <QFont>
#include <QHash>
#include <QImage>

#include <array>
#include <optional>

class QPainter;

/// Draws plain text into cells. Shaping a text and blending its glyphs cost far more than copying a picture, so
/// each line is kept as one.
class GridTextPainter {
public:
    static constexpr int Padding = 6;

    void setFont(const QFont& font);
    const QFont& font(const CellStyle& style = {}) const { return m_fonts[variantOf(style)]; }

    /// The width of a cell that shows the text whole on one line.
    int widthFor(const QString& text, const CellStyle& style = {}) const;

    /// Draws the text in the style's foreground on at most `lines` lines, cutting what does not fit with an ellipsis.
    void draw(QPainter& painter, const QRect& cell, const QString& text, const CellStyle& style,
              Qt::Alignment alignment, int lines = 1);

private:
    /// All that a line's picture depends on, beside the font.
    struct Line {
        QString text;
        int width;
        QRgb color;
        bool bold;
        qreal scale;

        bool operator==(const Line&) const = default;
        friend size_t qHash(const Line& line, size_t seed)
        {
            return qHashMulti(seed, line.text, line.width, line.color);
        }
    };

    static int variantOf(const CellStyle& style) { return style.bold ? 1 : 0; }

    void drawLine(QPainter& painter, const QRect& area, const QString& text, const CellStyle& style,
                  Qt::Alignment alignment);
    const QImage& pictureOf(const Line& line);

    std::optional<QFont> m_baseFont;
    std::array<QFont, 2> m_fonts;
    /// The pictures drawn or used since the cache last filled up, and those of the time before, which are forgotten
    /// at the next filling up unless used again. So the lines on screen survive the turnover of the others.
    QHash<Line, QImage> m_pictures;
    QHash<Line, QImage> m_olderPictures;
};
