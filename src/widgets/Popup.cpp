#include "widgets/Popup.h"

#include "widgets/Controls.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegion>
#include <QScreen>

#include <algorithm>
#include <climits>
#include <optional>

namespace {

constexpr int BorderWidth = 1;
/// How far in from its edges a sizeable window takes a press for resizing, and how long its corners are.
constexpr int EdgeReach = 4;
constexpr int CornerReach = 12;

/// Where along one axis a window may stand so that the handle, at `start` within it and `length` long, lies inside the
/// room; a handle longer than the room keeps its far end, where the close button is, inside.
int withinReach(int wanted, int start, int length, int roomStart, int roomLength)
{
    const int least = roomStart - start;
    const int most = roomStart + roomLength - start - length;
    return least <= most ? std::clamp(wanted, least, most) : most;
}

/// The window's place with the handle inside the available area of the screen under the pointer, as window managers
/// keep a title bar within reach.
QPoint keptInReach(const QWidget& window, const QWidget& handle, QPoint wanted, QPoint pointer)
{
    const QScreen* screen = QGuiApplication::screenAt(pointer);
    const QRect room = (screen ? screen : window.screen())->availableGeometry();
    const QPoint start = handle.mapTo(&window, QPoint(0, 0));
    return {withinReach(wanted.x(), start.x(), handle.width(), room.left(), room.width()),
            withinReach(wanted.y(), start.y(), handle.height(), room.top(), room.height())};
}

class WindowDragger : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove)
            return false;

        auto* handle = static_cast<QWidget*>(watched);
        QWidget* window = handle->window();
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint pointer = mouse->globalPosition().toPoint();
        if (mouse->buttons() != Qt::LeftButton) {
            m_grip.reset();
            return false;
        }
        if (type == QEvent::MouseButtonPress)
            m_grip = pointer - window->pos();
        else if (m_grip)
            window->move(keptInReach(*window, *handle, pointer - *m_grip, pointer));
        return true;
    }

private:
    std::optional<QPoint> m_grip;
};

Qt::CursorShape cursorFor(Qt::Edges edges)
{
    if (edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge))
        return Qt::SizeFDiagCursor;
    if (edges == (Qt::TopEdge | Qt::RightEdge) || edges == (Qt::BottomEdge | Qt::LeftEdge))
        return Qt::SizeBDiagCursor;
    return edges & (Qt::LeftEdge | Qt::RightEdge) ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

} // namespace

/// A strip along an edge or a corner of a sizeable window that resizes it while it is dragged. It resizes the window
/// itself: a resize handed to the window manager missed the pointer's moves under some of them.
class Popup::EdgeHandle : public QWidget {
public:
    EdgeHandle(Qt::Edges edges, QWidget* window)
        : QWidget(window)
        , m_edges(edges)
    {
        setObjectName("popupEdge");
        setCursor(cursorFor(edges));
    }

    /// Lays it along its edge of the window.
    void place()
    {
        const QRect outside = parentWidget()->rect();
        const int across = m_edges & (Qt::LeftEdge | Qt::RightEdge) && m_edges & (Qt::TopEdge | Qt::BottomEdge)
                               ? CornerReach
                               : EdgeReach;
        QRect strip(0, 0, m_edges & (Qt::LeftEdge | Qt::RightEdge) ? across : outside.width() - 2 * CornerReach,
                    m_edges & (Qt::TopEdge | Qt::BottomEdge) ? across : outside.height() - 2 * CornerReach);
        strip.moveLeft(m_edges & Qt::LeftEdge    ? 0
                       : m_edges & Qt::RightEdge ? outside.width() - strip.width()
                                                 : CornerReach);
        strip.moveTop(m_edges & Qt::TopEdge      ? 0
                      : m_edges & Qt::BottomEdge ? outside.height() - strip.height()
                                                 : CornerReach);
        setGeometry(strip);
        // A corner takes presses only along the window's edges, so that what stands in the corner, such as the close
        // button, keeps its clicks.
        if (across == CornerReach)
            setMask(QRegion(0, m_edges & Qt::TopEdge ? 0 : across - EdgeReach, across, EdgeReach)
                        .united(QRegion(m_edges & Qt::LeftEdge ? 0 : across - EdgeReach, 0, EdgeReach, across)));
        raise();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        m_pressedAt = event->globalPosition().toPoint();
        m_before = window()->geometry();
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!m_pressedAt)
            return;
        auto* target = static_cast<Popup*>(window());
        const QPoint pointer = event->globalPosition().toPoint();
        const QPoint moved = pointer - *m_pressedAt;
        const QSize least = target->minimumSize().expandedTo(target->minimumSizeHint());
        const QSize most = target->maximumSize().expandedTo(least);
        const QScreen* screen = QGuiApplication::screenAt(pointer);
        const QRect room = (screen ? screen : target->screen())->availableGeometry();
        // The title bar stays within reach, as while the window is dragged: its top, and the close button.
        const int highest = std::min(m_before.top(), room.top() - target->m_titleBar->y());
        const QWidget* close = target->m_closeButton;
        // How far the close button stands in from the right edge does not change as the window grows.
        const int closeInset = target->width() - 1 - close->mapTo(target, close->rect().topRight()).x();
        const int rightmost = close->isHidden() ? INT_MAX : std::max(m_before.right(), room.right() + closeInset);

        QRect wanted = m_before;
        if (m_edges & Qt::LeftEdge)
            wanted.setLeft(std::clamp(m_before.left() + moved.x(), m_before.right() + 1 - most.width(),
                                      m_before.right() + 1 - least.width()));
        if (m_edges & Qt::RightEdge)
            wanted.setRight(std::clamp(std::min(m_before.right() + moved.x(), rightmost),
                                       m_before.left() + least.width() - 1, m_before.left() + most.width() - 1));
        if (m_edges & Qt::TopEdge)
            wanted.setTop(std::clamp(std::max(m_before.top() + moved.y(), highest),
                                     m_before.bottom() + 1 - most.height(), m_before.bottom() + 1 - least.height()));
        if (m_edges & Qt::BottomEdge)
            wanted.setBottom(std::clamp(m_before.bottom() + moved.y(), m_before.top() + least.height() - 1,
                                        m_before.top() + most.height() - 1));
        target->setGeometry(wanted);
    }

    void mouseReleaseEvent(QMouseEvent*) override { m_pressedAt.reset(); }

private:
    Qt::Edges m_edges;
    std::optional<QPoint> m_pressedAt;
    QRect m_before;
};

void makeDragHandle(QWidget* handle)
{
    handle->installEventFilter(new WindowDragger(handle));
}

Popup::Popup(const QString& title, QWidget* parent, Centre centre)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_centre(centre)
    , m_title(makeLabel("popupTitle", {}, Look::Heading))
    , m_closeButton(makeIconButton("popupClose", "x-lg", "닫기", Look::TopBar))
    , m_titleBar(makeBar({grow(m_title), m_closeButton}, Look::TopBar))
    , m_column(makeColumn({m_titleBar}, 0))
{
    m_titleBar->layout()->setContentsMargins(2 * Spacing, Spacing / 2, Spacing, Spacing / 2);
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    makeDragHandle(m_titleBar);
    fill(this, m_column, BorderWidth);

    connect(m_closeButton, &QToolButton::clicked, this, &QWidget::close);
    connect(this, &QWidget::windowTitleChanged, m_title, &QLabel::setText);
    setWindowTitle(title);
}

void Popup::setContent(const LayoutItem& content, const LayoutItems& buttons, int margin)
{
    auto* body = new QWidget;
    fill(body, content, margin);
    m_column->addWidget(body, 1);
    if (!buttons.isEmpty())
        m_column->addWidget(makeBar({makeButtonRow(buttons)}, Look::Footer));
}

QSize Popup::sizeAround(QSize client)
{
    ensurePolished();
    return client + QSize(2 * BorderWidth, 2 * BorderWidth + m_titleBar->sizeHint().height());
}

void Popup::setToolWindow()
{
    setWindowFlag(Qt::Tool);
}

void Popup::setSizeable()
{
    if (!m_edges.empty())
        return;
    for (const Qt::Edges edges : {Qt::Edges(Qt::LeftEdge), Qt::Edges(Qt::RightEdge), Qt::Edges(Qt::TopEdge),
                                  Qt::Edges(Qt::BottomEdge), Qt::TopEdge | Qt::LeftEdge, Qt::TopEdge | Qt::RightEdge,
                                  Qt::BottomEdge | Qt::LeftEdge, Qt::BottomEdge | Qt::RightEdge})
        m_edges.push_back(new EdgeHandle(edges, this));
    placeResizers();
}

void Popup::placeResizers()
{
    for (EdgeHandle* edge : m_edges)
        edge->place();
}

void Popup::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeResizers();
}

void Popup::popUp()
{
    show();
    raise();
    activateWindow();
}

void Popup::keyPressEvent(QKeyEvent* event)
{
    // QDialog would hide without a close event, past a subclass that cleans up or objects there. A popup without a
    // close button is left only by its own buttons.
    if (event->matches(QKeySequence::Cancel)) {
        if (!m_closeButton->isHidden())
            close();
    } else
        QDialog::keyPressEvent(event);
}

void Popup::showEvent(QShowEvent* event)
{
    if (!event->spontaneous() && !testAttribute(Qt::WA_Moved))
        moveToCentre();
}

void Popup::moveToCentre()
{
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect desktop = (owner ? owner : this)->screen()->availableGeometry();
    const bool onOwner = m_centre == Centre::OnParent && owner && owner->isVisible();
    const QPoint corner = (onOwner ? owner->frameGeometry() : desktop).center() - rect().center();

    // Where it cannot fit, the title bar is what must stay within reach.
    move(std::max(desktop.left(), std::min(corner.x(), desktop.right() + 1 - width())),
         std::max(desktop.top(), std::min(corner.y(), desktop.bottom() + 1 - height())));
    setAttribute(Qt::WA_Moved, false);
}
