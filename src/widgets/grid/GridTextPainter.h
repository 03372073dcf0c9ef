#pragma once

#include "widgets/grid/GlyphLine.h"
#include "widgets/grid/GridColumn.h"
#include "widgets/grid/ImagePixels.h"
#include "widgets/grid/TwoGenerationCache.h"

#include <QFont>
#include <QImage>

#include <array>
#include <optional>
#include <utility>
#include <vector>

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

    /// Whether draw() shows the text in the cell whole, with none of its lines cut.
    bool fits(const QString& text, int cellWidth, const CellStyle& style, Qt::Alignment alignment, int lines = 1) const;

    /// Draws the text in the style's foreground on at most `lines` lines, cutting what does not fit with an ellipsis.
    void draw(QPainter& painter, const QRect& cell, const QString& text, const CellStyle& style,
              Qt::Alignment alignment, int lines = 1);
    /// An opaque colour that fills the cell on the screen's own pixels, which are the painter's as it is clipped now.
    /// A line laid over it once is copied there at each paint; blending it would read and work out every pixel. Nothing
    /// but the colour may lie under a line's ink before it is drawn: the line's whole rectangle is written.
    struct SolidGround {
        const ImagePixels& pixels;
        QRgb color;
    };

    /// The same on a device of this scale: asking a widget for its scale looks up its screen each time.
    void draw(QPainter& painter, qreal scale, const QRect& cell, const QString& text, const CellStyle& style,
              Qt::Alignment alignment, int lines = 1, const SolidGround* ground = nullptr);

    /// Begins a paint of cells on solid grounds. A line that reaches outside its room may lie under a later cell's
    /// text, which must then be blended over it: no line is copied after it until the next paint.
    void beginPaint() { m_spilled = false; }

private:
    /// All that the shape of a line's picture depends on, beside the font.
    struct Shape {
        QString text;
        int width;
        bool bold;
        qreal scale;

        bool operator==(const Shape&) const = default;
        friend size_t qHash(const Shape& shape, size_t seed = 0) { return qHashMulti(seed, shape.text, shape.width); }
    };

    /// What a text's advance depends on, beside the font.
    struct Advance {
        QString text;
        bool bold;

        bool operator==(const Advance&) const = default;
        friend size_t qHash(const Advance& advance, size_t seed = 0)
        {
            return qHashMulti(seed, advance.text, advance.bold);
        }
    };

    struct Line {
        Shape shape;
        QRgb color;

        bool operator==(const Line&) const = default;
        friend size_t qHash(const Line& line, size_t seed) { return qHashMulti(seed, line.shape, line.color); }
    };

    /// A line's picture without the clear margins around its ink, which drawing would leave as they are.
    struct Picture {
        QImage ink;
        QPoint offset; ///< Of the ink in the whole picture.
        QSize size;    ///< Of the whole picture, which places the line.
    };

    /// The ink of a line laid over a ground, row after row.
    struct Laid {
        QRgb ground = 0;
        QRgb color = 0;
        bool seen = false; ///< The line was drawn on the ground, laid or not.
        std::vector<QRgb> pixels;
    };

    /// A line's picture, and the same on the grounds that it was last drawn on, the latest first: a text shows on a
    /// row's colour mostly.
    struct Shown {
        Picture picture;
        std::array<Laid, 2> laid;
    };

    /// A line's coverage at one pixel a point, as the glyphs leave it whatever its colour: the ink's alone, row after
    /// row.
    struct Ink {
        std::vector<uchar> coverage;
        QRect rect; ///< Of the ink in the whole line.
        QSize size; ///< Of the whole line, which places it.
        /// In the colours and on the grounds that it was last drawn in, the latest first.
        std::array<Laid, 2> laid;
    };

    /// A few screens full, in each generation.
    static constexpr qsizetype MaxPictures = 1000;

    static int variantOf(const CellStyle& style) { return style.bold ? 1 : 0; }
    /// The text's width on one line, as QFontMetrics tells it; a footer asks for the same texts at each paint.
    int advanceOf(const QString& text, const CellStyle& style) const;
    /// The room that a cell leaves its text.
    static QRect textArea(const QRect& cell, Qt::Alignment alignment);
    /// The lines that a text takes in a cell, each in its style.
    std::vector<std::pair<QString, CellStyle>> linesOf(const QString& text, int width, const CellStyle& style,
                                                       int lines) const;

    void drawLine(QPainter& painter, qreal scale, const QRect& cell, const QRect& area, const QString& text,
                  const CellStyle& style, Qt::Alignment alignment, const SolidGround* ground);
    /// Null for a line that the glyphs cannot put together, which Qt draws. The pointer lasts until the next call.
    Ink* coverageOf(const Shape& shape);
    /// A line of coverage on the opaque ground: where it lies in the cell, on the screen's own pixels, it is written
    /// there pixel by pixel; elsewhere it is blended as a picture in its colour.
    void drawInk(QPainter& painter, const QRect& cell, const QRect& area, const QRect& place, Ink& ink,
                 const Line& line, const SolidGround* ground);
    /// The place of a line of this size in its room.
    static QRect placeOf(const QRect& area, QSize size, Qt::Alignment alignment);
    Shown& pictureOf(const Line& line);
    /// The picture's ink laid over the opaque colour; null where it is to be blended there this time.
    const QRgb* laidOn(Shown& line, QRgb ground);
    /// The laying of a line in the colour on the ground, once it is drawn there again, its pixels empty until they are
    /// laid; null the first time. Laying a line costs about what drawing it once does, and most lines that change
    /// their ground do so at each poll.
    static Laid* shownAgain(std::array<Laid, 2>& laid, QRgb ground, QRgb color);
    /// The colour over the opaque ground.
    const GroundTint& groundTintOf(const Line& line, QRgb ground);
    /// What the opaque ground keeps of itself under each opacity.
    const GroundShare& groundShareOf(QRgb ground);
    /// The line's colour at each opacity.
    const Tint& tintOf(const Line& line);
    Picture drawnPicture(const Line& line);

    std::optional<QFont> m_baseFont;
    std::array<QFont, 2> m_fonts;
    std::array<GlyphLine, 2> m_glyphLines;
    TwoGenerationCache<Line, Shown> m_pictures{MaxPictures};
    /// Each shape in the colour that it was first drawn in. A line of another colour is that picture tinted, for the
    /// glyphs' coverage does not depend on their colour; a row that changes colour costs no shaping.
    TwoGenerationCache<Shape, Picture> m_shapes{MaxPictures};
    mutable TwoGenerationCache<Advance, int> m_advances{MaxPictures};
    TwoGenerationCache<QRgb, Tint> m_tints{16};
    TwoGenerationCache<QRgb, GroundShare> m_grounds{16};
    /// The lines that the glyphs put together, or could not, by their shape.
    TwoGenerationCache<Shape, std::optional<Ink>> m_inks{MaxPictures};
    /// Each colour over each ground that it was drawn on: a grid's rows show a few of each.
    TwoGenerationCache<std::pair<QRgb, QRgb>, GroundTint> m_groundTints{64};
    bool m_spilled = true;
};
