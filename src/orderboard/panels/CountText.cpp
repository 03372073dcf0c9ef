#include "orderboard/panels/CountText.h"

#include "widgets/grid/ImagePixels.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace board {
namespace {

/// Where a character stands among the glyphs kept; -1 for one that a count does not hold.
int slotOf(QChar character)
{
    if (character >= u'0' && character <= u'9')
        return character.unicode() - u'0';
    return character == u'-' ? 10 : -1;
}

/// Qt keeps a text's places in 64ths of a pixel, cutting off what lies below.
qreal inSixtyFourths(qreal value)
{
    return static_cast<int>(value * 64) / qreal(64);
}

QString characterOf(int slot)
{
    return slot < 10 ? QString(QChar(u'0' + slot)) : QString(u'-');
}

/// A place that is a whole number of 64ths, in them.
int sixtyFourthsOf(qreal value)
{
    return static_cast<int>(std::lround(value * 64));
}

} // namespace

void CountText::draw(QPainter& painter, const QRect& box, const QString& count, const std::optional<Ground>& ground)
{
    if (!drawPlaced(painter, box, count, ground))
        painter.drawText(box, Qt::AlignCenter, count);
}

bool CountText::advancesAdd(const std::function<qreal(const QString&)>& advanceOf)
{
    std::array<qreal, Characters> own{};
    for (int slot = 0; slot < Characters; ++slot)
        own[slot] = advanceOf(characterOf(slot));
    for (int first = 0; first < Characters; ++first) {
        for (int second = 0; second < Characters; ++second) {
            if (advanceOf(characterOf(first) + characterOf(second)) != own[first] + own[second])
                return false;
        }
    }
    return true;
}

void CountText::setFont(const QFont& font, int dpi)
{
    m_font = font;
    m_dpi = dpi;
    m_face = QRawFont::fromFont(font);
    const QFontMetricsF metrics(font);
    m_ascent = metrics.ascent();
    m_height = metrics.ascent() + metrics.descent();
    m_lineHeight = static_cast<int>(std::ceil(m_ascent) + std::ceil(metrics.descent()));
    for (int slot = 0; slot < Characters; ++slot) {
        const QString character = characterOf(slot);
        const QList<quint32> indexes = m_face.isValid() ? m_face.glyphIndexesForString(character) : QList<quint32>();
        // A character that the face lacks comes from another font, which Qt finds.
        const bool inFace = indexes.size() == 1 && indexes.front() != 0 && m_face.supportsCharacter(character[0]);
        m_glyphs[slot] = {inFace ? indexes.front() : 0, metrics.horizontalAdvance(character)};
    }
    m_run = QGlyphRun();
    m_run.setRawFont(m_face);
    m_pictures.clear();
    m_inQuarters = m_face.isValid() && startsInQuarters();
    // Qt's layout kerns a pair that the font kerns, and draws lines over or under a text; a count placed by its
    // characters' own advances would not be Qt's.
    m_placeable = !font.underline() && !font.strikeOut() && !font.overline()
                  && advancesAdd([&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
}

bool CountText::drawPlaced(QPainter& painter, const QRect& box, const QString& count,
                           const std::optional<Ground>& ground)
{
    // Qt draws a text in no pen as nothing, and places it by a fraction of a pixel upright where it is asked to.
    if (count.isEmpty() || painter.transform().type() > QTransform::TxScale || painter.pen().style() == Qt::NoPen
        || painter.testRenderHint(QPainter::VerticalSubpixelPositioning))
        return false;
    const int dpi = painter.device()->logicalDpiY();
    if (!(painter.font() == m_font) || dpi != m_dpi)
        setFont(painter.font(), dpi);
    if (!m_face.isValid() || !m_placeable)
        return false;

    m_indexes.resize(count.size());
    m_positions.resize(count.size());
    qreal width = 0;
    for (qsizetype at = 0; at < count.size(); ++at) {
        const int slot = slotOf(count[at]);
        if (slot < 0 || m_glyphs[slot].index == 0)
            return false;
        m_indexes[at] = m_glyphs[slot].index;
        m_positions[at] = QPointF(width, 0);
        width += m_glyphs[slot].advance;
    }
    // Qt clips a text that leaves its box; a count does not.
    const qreal left = (box.width() - width) / 2;
    const qreal top = (box.height() - m_height) / 2;
    if (left < 0 || top < 0)
        return false;

    // The line starts and its baseline lies where Qt's layout puts them, in its own steps.
    const qreal x = inSixtyFourths(box.x() + left);
    const qreal baseline = inSixtyFourths(box.y() + top) + m_ascent;
    for (QPointF& position : m_positions)
        position += QPointF(x, baseline);
    if (ground && copyPictures(painter, box, count, *ground))
        return true;
    m_run.setGlyphIndexes(m_indexes);
    m_run.setPositions(m_positions);
    painter.drawGlyphRun(QPointF(), m_run);
    return true;
}

bool CountText::copyPictures(QPainter& painter, const QRect& box, const QString& count, const Ground& ground)
{
    // The pictures are drawn with a painter's own hints, in a colour, and in grey: Qt draws a font that may be
    // smoothed by the screen's subpixels in them where it draws on a widget.
    if (!m_inQuarters || !painter.testRenderHint(QPainter::TextAntialiasing)
        || !(m_font.styleStrategy() & QFont::NoSubpixelAntialias) || painter.pen().brush().style() != Qt::SolidPattern)
        return false;
    const std::optional<ImagePixels> pixels = ImagePixels::of(painter);
    if (!pixels || qAlpha(ground.color) != 255)
        return false;
    const QImage::Format format = static_cast<QImage*>(painter.paintEngine()->paintDevice())->format();
    const QTransform device = painter.deviceTransform();
    const QPoint offset(static_cast<int>(device.dx()), static_cast<int>(device.dy()));
    const QRect inner = box.adjusted(ground.rim, ground.rim, -ground.rim, -ground.rim);

    // The glyphs of a count share its baseline.
    const int baseline = sixtyFourthsOf(m_positions.front().y() + offset.y());
    const Pictures& pictures = picturesOn({baseline & 63, painter.pen().color().rgba(), ground.color, format});
    QRect line;
    m_placed.clear();
    m_shown.clear();
    for (qsizetype at = 0; at < count.size(); ++at) {
        const Start x = startOf(sixtyFourthsOf(m_positions[at].x() + offset.x()));
        const Picture& picture = pictures[slotOf(count[at]) * Quarters + x.quarter];
        if (picture.pixels.empty())
            return false;
        m_shown.push_back(&picture);
        m_placed.push_back(picture.rect.translated(x.pixel - offset.x(), (baseline >> 6) - offset.y()));
        line |= m_placed.back();
    }
    if (!inner.contains(line))
        return false;

    // Qt blends each glyph over the pixels before it: a picture is what it gives only where nothing but the ground
    // lies under it. Neighbours' rectangles may meet where their blur does; only a pixel that both cover is blended
    // twice. A glyph that meets none is copied whole.
    m_line.assign(static_cast<std::size_t>(line.width()) * line.height(), ground.color);
    m_covered.assign(m_line.size(), 0);
    for (std::size_t at = 0; at < m_placed.size(); ++at) {
        const Picture& picture = *m_shown[at];
        const QRect& placed = m_placed[at];
        const bool meets = std::ranges::any_of(
            m_placed, [&](const QRect& other) { return &other != &placed && other.intersects(placed); });
        for (int y = 0; y < placed.height(); ++y) {
            const std::size_t from = static_cast<std::size_t>(y) * placed.width();
            const std::size_t to =
                static_cast<std::size_t>(placed.top() - line.top() + y) * line.width() + placed.left() - line.left();
            if (!meets) {
                std::copy_n(picture.pixels.data() + from, placed.width(), m_line.data() + to);
                continue;
            }
            for (int x = 0; x < placed.width(); ++x) {
                if (!picture.covered[from + x])
                    continue;
                if (m_covered[to + x])
                    return false;
                m_covered[to + x] = 1;
                m_line[to + x] = picture.pixels[from + x];
            }
        }
    }
    pixels->copy(line, m_line.data());
    return true;
}

CountText::Start CountText::startOf(int sixtyFourths)
{
    // Qt counts a start 1/64 pixel short of a quarter as that quarter, and of a pixel as that pixel.
    Start start{sixtyFourths >> 6, ((sixtyFourths & 63) + 1) / 16};
    if (start.quarter == Quarters)
        start = {start.pixel + 1, 0};
    return start;
}

QImage CountText::drawnGlyphs(const QList<quint32>& indexes, const QList<QPointF>& starts, QSize size,
                              QImage::Format format, QRgb ground, QRgb pen) const
{
    QImage image(size, format);
    image.fill(QColor::fromRgba(ground));
    QGlyphRun run;
    run.setRawFont(m_face);
    run.setGlyphIndexes(indexes);
    run.setPositions(starts);
    QPainter painter(&image);
    painter.setPen(QColor::fromRgba(pen));
    painter.drawGlyphRun(QPointF(), run);
    return image;
}

bool CountText::startsInQuarters() const
{
    // The face draws a glyph in the same pixels wherever in its quarter of a pixel it starts, or the pictures of a
    // quarter would not do.
    constexpr int Eight = 8;
    if (m_glyphs[Eight].index == 0)
        return false;
    const QSize size(static_cast<int>(std::ceil(m_glyphs[Eight].advance)) + 2 * PictureMargin + 3,
                     m_lineHeight + 2 * PictureMargin);
    const qreal baseline = PictureMargin + std::ceil(m_ascent);
    const int first = (PictureMargin + 1) * 64;
    const auto drawn = [&](qreal x) {
        return drawnGlyphs({m_glyphs[Eight].index}, {QPointF(x, baseline)}, size, QImage::Format_RGB32, qRgb(0, 0, 0),
                           qRgb(255, 255, 255));
    };
    for (int fraction = 0; fraction < 64; ++fraction) {
        const Start start = startOf(first + fraction);
        if (drawn((first + fraction) / qreal(64)) != drawn(start.pixel + start.quarter / qreal(Quarters)))
            return false;
    }
    return true;
}

const CountText::Pictures& CountText::picturesOn(const Look& on)
{
    if (const Pictures* pictures = m_pictures.find(on))
        return *pictures;

    // Every glyph at every quarter in a cell of its own along one strip, drawn at once, with room between the cells:
    // white on black shows every pixel that a glyph covers at all.
    const int baseline = PictureMargin + static_cast<int>(std::ceil(m_ascent));
    const int height = m_lineHeight + 2 * PictureMargin;
    std::array<QRect, Characters * Quarters> cells;
    QList<quint32> indexes;
    QList<QPointF> starts;
    int right = 0;
    for (int slot = 0; slot < Characters; ++slot) {
        const int width = static_cast<int>(std::ceil(m_glyphs[slot].advance)) + 2 * PictureMargin + 1;
        for (int quarter = 0; quarter < Quarters; ++quarter) {
            cells[slot * Quarters + quarter] = QRect(right, 0, width, height);
            if (m_glyphs[slot].index != 0) {
                indexes.append(m_glyphs[slot].index);
                starts.append(QPointF(right + PictureMargin + quarter / qreal(Quarters), baseline + on.y / qreal(64)));
            }
            right += width + PictureMargin;
        }
    }
    const QSize size(right, height);
    const QImage marks = drawnGlyphs(indexes, starts, size, on.format, qRgb(0, 0, 0), qRgb(255, 255, 255));
    const QImage shown = drawnGlyphs(indexes, starts, size, on.format, on.ground, on.pen);

    const auto isMarked = [](QRgb pixel) { return (pixel & RGB_MASK) != 0; };
    Pictures pictures;
    qsizetype marked = 0;
    qsizetype inCells = 0;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(marks.constScanLine(y));
        marked += std::count_if(row, row + size.width(), isMarked);
    }
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const QRect& cell = cells[index];
        QRect covered;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(marks.constScanLine(y));
            for (int x = cell.left(); x <= cell.right(); ++x) {
                if (isMarked(row[x])) {
                    covered |= QRect(x, y, 1, 1);
                    ++inCells;
                }
            }
        }
        // A glyph that reaches its cell's edge may reach beyond it: Qt draws it.
        if (covered.isEmpty() || !cell.adjusted(1, 1, -1, -1).contains(covered))
            continue;
        Picture& picture = pictures[index];
        picture.rect = covered.translated(-cell.left() - PictureMargin, -baseline);
        for (int y = covered.top(); y <= covered.bottom(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
            picture.pixels.insert(picture.pixels.end(), row + covered.left(), row + covered.right() + 1);
            const auto* mark = reinterpret_cast<const QRgb*>(marks.constScanLine(y));
            for (int x = covered.left(); x <= covered.right(); ++x)
                picture.covered.push_back(isMarked(mark[x]) ? 1 : 0);
        }
    }
    // A glyph that strays into the room between the cells may reach into another's, which its picture would hold.
    if (inCells != marked)
        pictures = {};
    return m_pictures.insert(on, std::move(pictures));
}

} // namespace board
