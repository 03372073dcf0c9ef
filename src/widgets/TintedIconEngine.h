#pragma once

#include <QColor>
#include <QIconEngine>
#include <QString>

/// Draws an SVG file as a silhouette in one colour. The file is read when the icon is first painted.
/// In a size wider than high the picture stands at the left, which parts it from a caption.
class TintedIconEngine : public QIconEngine {
public:
    TintedIconEngine(QString path, const QColor& color, const QColor& disabledColor);

    QIconEngine* clone() const override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;

private:
    QString m_path;
    QColor m_color;
    QColor m_disabledColor;
};
