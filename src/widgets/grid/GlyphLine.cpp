#include "widgets/grid/GlyphLine.h"

#include "widgets/grid/TextPicture.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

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

constexpr int Word = sizeof(quint64);

void blendPixels(const uchar* in, uchar* out, int first, int last)
{
    for (int x = first; x < last; ++x) {
        if (in[x] != 0)
            out[x] = out[x] == 0 ? in[x] : static_cast<uchar>(in[x] + byCoverage(out[x], 255 - in[x]));
    }
}

/// Lays the glyph's coverage over the line's, as blending its ink in would.
void blendOver(QImage& line, const QImage& glyph, const QRect& ink, int left)
{
    const int first = std::max(ink.left(), -left);
    const int last = std::min(ink.right() + 1, line.width() - left);
    const int bottom = std::min(ink.bottom() + 1, line.height());
    // The lines' addresses are taken once: asking the pictures for each of them costs more than blending a glyph.
    const uchar* const from = glyph.constBits();
    uchar* const to = line.bits();
    const qsizetype fromStride = glyph.bytesPerLine();
    const qsizetype toStride = line.bytesPerLine();
    for (int y = ink.top(); y < bottom; ++y) {
        const uchar* in = from + y * fromStride;
        uchar* out = to + y * toStride + left;
        // A bare pixel of the glyph leaves the line's as it is, for byCoverage(c, 255) is c, and a glyph's pixel over a
        // bare one of the line is the glyph's, for byCoverage(0, c) is 0. Glyphs overlap only at their edges, so eight
        // pixels at a time are mostly bare on one side or the other.
        int x = first;
        for (; x + Word <= last; x += Word) {
            quint64 glyphPixels;
            quint64 linePixels;
            std::memcpy(&glyphPixels, in + x, Word);
            std::memcpy(&linePixels, out + x, Word);
            if (glyphPixels == 0)
                continue;
            if (linePixels == 0) {
                std::memcpy(out + x, &glyphPixels, Word);
                continue;
            }
            blendPixels(in, out, x, x + Word);
        }
        blendPixels(in, out, x, last);
    }
}

/// The smallest rectangle that holds every pixel that the coverage touches; empty for a blank.
QRect inkOf(const QImage& coverage)
{
    int left = coverage.width();
    int right = -1;
    int top = coverage.height();
    int bottom = -1;
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* pixels = coverage.constScanLine(y);
        for (int x = 0; x < coverage.width(); ++x) {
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

void GlyphLine::setFont(const QFont& font)
{
    m_font = font;
    m_face = QRawFont::fromFont(font);
    m_glyphs.clear();
}

std::optional<GlyphLine::Line> GlyphLine::compose(QStringView text, int maxWidth, qreal scale)
{
    if (!m_face.isValid())
        return std::nullopt;

    // Each character's glyph is found once, at the quarter of a pixel where it starts; a glyph is used before the
    // next is looked up, which may move the cache's entries.
    struct Placed {
        Glyph glyph;
        int left;
    };
    std::vector<Placed> glyphs;
    glyphs.reserve(text.size());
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
        glyphs.push_back({*glyph, static_cast<int>(whole) - margin});
        advance += glyph->advance;
        x += glyph->advance * scale;
    }
    const int width = qRound(advance);
    if (width > maxWidth)
        return std::nullopt;

    const QFontMetrics metrics(m_font);
    QImage line(QSize(std::max(1, width), metrics.height()) * scale, QImage::Format_Alpha8);
    line.fill(0);
    QRect ink;
    for (const auto& [glyph, left] : glyphs) {
        blendOver(line, glyph.picture, glyph.ink, left);
        ink |= glyph.ink.translated(left, 0) & line.rect();
    }
    line.setDevicePixelRatio(scale);
    return Line{line, ink};
}

int GlyphLine::deviceMargin(qreal scale)
{
    return static_cast<int>(std::ceil(Margin * scale));
}

const GlyphLine::Glyph* GlyphLine::glyphOf(const Key& key)
{
    if (const Glyph* glyph = m_glyphs.find(key))
        return glyph;
    // A glyph is kept only of a character that the face has itself, so one that is kept needs no asking.
    if (!m_face.supportsCharacter(QChar(key.character)))
        return nullptr;
    const QFontMetrics metrics(m_font);
    const QString character(QChar(key.character));
    const qreal advance = QFontMetricsF(m_font).horizontalAdvance(character);
    const int margin = deviceMargin(key.scale);
    const QSize size(static_cast<int>(std::ceil(advance * key.scale)) + 2 * margin + 1,
                     static_cast<int>(std::ceil(metrics.height() * key.scale)));
    const QPointF origin((margin + qreal(key.quarter) / Quarters) / key.scale, metrics.ascent());
    const QImage coverage = textCoverage(character, m_font, size, key.scale, origin);
    return &m_glyphs.insert(key, {coverage, advance, inkOf(coverage)});
}
