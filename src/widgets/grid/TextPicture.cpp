#include "widgets/grid/TextPicture.h"

#include <QPainter>

namespace {

void drawText(QImage& picture, const QString& text, const QFont& font, const QColor& color, QPointF origin)
{
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(origin, text);
}

QImage clearPicture(QSize deviceSize, qreal scale)
{
    QImage picture(deviceSize, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    return picture;
}

} // namespace

QImage textPicture(const QString& text, const QFont& font, const QColor& color, QSize deviceSize, qreal scale,
                   QPointF origin)
{
    QImage picture = clearPicture(deviceSize, scale);
    drawText(picture, text, font, color, origin);
    // A copy, since a picture that has been painted on keeps its paint engine for good.
    return picture.copy();
}

QImage textCoverage(const QString& text, const QFont& font, QSize deviceSize, qreal scale, QPointF origin)
{
    QImage picture = clearPicture(deviceSize, scale);
    drawText(picture, text, font, Qt::black, origin);
    // The converted picture is a new one, without the paint engine.
    return picture.convertToFormat(QImage::Format_Alpha8);
}
