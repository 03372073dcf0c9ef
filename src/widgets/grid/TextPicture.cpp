#include "widgets/grid/TextPicture.h"

#include <QPainter>

QImage textPicture(const QString& text, const QFont& font, const QColor& color, QSize deviceSize, qreal scale,
                   QPointF origin)
{
    QImage picture(deviceSize, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(origin, text);
    painter.end();
    // A copy, since a picture that has been painted on keeps its paint engine for good.
    return picture.copy();
}
