#pragma once

#include <QColor>
#include <QFont>
#include <QImage>

/// The text on a clear picture of `deviceSize` pixels at the scale, its baseline starting at `origin`.
QImage textPicture(const QString& text, const QFont& font, const QColor& color, QSize deviceSize, qreal scale,
                   QPointF origin);

/// The coverage alone (Format_Alpha8) of the text drawn so.
QImage textCoverage(const QString& text, const QFont& font, QSize deviceSize, qreal scale, QPointF origin);
