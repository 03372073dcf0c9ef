#pragma once

#include "widgets/grid/TwoGenerationCache.h"

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QRawFont>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class ImagePixels;
class QPainter;
class QRect;

namespace board {

/// Draws a count centred in a box, pixel for pixel as `drawText(box, Qt::AlignCenter, count)` does in the painter's
/// font and pen. Qt lays a text out anew at each such call; a count's digits need no shaping, so each stands where
/// the advances of the ones before it put it and the face draws them as they stand.
class CountText {
public:
    /// An opaque colour that fills the box but for a rim this wide, where the count is drawn.
    struct Ground {
        QRgb color;
        int rim;
    };

    /// On a ground, in the screen's own pixels, each digit is copied from the picture that Qt drew of it there.
    void draw(QPainter& painter, const QRect& box, const QString& count, const std::optional<Ground>& ground = {});

    /// Whether each pair of a count's characters is as wide as the two apart, as a font without kerning between
    /// them lays them out; `advanceOf` measures a text.
    static bool advancesAdd(const std::function<qreal(const QString&)>& advanceOf);

private:
    /// A character of a count in the face.
    struct Glyph {
        quint32 index = 0;
        qreal advance = 0;
    };

    /// What a count's glyphs are drawn on and in, with the place of their baseline in 64ths of a pixel past a whole
    /// one.
    struct Look {
        int y;
        QRgb pen;
        QRgb ground;
        QImage::Format format;

        bool operator==(const Look&) const = default;
        friend size_t qHash(const Look& look, size_t seed = 0)
        {
            return qHashMulti(seed, look.y, look.pen, look.ground);
        }
    };

    /// The pixels that a glyph changes on its ground, in a rectangle that holds every pixel it covers at all.
    struct Picture {
        QRect rect; ///< From the whole pixel where the glyph starts, on its baseline.
        std::vector<QRgb> pixels;
        std::vector<uchar> covered; ///< Each pixel's, whether the glyph covers it at all.
    };

    /// Where the face draws a glyph that starts at a place in 64ths of a pixel.
    struct Start {
        int pixel;
        int quarter;
    };

    static constexpr int Quarters = 4;
    /// The digits, then the minus sign.
    static constexpr int Characters = 11;
    /// Each character's at each quarter of a pixel at which it starts, empty where Qt must draw it.
    using Pictures = std::array<Picture, Characters * Quarters>;
    /// Room around a glyph's start in its picture: a digit's ink stays within its advance but for its blur.
    static constexpr int PictureMargin = 4;

    /// False where Qt must draw the count itself: a character that is not a digit or a sign, or that the face lacks,
    /// a count that does not fit its box, a painter that turns or shears.
    bool drawPlaced(QPainter& painter, const QRect& box, const QString& count, const std::optional<Ground>& ground);
    /// False where the glyphs' pictures would leave the ground or two would cover one pixel.
    bool copyPictures(QPainter& painter, const QRect& box, const QString& count, const Ground& ground);
    /// Drawn once for each look, all together.
    const Pictures& picturesOn(const Look& look);
    static Start startOf(int sixtyFourths);
    QImage drawnGlyphs(const QList<quint32>& indexes, const QList<QPointF>& starts, QSize size, QImage::Format format,
                       QRgb ground, QRgb pen) const;
    bool startsInQuarters() const;
    void setFont(const QFont& font, int dpi);

    QFont m_font;
    /// The resolution that the font was resolved at: one font is another size on another device.
    int m_dpi = 0;
    /// Whether the font places each character by its own advance, as a count's are placed.
    bool m_placeable = false;
    QRawFont m_face;
    qreal m_ascent = 0;
    qreal m_height = 0;
    int m_lineHeight = 0; ///< In whole pixels, as much as the pictures need.
    std::array<Glyph, Characters> m_glyphs{};
    QGlyphRun m_run;
    QList<quint32> m_indexes;
    QList<QPointF> m_positions;
    /// Whether the face's glyphs start at quarters of a pixel, which the pictures hold.
    bool m_inQuarters = false;
    /// A counter shows one look mostly, and others when its colour or the screen changes.
    TwoGenerationCache<Look, Pictures> m_pictures{8};
    std::vector<QRect> m_placed;
    std::vector<const Picture*> m_shown;
    /// A count's pixels on its ground, and which of them a glyph covers.
    std::vector<QRgb> m_line;
    std::vector<uchar> m_covered;
};

} // namespace board
