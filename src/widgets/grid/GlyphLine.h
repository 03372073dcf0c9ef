#pragma once

#include "widgets/grid/Coverage.h"
#include "widgets/grid/TwoGenerationCache.h"

#include <QFont>
#include <QRawFont>
#include <QRect>

#include <algorithm>
#include <optional>
#include <vector>

/// Builds the picture of a line of text out of pictures of its characters, for the texts that need no shaping and
/// whose every character the font has itself: printable ASCII and Hangul syllables, which Qt then draws from the one
/// face, whatever their neighbours. Each character is drawn once for each quarter of a pixel at which it can start, so
/// the line comes out as Qt draws it unshaped, in a fraction of the time.
class GlyphLine {
public:
    explicit GlyphLine(CoverageLanes lanes = fastestCoverageLanes());
    // The glyphs found lately point into the composer's own cache, which a copy would share until either wrote to it;
    // a move keeps the cache's entries where they are.
    GlyphLine(const GlyphLine&) = delete;
    GlyphLine& operator=(const GlyphLine&) = delete;
    GlyphLine(GlyphLine&&) noexcept = default;
    GlyphLine& operator=(GlyphLine&&) noexcept = default;
    ~GlyphLine() = default;

    /// Forgets the characters of the font before.
    void setFont(const QFont& font);

    /// A line's coverage alone, a byte a pixel. It lies in the composer's own memory until the next compose() or
    /// setFont().
    struct Line {
        const uchar* coverage; ///< The top left pixel.
        qsizetype bytesPerLine;
        QSize size;  ///< In pixels of the device.
        qreal scale; ///< Of the device.
        QRect ink;   ///< Outside it no glyph covers the line at all; empty for a blank one.
    };

    /// The line's coverage, as wide as its advance; nothing when it is wider than `maxWidth` or its text is not one of
    /// those above. Only the coverage is blended, a quarter of the bytes of a picture in colour.
    std::optional<Line> compose(QStringView text, int maxWidth, qreal scale);

private:
    /// The ink may stand out of a character's advance by this much on either side.
    static constexpr int Margin = 3;
    static constexpr int Quarters = 4;
    /// A glyph's rows are blended in whole blocks of this many pixels, or half of one for a narrow glyph, its bare
    /// ones past its ink included.
    static constexpr int Block = 16;

    struct Key {
        char16_t character;
        int quarter;
        qreal scale;

        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed = 0) { return qHashMulti(seed, key.character, key.quarter); }
    };

    struct Glyph {
        qreal advance;
        QRect ink;                  ///< The part of its picture that it covers at all; the rest leaves a line as it is.
        qsizetype inkBytesPerLine;  ///< Whole blocks, or a half.
        std::vector<uchar> inkRows; ///< The coverage of the ink's rows, each followed by bare pixels to its end.
    };

    /// A rectangle by its outermost pixels, put together and cut without asking Qt for each glyph.
    struct Edges {
        int left = 0;
        int top = 0;
        int right = -1;
        int bottom = -1;

        static Edges of(const QRect& rect) { return {rect.left(), rect.top(), rect.right(), rect.bottom()}; }
        bool isEmpty() const { return left > right || top > bottom; }
        int width() const { return isEmpty() ? 0 : right - left + 1; }
        QRect rect() const { return isEmpty() ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom)); }
        Edges movedRight(int by) const { return {left + by, top, right + by, bottom}; }
        Edges within(QSize size) const
        {
            return {std::max(left, 0), std::max(top, 0), std::min(right, size.width() - 1),
                    std::min(bottom, size.height() - 1)};
        }
        /// Grows to hold the other as well.
        void unite(const Edges& other)
        {
            if (other.isEmpty())
                return;
            *this = isEmpty() ? other
                              : Edges{std::min(left, other.left), std::min(top, other.top),
                                      std::max(right, other.right), std::max(bottom, other.bottom)};
        }
    };

    static int deviceMargin(qreal scale);
    /// Null for a character that the face lacks. The pointer lasts until the next look-up.
    const Glyph* glyphOf(const Key& key)
    {
        if (!m_recent.empty()) {
            const Recent& recent = m_recent[recentPlaceOf(key)];
            if (recent.glyph && recent.changes == m_glyphs.changes() && recent.key == key)
                return recent.glyph;
        }
        return foundGlyph(key);
    }
    /// The same from the cache, or drawn.
    const Glyph* foundGlyph(const Key& key);
    /// Makes room on the canvas for this many columns and rows, keeping what it holds.
    void reserveCanvas(qsizetype columns, int rows)
    {
        if (columns > m_canvasBytesPerLine || rows > m_canvasRows)
            growCanvas(columns, rows);
    }
    void growCanvas(qsizetype columns, int rows);
    /// Clears what the line before covered.
    void clearCanvas();

    /// A glyph found lately, good while the cache has not changed since.
    struct Recent {
        Key key{};
        const Glyph* glyph = nullptr;
        quint64 changes = 0;
    };
    /// A line looks up each of its characters, mostly digits and a few syllables again and again, and the cache's
    /// look-up costs far more than the glyph's laying: each place holds the glyph last found there.
    static constexpr unsigned RecentPlaces = 128;
    static unsigned recentPlaceOf(const Key& key) { return (key.character * Quarters + key.quarter) % RecentPlaces; }

    CoverageLanes m_lanes;
    QFont m_font;
    int m_height = 0;
    int m_ascent = 0;
    QRawFont m_face; ///< The font's own, without the fonts that stand in for it.
    TwoGenerationCache<Key, Glyph> m_glyphs{4000};
    std::vector<Recent> m_recent; ///< Empty until a line is put together: most grids' headers never are.
    /// Where a line is put together, bare but where the last line covered it: the line's left edge lies at the margin
    /// of the line's scale, so that the ink of the first glyph left of the edge has room.
    std::vector<uchar> m_canvas;
    qsizetype m_canvasBytesPerLine = 0;
    int m_canvasRows = 0;
    Edges m_covered;           ///< Of the canvas, by the last line.
    std::vector<Edges> m_inks; ///< Of the last line's glyphs, in the line.
};
