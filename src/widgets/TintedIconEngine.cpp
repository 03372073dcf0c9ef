/*
 * Renders an SVG file into a pixmap, recolours it and keeps the result in the application-wide
 * QPixmapCache. paint() centres a square in its target and takes the picture from pixmap(), so
 * both use the same cached pixmaps.
 */
#include "widgets/TintedIconEngine.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <algorithm>

TintedIconEngine::TintedIconEngine(QString path, const QColor& color, const QColor& disabledColor)
    : m_path(std::move(path))
    , m_color(color)
    , m_disabledColor(disabledColor)
{
}

QIconEngine* TintedIconEngine::clone() const
{
    return new TintedIconEngine(m_path, m_color, m_disabledColor);
}

QPixmap TintedIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State)
{
    const QColor color = mode == QIcon::Disabled ? m_disabledColor : m_color;
    const int side = std::min(size.width(), size.height());
    // Path, colour with alpha, and both sides: engines that agree in these share one pixmap.
    const QString key = m_path + color.name(QColor::HexArgb) + QString("/%1x%2").arg(size.width()).arg(size.height());

    QPixmap pixmap;
    if (side <= 0 || QPixmapCache::find(key, &pixmap))
        return pixmap;

    pixmap = QPixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(m_path).render(&painter, QRect(0, 0, side, side));
    // SourceIn keeps the opacity of what was drawn and replaces its colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), color);
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void TintedIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const int side = std::min(rect.width(), rect.height());
    QRect square(0, 0, side, side);
    square.moveCenter(rect.center());
    // Asks in device pixels: a square of 16 at ratio 2 is rendered at 32.
    painter->drawPixmap(square, pixmap(square.size() * painter->device()->devicePixelRatio(), mode, state));
}
