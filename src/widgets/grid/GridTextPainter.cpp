#include "widgets/grid/GridTextPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <utility>

namespace {

/// A few screens full, in each of the two generations.
constexpr qsizetype MaxPictures = 1000;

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
    m_pictures.clear();
    m_olderPictures.clear();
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
    const QImage& line =
        pictureOf({text, area.width(), style.foreground.rgba(), style.bold, painter.device()->devicePixelRatio()});
    const QSize size = line.deviceIndependentSize().toSize();
    const int spare = area.width() - size.width();
    const int indent = alignment & Qt::AlignRight ? spare : alignment & Qt::AlignHCenter ? spare / 2 : 0;
    const QRect place({area.left() + indent, area.top() + (area.height() - size.height()) / 2}, size);
    painter.drawImage(place.topLeft(), line);
    if (style.strikeOut)
        painter.fillRect(place.left(), place.center().y() + 1, place.width(), 1, style.foreground);
}

const QImage& GridTextPainter::pictureOf(const Line& line)
{
    if (const auto found = m_pictures.constFind(line); found != m_pictures.cend())
        return *found;
    if (m_pictures.size() >= MaxPictures)
        m_olderPictures = std::exchange(m_pictures, {});
    if (const auto older = m_olderPictures.find(line); older != m_olderPictures.end()) {
        QImage picture = std::move(*older);
        m_olderPictures.erase(older);
        return *m_pictures.insert(line, std::move(picture));
    }

    const QFont& lineFont = font({.bold = line.bold});
    const QFontMetrics metrics(lineFont);
    QString text = onOneLine(line.text);
    int width = metrics.horizontalAdvance(text);
    if (width > line.width) {
        text = metrics.elidedText(text, Qt::ElideRight, line.width);
        width = metrics.horizontalAdvance(text);
    }

    QImage picture(QSize(std::max(1, width), metrics.height()) * line.scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(line.scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(lineFont);
    painter.setPen(QColor::fromRgba(line.color));
    painter.drawText(0, metrics.ascent(), text);
    painter.end();
    // A copy, since a picture that has been painted on keeps its paint engine for good.
    return *m_pictures.insert(line, picture.copy());
}
