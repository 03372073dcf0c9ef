#include "orderboard/panels/CountText.h"

#include <QFontMetricsF>
#include <QPainter>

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

} // namespace

void CountText::draw(QPainter& painter, const QRect& box, const QString& count)
{
    if (!drawPlaced(painter, box, count))
        painter.drawText(box, Qt::AlignCenter, count);
}

void CountText::setFont(const QFont& font)
{
    m_font = font;
    m_face = QRawFont::fromFont(font);
    const QFontMetricsF metrics(font);
    m_ascent = metrics.ascent();
    m_height = metrics.ascent() + metrics.descent();
    for (int slot = 0; slot < Characters; ++slot) {
        const QString character(slot < 10 ? QChar(u'0' + slot) : QChar(u'-'));
        const QList<quint32> indexes = m_face.isValid() ? m_face.glyphIndexesForString(character) : QList<quint32>();
        // A character that the face lacks comes from another font, which Qt finds.
        const bool inFace = indexes.size() == 1 && indexes.front() != 0 && m_face.supportsCharacter(character[0]);
        m_glyphs[slot] = {inFace ? indexes.front() : 0, metrics.horizontalAdvance(character)};
    }
    m_run = QGlyphRun();
    m_run.setRawFont(m_face);
}

bool CountText::drawPlaced(QPainter& painter, const QRect& box, const QString& count)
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
    m_run.setGlyphIndexes(m_indexes);
    m_run.setPositions(m_positions);
    painter.drawGlyphRun(QPointF(), m_run);
    return true;
}

} // namespace board
