/*
 * Keeps a position from 0 to Maximum and paints it as an arc over a full background ring.
 */
#include "widgets/CircularGauge.h"

#include "widgets/Theme.h"

#include <QPainter>

#include <algorithm>

void CircularGauge::setPosition(int position)
{
    m_position = std::clamp(position, 0, Maximum);
    update();
}

void CircularGauge::step()
{
    // The remainder changes only a full ring: with an increment of 2, 98 goes to 100 and 100 goes
    // to 2.
    setPosition(m_position % Maximum + m_increment);
}

QSize CircularGauge::sizeHint() const
{
    return {96, 96};
}

void CircularGauge::paintEvent(QPaintEvent*)
{
    constexpr int FullCircle = 360 * 16;
    const int side = std::min(width(), height());
    const qreal thickness = side / 12.0;
    // The pen straddles the outline, so the ring is smaller by one thickness to stay inside the
    // widget.
    QRectF ring(0, 0, side - thickness - 1, side - thickness - 1);
    ring.moveCenter(QRectF(rect()).center());

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Theme::color(Theme::Color::Hover), thickness));
    painter.drawEllipse(ring);
    painter.setPen(QPen(Theme::color(Theme::Color::Accent), thickness, Qt::SolidLine, Qt::RoundCap));
    // Angles count in sixteenths of a degree. The arc starts at the top, and a negative span runs
    // clockwise: 25 gives -1440, a quarter turn.
    painter.drawArc(ring, FullCircle / 4, -FullCircle * m_position / Maximum);

    QFont figure = font();
    figure.setBold(true);
    // Qt refuses a pixel size of 0, which a tiny widget would give.
    figure.setPixelSize(std::max(1, side / 5));
    painter.setFont(figure);
    painter.setPen(Theme::color(Theme::Color::Text));
    painter.drawText(ring, Qt::AlignCenter, QString("%1%").arg(m_position));
}
