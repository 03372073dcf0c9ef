#include "widgets/Popup.h"

#include "widgets/Controls.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QSizeGrip>

#include <algorithm>
#include <optional>

namespace {

constexpr int BorderWidth = 1;

class WindowDragger : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove)
            return false;

        QWidget* window = static_cast<QWidget*>(watched)->window();
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint pointer = mouse->globalPosition().toPoint();
        if (mouse->buttons() != Qt::LeftButton) {
            m_grip.reset();
            return false;
        }
        if (type == QEvent::MouseButtonPress)
            m_grip = pointer - window->pos();
        else if (m_grip)
            window->move(pointer - *m_grip);
        return true;
    }

private:
    std::optional<QPoint> m_grip;
};

} // namespace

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

void Popup::setSizeable()
{
    if (m_grip)
        return;
    m_grip = new QSizeGrip(this);
    m_grip->setObjectName("popupGrip");
    m_grip->show();
    placeGrip();
}

void Popup::placeGrip()
{
    if (!m_grip)
        return;
    m_grip->resize(m_grip->sizeHint());
    m_grip->move(width() - BorderWidth - m_grip->width(), height() - BorderWidth - m_grip->height());
    m_grip->raise();
}

void Popup::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeGrip();
}

void Popup::popUp()
{
    show();
    raise();
    activateWindow();
}

void Popup::keyPressEvent(QKeyEvent* event)
{
    // QDialog would hide without a close event, past a subclass that cleans up or objects there.
    if (event->matches(QKeySequence::Cancel))
        close();
    else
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
    const QPoint corner = (onOwner ? owner->geometry() : desktop).center() - rect().center();

    // Where it cannot fit, the title bar is what must stay within reach.
    move(std::max(desktop.left(), std::min(corner.x(), desktop.right() + 1 - width())),
         std::max(desktop.top(), std::min(corner.y(), desktop.bottom() + 1 - height())));
    setAttribute(Qt::WA_Moved, false);
}
