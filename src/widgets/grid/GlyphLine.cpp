#include "widgets/grid/GlyphLine.h"

#include "widgets/grid/TextPicture.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

bool isSyllable(QChar character)
{
    constexpr char16_t First = 0xAC00;
    constexpr char16_t Last = 0xD7A3;
    return character.unicode() >= First && character.unicode() <= Last;
}

bool isPrintableAscii(QChar character)
{
    return character.unicode() >= u' ' && character.unicode() <= u'~';
}

/// Rows of `Bytes` bytes each, a row at a time.
template <qsizetype Bytes>
void copyRowsOf(PixelRows<const uchar> from, PixelRows<uchar> to, int rows)
{
    for (int y = 0; y < rows; ++y)
        std::memcpy(to.row(y), from.row(y), Bytes);
}

/// Rows of a whole number of blocks of eight bytes: most glyphs' rows are a block of eight or of sixteen.
void copyRows(PixelRows<const uchar> from, PixelRows<uchar> to, qsizetype bytes, int rows)
{
    if (bytes == 8)
        return copyRowsOf<8>(from, to, rows);
    if (bytes == 16)
        return copyRowsOf<16>(from, to, rows);
    for (int y = 0; y < rows; ++y)
        std::memcpy(to.row(y), from.row(y), bytes);
}

/// The smallest rectangle that holds every pixel that the coverage touches; empty for a blank.
QRect inkOf(const QImage& coverage)
{
    const int width = coverage.width();
    const int height = coverage.height();
    int left = width;
    int right = -1;
    int top = height;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        const uchar* pixels = coverage.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            if (pixels[x] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

GlyphLine::GlyphLine(CoverageLanes lanes)
    : m_lanes(lanes)
{
}

void GlyphLine::setFont(const QFont& font)
{
    m_font = font;
    const QFontMetrics metrics(font);
    m_height = metrics.height();
    m_ascent = metrics.ascent();
    m_face = QRawFont::fromFont(font);
    m_glyphs.clear();
}

std::optional<GlyphLine::Line> GlyphLine::compose(QStringView text, int maxWidth, qreal scale)
{
    if (!m_face.isValid())
        return std::nullopt;
    clearCanvas();

    // Each glyph is laid on the canvas as soon as it is found, at the quarter of a pixel where it starts: the next
    // look-up may move the cache's entries.
    const int margin = deviceMargin(scale);
    qreal advance = 0;
    qreal x = 0;
    for (const QChar character : text) {
        if (!isPrintableAscii(character) && !isSyllable(character))
            return std::nullopt;
        // Qt counts a start 1/64 pixel short of a quarter as that quarter, and of a pixel as that pixel.
        qreal whole = std::floor(x);
        int quarter = static_cast<int>((x - whole + 1.0 / 64) * Quarters);
        if (quarter == Quarters) {
            whole += 1;
            quarter = 0;
        }
        const Glyph* glyph = glyphOf({character.unicode(), quarter, scale});
        if (!glyph)
            return std::nullopt;
        advance += glyph->advance;
        // The advance only grows, so a line that is too wide already stays so.
        if (qRound(advance) > maxWidth)
            return std::nullopt;
        x += glyph->advance * scale;
        if (glyph->ink.isEmpty())
            continue;

        // The glyph's picture starts a margin left of its start, and the line's left edge a margin right of the
        // canvas's.
        const qsizetype column = static_cast<qsizetype>(whole) + glyph->ink.left();
        reserveCanvas(column + glyph->inkBytesPerLine, glyph->ink.bottom() + 1);
        const PixelRows<const uchar> rows{glyph->inkRows.data(), glyph->inkBytesPerLine};
        const PixelRows<uchar> canvas{m_canvas.data() + glyph->ink.top() * m_canvasBytesPerLine + column,
                                      m_canvasBytesPerLine};
        // Most glyphs start right of all the ink before them, where the canvas is bare: laying a glyph there leaves
        // its own coverage, which the wide way copies.
        if (m_lanes == CoverageLanes::Blocks16 && (m_covered.isEmpty() || column > m_covered.right))
            copyRows(rows, canvas, glyph->inkBytesPerLine, glyph->ink.height());
        else
            layCoverage(rows, canvas, {static_cast<int>(glyph->inkBytesPerLine), glyph->ink.height()}, m_lanes);
        const Edges covered = Edges::of(glyph->ink).movedRight(static_cast<int>(whole));
        m_covered.unite(covered);
        m_inks.push_back(covered.movedRight(-margin));
    }

    const QSize size = QSize(std::max(1, qRound(advance)), m_height) * scale;
    reserveCanvas(margin + size.width(), size.height());
    // Each glyph's ink within the line; a glyph may stand out of it on either side.
    Edges ink;
    for (const Edges& glyphInk : m_inks)
        ink.unite(glyphInk.within(size));
    return Line{m_canvas.data() + margin, m_canvasBytesPerLine, size, scale, ink.rect()};
}

void GlyphLine::growCanvas(qsizetype columns, int rows)
{
    // A row grows by doubling, so that a line a little wider each time costs few copies; a taller line adds rows alone.
    const qsizetype bytesPerLine =
        columns > m_canvasBytesPerLine ? std::max(columns, 2 * m_canvasBytesPerLine) : m_canvasBytesPerLine;
    const int height = std::max(rows, m_canvasRows);
    std::vector<uchar> canvas(bytesPerLine * height);
    for (int row = 0; row < m_canvasRows; ++row) {
        std::memcpy(canvas.data() + row * bytesPerLine, m_canvas.data() + row * m_canvasBytesPerLine,
                    m_canvasBytesPerLine);
    }
    m_canvas = std::move(canvas);
    m_canvasBytesPerLine = bytesPerLine;
    m_canvasRows = height;
}

void GlyphLine::clearCanvas()
{
    for (int row = m_covered.top; row <= m_covered.bottom; ++row)
        std::memset(m_canvas.data() + row * m_canvasBytesPerLine + m_covered.left, 0, m_covered.width());
    m_covered = {};
    m_inks.clear();
}

int GlyphLine::deviceMargin(qreal scale)
{
    return static_cast<int>(std::ceil(Margin * scale));
}

const GlyphLine::Glyph* GlyphLine::foundGlyph(const Key& key)
{
    if (m_recent.empty())
        m_recent.resize(RecentPlaces);
    if (const Glyph* glyph = m_glyphs.find(key)) {
        m_recent[recentPlaceOf(key)] = {key, glyph, m_glyphs.changes()};
        return glyph;
    }
    // A glyph is kept only of a character that the face has itself, so one that is kept needs no asking.
    if (!m_face.supportsCharacter(QChar(key.character)))
        return nullptr;
    const QString character(QChar(key.character));
    const qreal advance = QFontMetricsF(m_font).horizontalAdvance(character);
    const int margin = deviceMargin(key.scale);
    const QSize size(static_cast<int>(std::ceil(advance * key.scale)) + 2 * margin + 1,
                     static_cast<int>(std::ceil(m_height * key.scale)));
    const QPointF origin((margin + qreal(key.quarter) / Quarters) / key.scale, m_ascent);
    const QImage coverage = textCoverage(character, m_font, size, key.scale, origin);

    Glyph glyph{advance, inkOf(coverage), 0, {}};
    glyph.inkBytesPerLine =
        glyph.ink.width() <= Block / 2 ? Block / 2 : (glyph.ink.width() + Block - 1) / Block * Block;
    glyph.inkRows.resize(glyph.inkBytesPerLine * glyph.ink.height());
    for (int row = 0; row < glyph.ink.height(); ++row) {
        std::memcpy(glyph.inkRows.data() + row * glyph.inkBytesPerLine,
                    coverage.constScanLine(glyph.ink.top() + row) + glyph.ink.left(), glyph.ink.width());
    }
    return &m_glyphs.insert(key, std::move(glyph));
}
