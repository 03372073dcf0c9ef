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

/// A place that is a whole number of 64ths, in them.
int sixtyFourthsOf(qreal value)
{
    return static_cast<int>(std::lround(value * 64));
}

/// The smallest rectangle that holds every pixel that differs from black.
QRect markedIn(const QImage& image)
{
    QRect marked;
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((pixels[x] & RGB_MASK) != 0)
                marked |= QRect(x, y, 1, 1);
        }
    }
    return marked;
}

} // namespace

void CountText::draw(QPainter& painter, const QRect& box, const QString& count, const std::optional<Ground>& ground)
{
    if (!drawPlaced(painter, box, count, ground))
        painter.drawText(box, Qt::AlignCenter, count);
}

void CountText::setFont(const QFont& font)
{
    m_font = font;
    m_face = QRawFont::fromFont(font);
    const QFontMetricsF metrics(font);
    m_ascent = metrics.ascent();
    m_height = metrics.ascent() + metrics.descent();
    m_lineHeight = static_cast<int>(std::ceil(m_ascent) + std::ceil(metrics.descent()));
    for (int slot = 0; slot < Characters; ++slot) {
        const QString character(slot < 10 ? QChar(u'0' + slot) : QChar(u'-'));
        const QList<quint32> indexes = m_face.isValid() ? m_face.glyphIndexesForString(character) : QList<quint32>();
        // A character that the face lacks comes from another font, which Qt finds.
        const bool inFace = indexes.size() == 1 && indexes.front() != 0 && m_face.supportsCharacter(character[0]);
        m_glyphs[slot] = {inFace ? indexes.front() : 0, metrics.horizontalAdvance(character)};
    }
    m_run = QGlyphRun();
    m_run.setRawFont(m_face);
    m_pictures.clear();
    m_inQuarters = m_face.isValid() && startsInQuarters();
}

bool CountText::drawPlaced(QPainter& painter, const QRect& box, const QString& count,
                           const std::optional<Ground>& ground)
{
    if (count.isEmpty() || painter.transform().type() > QTransform::TxScale)
        return false;
    if (!(painter.font() == m_font))
        setFont(painter.font());
    if (!m_face.isValid())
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
    if (!m_inQuarters)
        return false;
    const std::optional<ImagePixels> pixels = ImagePixels::of(painter);
    if (!pixels || qAlpha(ground.color) != 255)
        return false;
    const QImage::Format format = static_cast<QImage*>(painter.paintEngine()->paintDevice())->format();
    const QTransform device = painter.deviceTransform();
    const QPoint offset(static_cast<int>(device.dx()), static_cast<int>(device.dy()));
    const QRect inner = box.adjusted(ground.rim, ground.rim, -ground.rim, -ground.rim);
    const QRgb pen = painter.pen().color().rgba();

    // Qt blends each glyph over the pixels before it: a picture is what it gives only where nothing but the ground
    // lies under it.
    const auto placeOf = [&](qsizetype at) {
        const Start x = startOf(sixtyFourthsOf(m_positions[at].x() + offset.x()));
        const int y = sixtyFourthsOf(m_positions[at].y() + offset.y());
        return std::pair(Place{slotOf(count[at]), x.quarter, y & 63, pen, ground.color, format},
                         QPoint(x.pixel - offset.x(), (y >> 6) - offset.y()));
    };
    // The glyphs' places first: a look-up may move the pictures found before it.
    QRect line;
    m_placed.clear();
    for (qsizetype at = 0; at < count.size(); ++at) {
        const auto [place, start] = placeOf(at);
        const Picture& picture = pictureOf(place);
        if (picture.pixels.empty())
            return false;
        m_placed.push_back(picture.rect.translated(start));
        line |= m_placed.back();
    }
    if (!inner.contains(line))
        return false;

    // Neighbours' rectangles may meet where their blur does; only a pixel that both cover is blended twice. A glyph
    // that meets none is copied whole.
    m_line.assign(static_cast<std::size_t>(line.width()) * line.height(), ground.color);
    m_covered.assign(m_line.size(), 0);
    for (qsizetype at = 0; at < count.size(); ++at) {
        const Picture& picture = pictureOf(placeOf(at).first);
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

QImage CountText::drawnGlyph(int slot, QPointF start, QSize size, QImage::Format format, QRgb ground, QRgb pen) const
{
    QImage image(size, format);
    image.fill(QColor::fromRgba(ground));
    QGlyphRun run;
    run.setRawFont(m_face);
    run.setGlyphIndexes({m_glyphs[slot].index});
    run.setPositions({start});
    QPainter painter(&image);
    painter.setPen(QColor::fromRgba(pen));
    painter.drawGlyphRun(QPointF(), run);
    return image;
}

QSize CountText::pictureSize(int slot) const
{
    return {static_cast<int>(std::ceil(m_glyphs[slot].advance)) + 2 * PictureMargin + 1,
            m_lineHeight + 2 * PictureMargin};
}

bool CountText::startsInQuarters() const
{
    // The face draws a glyph in the same pixels wherever in its quarter of a pixel it starts, or the pictures of a
    // quarter would not do.
    constexpr int Eight = 8;
    if (m_glyphs[Eight].index == 0)
        return false;
    const QSize size = pictureSize(Eight) + QSize(2, 0);
    const qreal baseline = PictureMargin + std::ceil(m_ascent);
    const int first = (PictureMargin + 1) * 64;
    for (int fraction = 0; fraction < 64; ++fraction) {
        const Start start = startOf(first + fraction);
        const auto drawn = [&](qreal x) {
            return drawnGlyph(Eight, {x, baseline}, size, QImage::Format_RGB32, qRgb(0, 0, 0), qRgb(255, 255, 255));
        };
        if (drawn((first + fraction) / qreal(64)) != drawn(start.pixel + start.quarter / qreal(Quarters)))
            return false;
    }
    return true;
}

const CountText::Picture& CountText::pictureOf(const Place& place)
{
    if (const Picture* picture = m_pictures.find(place))
        return *picture;
    const int baseline = PictureMargin + static_cast<int>(std::ceil(m_ascent));
    const QSize size = pictureSize(place.slot);
    const QPointF start(PictureMargin + place.quarter / qreal(Quarters), baseline + place.y / qreal(64));
    // Every pixel that the glyph covers at all shows white on black.
    const QImage marks = drawnGlyph(place.slot, start, size, place.format, qRgb(0, 0, 0), qRgb(255, 255, 255));
    const QRect covered = markedIn(marks);
    Picture picture;
    // A glyph that reaches the picture's edge may reach beyond it: Qt draws it.
    if (!covered.isEmpty() && QRect(QPoint(), size).adjusted(1, 1, -1, -1).contains(covered)) {
        const QImage shown = drawnGlyph(place.slot, start, size, place.format, place.ground, place.pen);
        picture.rect = covered.translated(-PictureMargin, -baseline);
        picture.pixels.reserve(static_cast<std::size_t>(covered.width()) * covered.height());
        for (int y = covered.top(); y <= covered.bottom(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
            picture.pixels.insert(picture.pixels.end(), row + covered.left(), row + covered.right() + 1);
            const auto* marked = reinterpret_cast<const QRgb*>(marks.constScanLine(y));
            for (int x = covered.left(); x <= covered.right(); ++x)
                picture.covered.push_back((marked[x] & RGB_MASK) != 0);
        }
    }
    return m_pictures.insert(place, std::move(picture));
}

} // namespace board
