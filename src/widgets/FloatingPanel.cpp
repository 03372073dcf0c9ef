/*
 * Builds a card that floats over its host and can be dragged. Both showing and dragging end in
 * moveWithinHost, which keeps the card inside the host. A drag lives in m_grip, set by a press on
 * the title and read by each move.
 */
#include "widgets/FloatingPanel.h"

#include "widgets/Controls.h"
#include "widgets/Overlay.h"

#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>

#include <algorithm>

namespace {

constexpr int Padding = Spacing * 3 / 2;
constexpr int ShadowAlpha = 90;

} // namespace

FloatingPanel::FloatingPanel(const QString& name, QWidget* host)
    : QFrame(host)
{
    setObjectName(name);
    setLook(this, Look::Card);
    setOverlay(this, true);
    hide();

    QColor shade = Theme::color(Theme::Color::TopBar);
    shade.setAlpha(ShadowAlpha);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(shade);
    shadow->setBlurRadius(3 * Spacing);
    shadow->setOffset(0, Spacing / 2);
    setGraphicsEffect(shadow);
}

void FloatingPanel::setContent(const QString& title, const LayoutItem& content, const LayoutItems& tools)
{
    QLabel* heading = makeLabel({}, title, Look::Heading);
    heading->setCursor(Qt::SizeAllCursor);
    heading->setFixedHeight(ControlHeight);
    fill(this, makeColumn({makeRow(LayoutItems{grow(heading)} + tools), grow(content)}), Padding);
}

void FloatingPanel::showAt(const QWidget* anchor)
{
    // The size must be settled first, because the room left in the host is worked out from it.
    adjustSize();
    moveWithinHost(parentWidget()->mapFromGlobal(anchor->mapToGlobal(QPoint())));
    show();
    raise();
}

void FloatingPanel::mousePressEvent(QMouseEvent* event)
{
    // The title zone is the top padding and the heading's fixed height, 12 + 28 = 40 pixels, so it
    // must follow setContent.
    const bool onTitle = event->pos().y() < Padding + ControlHeight;
    m_grip = onTitle ? std::optional(event->pos()) : std::nullopt;
    raise();
}

void FloatingPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_grip)
        moveWithinHost(pos() + event->pos() - *m_grip);
}

void FloatingPanel::moveWithinHost(QPoint position)
{
    // In a host 800 wide, a panel of 300 has room up to x = 500. One of 900 would give -100, which
    // is raised to 0 because std::clamp needs its upper bound no lower than its lower.
    const QSize room = (parentWidget()->size() - size()).expandedTo({0, 0});
    move(std::clamp(position.x(), 0, room.width()), std::clamp(position.y(), 0, room.height()));
}
