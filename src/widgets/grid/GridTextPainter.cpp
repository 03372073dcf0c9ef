#include "widgets/grid/GridTextPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <utility>

namespace {

/// A few screens full.
constexpr qsizetype MaxShapedTexts = 6000;

QString onOneLine(QString text)
{
    return text.remove(u'\r').replace(u'\n', u' ');
}

/// A text with line breaks keeps its lines; another is wrapped. The last line takes all that is left.
QStringList brokenIntoLines(const QString& text, const QFont& font, int width, int maxLines)
{
    if (text.contains(u'\n')) {
        QStringList lines = text.split(u'\n').mid(0, maxLines);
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
        lines.append(text.mid(line.textStart(), lines.size() + 1 < maxLines ? line.textLength() : -1).trimmed());
    }
    layout.endLayout();
    return lines;
}

} // namespace

void GridTextPainter::setFont(const QFont& font)
{
    if (std::exchange(m_baseFont, font) == font)
        return;
    for (const bool bold : {false, true}) {
        QFont& variant = m_fonts[variantOf({.bold = bold})];
        variant = font;
        variant.setBold(bold);
    }
    m_shapedByTextAndWidth = {};
}

int GridTextPainter::widthFor(const QString& text, const CellStyle& style) const
{
    return QFontMetrics(font(style)).horizontalAdvance(text) + 2 * Padding + 1;
}

void GridTextPainter::draw(QPainter& painter, const QRect& cell, const QString& text, const CellStyle& style,
                           Qt::Alignment alignment, int lines)
{
    if (text.isEmpty())
        return;
    painter.setPen(style.foreground);

    // A centred text needs no padding to stand apart from its neighbours, so it may use more of a narrow cell.
    const int padding = alignment & Qt::AlignHCenter ? 2 : Padding;
    QRect area = cell.adjusted(padding, 0, -padding, 0);
    if (lines <= 1) {
        drawLine(painter, area, text, style, alignment);
        return;
    }

    const QStringList texts = brokenIntoLines(text, font(style), area.width(), lines);
    area.setHeight(cell.height() / lines);
    area.translate(0, (cell.height() - area.height() * static_cast<int>(texts.size())) / 2);
    CellStyle lineStyle = style;
    lineStyle.bold |= style.boldFirstLine && texts.size() > 1;
    for (const QString& line : texts) {
        drawLine(painter, area, line, lineStyle, alignment);
        lineStyle.bold = style.bold;
        area.translate(0, area.height());
    }
}

void GridTextPainter::drawLine(QPainter& painter, const QRect& area, const QString& text, const CellStyle& style,
                               Qt::Alignment alignment)
{
    if (painter.font() != font(style))
        painter.setFont(font(style));
    const QStaticText& line = shaped(text, area.width(), style);
    const QSize size = line.size().toSize();
    const int spare = area.width() - size.width();
    const int indent = alignment & Qt::AlignRight ? spare : alignment & Qt::AlignHCenter ? spare / 2 : 0;
    const QRect place({area.left() + indent, area.top() + (area.height() - size.height()) / 2}, size);
    painter.drawStaticText(place.topLeft(), line);
    // Qt misplaces a font's own strike-out on a static text.
    if (style.strikeOut)
        painter.drawLine(place.left(), place.center().y() + 1, place.right(), place.center().y() + 1);
}

const QStaticText& GridTextPainter::shaped(const QString& text, int width, const CellStyle& style)
{
    auto& known = m_shapedByTextAndWidth[variantOf(style)];
    if (const auto found = known.constFind({text, width}); found != known.cend())
        return *found;
    if (known.size() >= MaxShapedTexts)
        known.clear();

    QStaticText line;
    line.setTextFormat(Qt::PlainText);
    line.setText(onOneLine(text));
    line.prepare({}, font(style));
    if (line.size().width() > width) {
        line.setText(QFontMetrics(font(style)).elidedText(line.text(), Qt::ElideRight, width));
        line.prepare({}, font(style));
    }
    return *known.insert({text, width}, line);
}
