#include "widgets/grid/GridTextPainter.h"

#include "widgets/grid/TextPicture.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace {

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

/// The picture in another colour: each pixel takes the colour at the opacity that it has. The picture is one in
/// colour or its coverage alone (Format_Alpha8).
QImage tinted(const QImage& picture, QRgb color)
{
    // A pixel of the colour for each opacity, worked out once: a line has far more pixels than there are opacities.
    std::array<QRgb, 256> byOpacity;
    const QRgb premultiplied = qPremultiply(color);
    for (int alpha = 0; alpha < 256; ++alpha) {
        byOpacity[alpha] = qRgba(byCoverage(qRed(premultiplied), alpha), byCoverage(qGreen(premultiplied), alpha),
                                 byCoverage(qBlue(premultiplied), alpha), byCoverage(qAlpha(premultiplied), alpha));
    }

    QImage result(picture.size(), QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(picture.devicePixelRatio());
    const bool coverageAlone = picture.format() == QImage::Format_Alpha8;
    const int width = picture.width();
    const int height = picture.height();
    for (int y = 0; y < height; ++y) {
        const uchar* in = picture.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        if (coverageAlone) {
            for (int x = 0; x < width; ++x)
                out[x] = byOpacity[in[x]];
        } else {
            for (int x = 0; x < width; ++x)
                out[x] = byOpacity[qAlpha(reinterpret_cast<const QRgb*>(in)[x])];
        }
    }
    return result;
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
        // Hangul syllables and digits come out the same unshaped, in half the time; Latin text loses its kerning,
        // so that a line can be put together from its characters.
        variant.setStyleStrategy(QFont::PreferNoShaping);
        variant.setKerning(false);
        m_glyphLines[variantOf({.bold = bold})].setFont(variant);
    }
    m_pictures.clear();
    m_shapes.clear();
}

int GridTextPainter::widthFor(const QString& text, const CellStyle& style) const
{
    return QFontMetrics(font(style)).horizontalAdvance(text) + 2 * Padding + 1;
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
    if (lines <= 1)
        return {{text, style}};
    std::vector<std::pair<QString, CellStyle>> result;
    const QStringList texts = brokenIntoLines(text, font(style), width, lines);
    CellStyle lineStyle = style;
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
        return QFontMetrics(font(line.second)).horizontalAdvance(onOneLine(line.first)) <= width;
    });
}

void GridTextPainter::draw(QPainter& painter, const QRect& cell, const QString& text, const CellStyle& style,
                           Qt::Alignment alignment, int lines)
{
    if (text.isEmpty())
        return;

    QRect area = textArea(cell, alignment);
    if (lines <= 1) {
        drawLine(painter, area, text, style, alignment);
        return;
    }

    const auto texts = linesOf(text, area.width(), style, lines);
    area.setHeight(cell.height() / lines);
    area.translate(0, (cell.height() - area.height() * static_cast<int>(texts.size())) / 2);
    for (const auto& [line, lineStyle] : texts) {
        drawLine(painter, area, line, lineStyle, alignment);
        area.translate(0, area.height());
    }
}

void GridTextPainter::drawLine(QPainter& painter, const QRect& area, const QString& text, const CellStyle& style,
                               Qt::Alignment alignment)
{
    const QImage& line =
        pictureOf({{text, area.width(), style.bold, painter.device()->devicePixelRatio()}, style.foreground.rgba()});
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
    if (const QImage* picture = m_pictures.find(line))
        return *picture;
    if (const QImage* shape = m_shapes.find(line.shape))
        return m_pictures.insert(line, tinted(*shape, line.color));
    QImage picture = drawnPicture(line);
    // A translucent colour leaves less than the coverage in the picture.
    if (qAlpha(line.color) == 255)
        m_shapes.insert(line.shape, picture);
    return m_pictures.insert(line, std::move(picture));
}

QImage GridTextPainter::drawnPicture(const Line& line)
{
    const Shape& shape = line.shape;
    GlyphLine& glyphs = m_glyphLines[variantOf({.bold = shape.bold})];
    if (const std::optional<QImage> composed = glyphs.compose(shape.text, shape.width, shape.scale))
        return tinted(*composed, line.color);

    const QFont& lineFont = font({.bold = shape.bold});
    const QFontMetrics metrics(lineFont);
    QString text = onOneLine(shape.text);
    int width = metrics.horizontalAdvance(text);
    if (width > shape.width) {
        text = metrics.elidedText(text, Qt::ElideRight, shape.width);
        width = metrics.horizontalAdvance(text);
    }

    return textPicture(text, lineFont, QColor::fromRgba(line.color),
                       QSize(std::max(1, width), metrics.height()) * shape.scale, shape.scale,
                       QPointF(0, metrics.ascent()));
}
