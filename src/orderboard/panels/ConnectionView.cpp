/*
 * Shows the state of two links as icons with tooltips, and turns a double-click on the caller-ID
 * icon into a reconnect request. Both show methods go through showLink; the caller-ID state is
 * also kept for the event filter.
 */
#include "orderboard/panels/ConnectionView.h"

#include "widgets/Layouts.h"

#include <QEvent>

namespace board {
namespace {

using Link = ConnectionView::Link;

constexpr int IconSize = 18;

void showLink(QLabel* indicator, Link link, const QString& peer, const QString& iconUp, const QString& iconDown)
{
    const bool up = link == Link::Up;
    const QIcon icon = up ? Theme::icon(iconUp, Theme::Color::Success) : Theme::icon(iconDown, Theme::Color::Danger);
    indicator->setPixmap(icon.pixmap(IconSize));
    indicator->setToolTip(peer + (up ? " 연결됨" : " 연결 끊김"));
    // Unused takes the "down" icon and tooltip above, but the indicator is hidden, so neither is
    // seen.
    indicator->setVisible(link != Link::Unused);
}

} // namespace

ConnectionView::ConnectionView()
{
    setObjectName("pnlConnectView");
    fill(this, makeRow({CIG_CID, CIG_SERVER}));
    CIG_CID->installEventFilter(this);
    showCallerId(Link::Unused);
    showServer(Link::Down);
}

void ConnectionView::showServer(Link link)
{
    showLink(CIG_SERVER, link, "서버", "wifi", "wifi-off");
}

void ConnectionView::showCallerId(Link link)
{
    m_callerId = link;
    showLink(CIG_CID, link, "CID 서버", "telephone-fill", "telephone-x-fill");
}

bool ConnectionView::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && m_callerId == Link::Down)
        emit callerIdReconnectRequested();
    // False lets the label handle the event as usual. The filter sits on CIG_CID alone, so the
    // watched object needs no check.
    return false;
}

} // namespace board
