/*
 * Takes a control out of use for a scope and gives it back afterwards. The constructor notes the
 * focus before and after disabling, and the destructor compares the latter with what it finds.
 * Once the control is enabled again, a filter on the native window swallows input still queued for
 * it; the filter belongs to the control and outlives the guard.
 */
#include "widgets/DisableGuard.h"

#include "platform/Clock.h"

#include <QMouseEvent>
#include <QWindow>

using namespace std::chrono_literals;

namespace {

bool isWithin(const QWidget* widget, const QWidget* control)
{
    return widget == control || control->isAncestorOf(widget);
}

/// Swallows the presses that reach a control's window for the control, just long enough to drain the input queue.
class StaleInputFilter : public QObject {
public:
    StaleInputFilter(QWidget* control, QWindow* window)
        : QObject(control)
        , m_control(control)
    {
        window->installEventFilter(this);
        connect(&m_lifetime, &platform::Timer::timeout, this, &QObject::deleteLater);
        m_lifetime.start();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Deletion is deferred, so input arriving between the timeout and the deletion has to
        // pass.
        if (!m_lifetime.isActive())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return m_control->isVisible()
                   && m_control->rect().contains(
                       m_control->mapFrom(m_control->window(), static_cast<QMouseEvent*>(event)->pos()));
        case QEvent::KeyPress:
            // A key carries no position; the window's focus widget tells whom it is for.
            return isWithin(m_control->window()->focusWidget(), m_control);
        default:
            return false;
        }
    }

private:
    QWidget* m_control;
    platform::Timer m_lifetime{50ms, platform::Timer::Mode::SingleShot};
};

} // namespace

// WA_ForceDisabled marks a control disabled itself, whereas isEnabled() is also false under a
// disabled ancestor. An inner guard on the same control finds it set and leaves enabling to the
// outer one.
DisableGuard::DisableGuard(QWidget* control)
    : m_control(control)
    , m_focusBefore(control->window()->focusWidget())
    , m_wasEnabled(!control->testAttribute(Qt::WA_ForceDisabled))
{
    control->setEnabled(false);
    m_focusAfter = control->window()->focusWidget();
}

DisableGuard::~DisableGuard()
{
    if (!m_control || !m_wasEnabled)
        return;
    m_control->setEnabled(true);

    // Disabling pushed the focus away; it comes back unless the work has put it somewhere on purpose.
    const QWidget* window = m_control->window();
    if (m_focusBefore && window->focusWidget() == m_focusAfter)
        m_focusBefore->setFocus();
    if (window->windowHandle())
        new StaleInputFilter(m_control, window->windowHandle());
}
