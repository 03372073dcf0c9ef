#pragma once

#include "widgets/grid/GridColumn.h"

#include <QFont>
#include <QHash>
#include <QStaticText>

#include <array>
#include <optional>

class QPainter;

/// Draws plain text into cells. Shaping a text costs far more than drawing it, so shaped texts are kept.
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
    static int variantOf(const CellStyle& style) { return style.bold ? 1 : 0; }

    void drawLine(QPainter& painter, const QRect& area, const QString& text, const CellStyle& style,
                  Qt::Alignment alignment);
    const QStaticText& shaped(const QString& text, int width, const CellStyle& style);

    std::optional<QFont> m_baseFont;
    std::array<QFont, 2> m_fonts;
    std::array<QHash<std::pair<QString, int>, QStaticText>, 2> m_shapedByTextAndWidth;
};
