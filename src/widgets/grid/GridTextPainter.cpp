/*
 * Draws the texts of cells line by line and keeps what each costly step yields, so that a text
 * shown again is mostly copied. draw() splits a text into lines and drawLine() places each one. At
 * scale 1, a line that GlyphLine can compose is kept as bare coverage and goes through drawInk();
 * another becomes a picture from pictureOf(). On a ground of one known colour the blended pixels
 * can be written straight to the target, but not while m_spilled is set; otherwise the painter
 * blends an image. Caches fill on demand, and setFont() empties those that depend on the font.
 */
#include "widgets/grid/GridTextPainter.h"

#include "widgets/grid/Coverage.h"
#include "widgets/grid/TextPicture.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

QString onOneLine(QString text)
{
    // The carriage return goes first, so "a\r\nb" becomes "a b" with one space.
    return text.remove(u'\r').replace(u'\n', u' ');
}

/// A text with line breaks keeps its lines; another is wrapped. The last line takes all that is left.
QStringList brokenIntoLines(const QString& text, const QFont& font, int width, int maxLines)
{
    if (text.contains(u'\n')) {
        QStringList lines = text.split(u'\n').mid(0, maxLines);
        // With maxLines 2, "a\nb\nc" gives "a" and "b\nc": the last line keeps the breaks of the
        // rest, so no text is lost here.
        lines.last() = text.section(u'\n', lines.size() - 1);
        return lines;
    }

    QStringList lines;
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (lines.size() < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // A length of -1 takes the whole rest of the text, so what does not fit stays in the last
        // line. With maxLines 2 the first line takes its own length and the second the rest.
        // Trimming drops the space at which a line was wrapped.
        lines.append(text.mid(line.textStart(), lines.size() + 1 < maxLines ? line.textLength() : -1).trimmed());
    }
    layout.endLayout();
    return lines;
}

/// The picture in colour in the colour of the tint: each pixel takes the colour at the opacity that it has.
QImage tinted(const QImage& picture, const Tint& tint)
{
    QImage result(picture.size(), QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(picture.devicePixelRatio());
    for (int y = 0; y < picture.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        // Only the opacity of the source pixel picks the entry, so a picture drawn in one opaque
        // colour serves for another.
        for (int x = 0; x < picture.width(); ++x)
            out[x] = tint.byOpacity[qAlpha(in[x])];
    }
    return result;
}

/// The part of the line in the colour of the tint.
QImage tinted(const GlyphLine::Line& line, const Tint& tint, const QRect& part)
{
    QImage result(part.size(), QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(line.scale);
    // A pixel's coverage is one byte, so the part begins part.top() whole rows and part.left()
    // bytes into the line. The part is counted in device pixels, not points.
    tintCoverage({line.coverage + part.top() * line.bytesPerLine + part.left(), line.bytesPerLine},
                 {reinterpret_cast<QRgb*>(result.bits()), result.bytesPerLine()}, part.size(), tint);
    return result;
}

/// The smallest part of the picture outside which every pixel is clear; empty when all of it is.
QRect inkOf(const QImage& picture)
{
    const int width = picture.width();
    const int height = picture.height();
    int top = height;
    // The bounds start inside out, so the first row with ink replaces them all; a bottom still at
    // -1 means that no row had any.
    int bottom = -1;
    int left = width;
    int right = -1;
    for (int y = 0; y < height; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        int first = 0;
        while (first < width && pixels[first] == 0)
            ++first;
        if (first == width)
            continue;
        int last = width - 1;
        // Needs no bound: the row has a pixel with ink at `first`, where this stops at the latest.
        while (pixels[last] == 0)
            --last;
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    // Both corners belong to the rectangle: left 2 and right 5 make it 4 wide.
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

void GridTextPainter::setFont(const QFont& font)
{
    // Stores the new font and compares the old one in one step; an equal font keeps the caches.
    if (std::exchange(m_baseFont, font) == font)
        return;
    for (const bool bold : {false, true}) {
        QFont& variant = m_fonts[variantOf({.bold = bold})];
        variant = font;
        variant.setBold(bold);
        // Hangul syllables and digits come out the same unshaped, in half the time; Latin text loses its kerning,
        // so that a line can be put together from its characters.
        variant.setStyleStrategy(QFont::PreferNoShaping);
        variant.setKerning(false);
        m_glyphLines[variantOf({.bold = bold})].setFont(variant);
    }
    // The keys of these four do not name the font, so entries left here would show or measure
    // texts in the old one. Tints and grounds depend on colours alone and stay.
    m_pictures.clear();
    m_shapes.clear();
    m_inks.clear();
    m_advances.clear();
}

int GridTextPainter::advanceOf(const QString& text, const CellStyle& style) const
{
    const Advance key{text, style.bold};
    if (const int* advance = m_advances.find(key))
        return *advance;
    return m_advances.insert(key, QFontMetrics(font(style)).horizontalAdvance(text));
}

int GridTextPainter::widthFor(const QString& text, const CellStyle& style) const
{
    // The reverse of textArea() for a text that is not centred, with a pixel to spare: an advance
    // of 50 asks for 51 plus the padding on both sides.
    return advanceOf(text, style) + 2 * Padding + 1;
}

QRect GridTextPainter::textArea(const QRect& cell, Qt::Alignment alignment)
{
    // A centred text needs no padding to stand apart from its neighbours, so it may use more of a narrow cell.
    const int padding = alignment & Qt::AlignHCenter ? 2 : Padding;
    return cell.adjusted(padding, 0, -padding, 0);
}

std::vector<std::pair<QString, CellStyle>> GridTextPainter::linesOf(const QString& text, int width,
                                                                    const CellStyle& style, int lines) const
{
    // A single line is passed on whole, without regard to the width; it is cut only when it is
    // drawn.
    if (lines <= 1)
        return {{text, style}};
    std::vector<std::pair<QString, CellStyle>> result;
    const QStringList texts = brokenIntoLines(text, font(style), width, lines);
    CellStyle lineStyle = style;
    // The first line turns bold only when there really is a second one. A style that is bold
    // already stays so on all lines.
    lineStyle.bold |= style.boldFirstLine && texts.size() > 1;
    for (const QString& line : texts) {
        result.emplace_back(line, lineStyle);
        lineStyle.bold = style.bold;
    }
    return result;
}

bool GridTextPainter::fits(const QString& text, int cellWidth, const CellStyle& style, Qt::Alignment alignment,
                           int lines) const
{
    const int width = textArea({0, 0, cellWidth, 1}, alignment).width();
    // A line is cut where it is wider than its room, as drawnPicture() finds.
    return std::ranges::all_of(linesOf(text, width, style, lines), [&](const auto& line) {
        // A line just as wide as its room fits: 50 in 50 passes, 51 does not.
        return advanceOf(onOneLine(line.first), line.second) <= width;
    });
}

void GridTextPainter::draw(QPainter& painter, const QRect& cell, const QString& text, const CellStyle& style,
                           Qt::Alignment alignment, int lines)
{
    if (!text.isEmpty())
        draw(painter, painter.device()->devicePixelRatio(), cell, text, style, alignment, lines);
}

void GridTextPainter::draw(QPainter& painter, qreal scale, const QRect& cell, const QString& text,
                           const CellStyle& style, Qt::Alignment alignment, int lines, const SolidGround* ground)
{
    if (text.isEmpty())
        return;

    QRect area = textArea(cell, alignment);
    if (lines <= 1) {
        drawLine(painter, scale, cell, area, text, style, alignment, ground);
        return;
    }

    const auto texts = linesOf(text, area.width(), style, lines);
    // The height is shared among the lines allowed, not those found, and the block is then
    // centred. In a cell 60 high with 3 lines allowed, each gets 20; two lines take 40 and start
    // 10 down.
    area.setHeight(cell.height() / lines);
    area.translate(0, (cell.height() - area.height() * static_cast<int>(texts.size())) / 2);
    for (const auto& [line, lineStyle] : texts) {
        drawLine(painter, scale, cell, area, line, lineStyle, alignment, ground);
        area.translate(0, area.height());
    }
}

void GridTextPainter::drawLine(QPainter& painter, qreal scale, const QRect& cell, const QRect& area,
                               const QString& text, const CellStyle& style, Qt::Alignment alignment,
                               const SolidGround* ground)
{
    // The width is part of the shape because it decides where a text is cut. The colour is kept
    // apart from the shape, so one shape serves several colours. Striking out is in neither, as
    // the stroke is drawn over the text below.
    const Line key{{text, area.width(), style.bold, scale}, style.foreground.rgba()};
    // What lies above or below the line's room is another line's or another row's, drawn before or after it.
    const auto inRoom = [&area](const QRect& drawn) {
        return drawn.top() >= area.top() && drawn.bottom() <= area.bottom();
    };
    // Null at another scale, or when the glyphs cannot be composed; both cases go on to
    // pictureOf().
    Ink* ink = scale == 1 ? coverageOf(key.shape) : nullptr;
    QRect place;
    if (ink) {
        place = placeOf(area, ink->size, alignment);
        drawInk(painter, cell, area, place, *ink, key, ground);
    } else {
        Shown& shown = pictureOf(key);
        const Picture& line = shown.picture;
        place = placeOf(area, line.size, alignment);
        if (!line.ink.isNull()) {
            const QRect inked(place.topLeft() + line.offset, line.ink.size());
            const bool inside = inRoom(inked);
            // Copying replaces what lies underneath, so it needs a known ground, ink within the
            // cell and its room, and no earlier spill that it could wipe out. laidOn() comes last
            // because it notes the ground, and it gives null the first time, when the image is
            // blended instead.
            const QRgb* laid = ground && inside && !m_spilled && scale == 1 && cell.contains(inked)
                                   ? laidOn(shown, ground->color)
                                   : nullptr;
            if (laid)
                ground->pixels.copy(inked, laid);
            else
                painter.drawImage(inked.topLeft(), line.ink);
            // Noted only after this line is drawn, so it governs the lines that follow; an earlier
            // spill is kept.
            m_spilled |= !inside;
        }
    }
    if (style.strikeOut) {
        const QRect stroke(place.left(), place.center().y() + 1, place.width(), 1);
        m_spilled |= !inRoom(stroke);
        painter.fillRect(stroke, style.foreground);
    }
}

QRect GridTextPainter::placeOf(const QRect& area, QSize size, Qt::Alignment alignment)
{
    // With 100 of room and a line of 60, 40 are spare: aligned right it is indented by 40, centred
    // by 20, otherwise by 0.
    const int spare = area.width() - size.width();
    const int indent = alignment & Qt::AlignRight ? spare : alignment & Qt::AlignHCenter ? spare / 2 : 0;
    return {{area.left() + indent, area.top() + (area.height() - size.height()) / 2}, size};
}

GridTextPainter::Ink* GridTextPainter::coverageOf(const Shape& shape)
{
    // A null pointer means that the shape was not tried yet, an empty optional that it could not
    // be composed. Keeping the refusal saves trying again at each paint.
    if (std::optional<Ink>* ink = m_inks.find(shape))
        return ink->has_value() ? &**ink : nullptr;
    std::optional<Ink> ink;
    GlyphLine& glyphs = m_glyphLines[variantOf({.bold = shape.bold})];
    if (const std::optional<GlyphLine::Line> composed = glyphs.compose(shape.text, shape.width, shape.scale)) {
        ink.emplace(Ink{{}, composed->ink, composed->size, {}});
        const QRect& rect = composed->ink;
        // Taken row by row, without clearing first what is written next.
        ink->coverage.reserve(static_cast<std::size_t>(rect.width()) * rect.height());
        // Only the ink is copied, its rows packed without gaps, and drawInk() counts on that: for
        // ink 10 wide, row 3 begins at byte 30.
        for (int row = 0; row < rect.height(); ++row) {
            const uchar* from = composed->coverage + (rect.top() + row) * composed->bytesPerLine + rect.left();
            ink->coverage.insert(ink->coverage.end(), from, from + rect.width());
        }
    }
    std::optional<Ink>& kept = m_inks.insert(shape, std::move(ink));
    return kept.has_value() ? &*kept : nullptr;
}

void GridTextPainter::drawInk(QPainter& painter, const QRect& cell, const QRect& area, const QRect& place, Ink& ink,
                              const Line& line, const SolidGround* ground)
{
    // A line of nothing but spaces, for example, has no ink to draw.
    if (ink.rect.isEmpty())
        return;
    const QRect inked(place.topLeft() + ink.rect.topLeft(), ink.rect.size());
    const bool inside = inked.top() >= area.top() && inked.bottom() <= area.bottom();
    if (ground && inside && !m_spilled && cell.contains(inked)) {
        Laid* laid = shownAgain(ink.laid, ground->color, line.color);
        if (!laid) {
            // The first time on this ground in this colour, the coverage is blended straight into
            // the target and nothing but the pair of colours is kept.
            ground->pixels.paint(inked, ink.coverage.data(), groundTintOf(line, ground->color));
        } else {
            // The second showing fills the pixels; later ones only copy them, until the slot goes
            // to another pair.
            if (laid->pixels.empty()) {
                const GroundTint& tint = groundTintOf(line, ground->color);
                laid->pixels.resize(ink.coverage.size());
                std::ranges::transform(ink.coverage, laid->pixels.begin(),
                                       [&tint](uchar coverage) { return tint.byCoverage[coverage]; });
            }
            ground->pixels.copy(inked, laid->pixels.data());
        }
    } else {
        // The painter blends this picture over whatever is there, so ink that spilled from a
        // neighbour survives.
        Shown* shown = m_pictures.find(line);
        if (!shown) {
            QImage picture(ink.rect.size(), QImage::Format_ARGB32_Premultiplied);
            tintCoverage({ink.coverage.data(), ink.rect.width()},
                         {reinterpret_cast<QRgb*>(picture.bits()), picture.bytesPerLine()}, ink.rect.size(),
                         tintOf(line));
            shown = &m_pictures.insert(line, {{std::move(picture), ink.rect.topLeft(), ink.size}, {}});
        }
        painter.drawImage(inked.topLeft(), shown->picture.ink);
    }
    m_spilled |= !inside;
}

GridTextPainter::Laid* GridTextPainter::shownAgain(std::array<Laid, 2>& laid, QRgb ground, QRgb color)
{
    auto& [latest, before] = laid;
    const auto isOn = [&](const Laid& each) { return each.seen && each.ground == ground && each.color == color; };
    // The two slots keep the latest two pairs. After A and then B, asking for A swaps it back to
    // the front and finds it; a pair C would then overwrite B, the one used longer ago. So a text
    // that alternates between two grounds keeps its pixels for both.
    if (!isOn(latest)) {
        std::swap(latest, before);
        if (!isOn(latest)) {
            latest.ground = ground;
            latest.color = color;
            // Tells a used slot from a fresh one, which could otherwise match a ground and colour
            // of 0.
            latest.seen = true;
            // Empty pixels tell the caller to fill them; those of the former pair must not be
            // copied for this one.
            latest.pixels.clear();
            return nullptr;
        }
    }
    return &latest;
}

const GroundTint& GridTextPainter::groundTintOf(const Line& line, QRgb ground)
{
    const std::pair key(line.color, ground);
    if (const GroundTint* tint = m_groundTints.find(key))
        return *tint;
    // Tint and ground share have caches of their own, so a new pair costs only their combination.
    return m_groundTints.insert(key, GroundTint(tintOf(line), groundShareOf(ground)));
}

const GroundShare& GridTextPainter::groundShareOf(QRgb ground)
{
    if (const GroundShare* share = m_grounds.find(ground))
        return *share;
    return m_grounds.insert(ground, GroundShare(ground));
}

const QRgb* GridTextPainter::laidOn(Shown& line, QRgb ground)
{
    // The picture already belongs to one colour, so a constant 0 serves and only the ground tells
    // the slots apart.
    Laid* latest = shownAgain(line.laid, ground, 0);
    if (!latest)
        return nullptr;
    if (latest->pixels.empty()) {
        const QImage& ink = line.picture.ink;
        Q_ASSERT(ink.format() == QImage::Format_ARGB32_Premultiplied);
        // Packed to the width of the ink, whereas the rows of the image are stepped through by its
        // own bytesPerLine().
        latest->pixels.resize(static_cast<std::size_t>(ink.width()) * ink.height());
        layOverGround({reinterpret_cast<const QRgb*>(ink.constBits()), ink.bytesPerLine()},
                      {latest->pixels.data(), ink.width() * static_cast<qsizetype>(sizeof(QRgb))}, ink.size(),
                      groundShareOf(ground));
    }
    return latest->pixels.data();
}

const Tint& GridTextPainter::tintOf(const Line& line)
{
    // Worked out once for a colour: a grid shows its texts in a few.
    if (const Tint* tint = m_tints.find(line.color))
        return *tint;
    return m_tints.insert(line.color, Tint(line.color));
}

GridTextPainter::Shown& GridTextPainter::pictureOf(const Line& line)
{
    if (Shown* shown = m_pictures.find(line))
        return *shown;
    // The same line in another colour is tinted anew, not drawn. A blank one has a null image,
    // which tinted() returns as null again, and drawLine() skips it.
    if (const Picture* shape = m_shapes.find(line.shape))
        return m_pictures.insert(line, {{tinted(shape->ink, tintOf(line)), shape->offset, shape->size}, {}});

    // Drawn at an alpha of 128, a fully covered pixel would hold only 128, and tinting it later
    // for an opaque colour would leave it half as strong.
    Picture picture = drawnPicture(line);
    // A translucent colour leaves less than the coverage in the picture.
    if (qAlpha(line.color) == 255)
        m_shapes.insert(line.shape, picture);
    // The picture is moved away here, so the copy for m_shapes has to be taken before.
    return m_pictures.insert(line, {std::move(picture), {}});
}

GridTextPainter::Picture GridTextPainter::drawnPicture(const Line& line)
{
    // Blending leaves a pixel as it is under a clear one, so only the ink need be kept and blended. At another scale
    // than one, a picture is placed by its size in points, which a part of it would not keep.
    const Shape& shape = line.shape;
    const bool inkAlone = shape.scale == 1;
    GlyphLine& glyphs = m_glyphLines[variantOf({.bold = shape.bold})];
    if (const std::optional<GlyphLine::Line> composed = glyphs.compose(shape.text, shape.width, shape.scale)) {
        // The composed size is in device pixels: 150 by 30 at a scale of 1.5 is 100 by 20 in
        // points.
        const QSize size = (QSizeF(composed->size) / shape.scale).toSize();
        if (!inkAlone)
            return {tinted(*composed, tintOf(line), QRect(QPoint(), composed->size)), {}, size};
        return {composed->ink.isEmpty() ? QImage() : tinted(*composed, tintOf(line), composed->ink),
                composed->ink.topLeft(), size};
    }

    const QFont& lineFont = font({.bold = shape.bold});
    const QFontMetrics metrics(lineFont);
    QString text = onOneLine(shape.text);
    int width = metrics.horizontalAdvance(text);
    if (width > shape.width) {
        text = metrics.elidedText(text, Qt::ElideRight, shape.width);
        // Measured again because the cut text is usually narrower than its room, and placeOf()
        // aligns by this width.
        width = metrics.horizontalAdvance(text);
    }

    // A width of 0, as when nothing is left after cutting, still gives a picture one point wide
    // rather than a null image.
    const QImage whole = textPicture(text, lineFont, QColor::fromRgba(line.color),
                                     QSize(std::max(1, width), metrics.height()) * shape.scale, shape.scale,
                                     QPointF(0, metrics.ascent()));
    const QSize size = whole.deviceIndependentSize().toSize();
    if (!inkAlone)
        return {whole, {}, size};
    // The offset puts the ink back in its place: ink found at (1, 3) of a line placed at (10, 20)
    // is drawn at (11, 23).
    const QRect ink = inkOf(whole);
    return {ink.isEmpty() ? QImage() : whole.copy(ink), ink.topLeft(), size};
}
