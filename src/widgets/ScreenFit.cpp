#include "widgets/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

bool isFrameless()
{
    return QGuiApplication::platformName() == u"offscreen" || QGuiApplication::platformName() == u"minimal";
}

/// The frame, once a window manager has put it on: a maximized window may have a title bar and no borders. A window
/// that asks for none gets none.
std::optional<QSize> measuredFrame(const QWidget& window)
{
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return QSize(0, 0);
    if (!window.isVisible())
        return std::nullopt;
    const QSize frame = window.frameGeometry().size() - window.size();
    if (frame.width() <= 0 && frame.height() <= 0 && !isFrameless())
        return std::nullopt;
    return frame.expandedTo({0, 0});
}

/// Moves and shrinks the window into the available area once its frame is known, and then leaves it alone.
class KeepInside : public QObject {
public:
    KeepInside(QWidget& window, QSize wanted)
        : QObject(&window)
        , m_window(window)
        , m_wanted(wanted)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Paint)
            return false;
        const std::optional<QSize> frame = measuredFrame(m_window);
        if (!frame)
            return false;
        m_window.removeEventFilter(this);
        const QRect room = m_window.screen()->availableGeometry();
        if (!room.contains(m_window.frameGeometry()))
            place(m_window, m_wanted, *frame);
        deleteLater();
        return false;
    }

    static void place(QWidget& window, QSize wanted, QSize frame)
    {
        const QRect room = window.screen()->availableGeometry();
        const QSize framed = wanted.boundedTo(room.size());
        window.resize((framed - frame).expandedTo(window.minimumSizeHint()));
        QRect placed({0, 0}, framed);
        placed.moveCenter(room.center());
        window.move(std::max(placed.left(), room.left()), std::max(placed.top(), room.top()));
    }

private:
    QWidget& m_window;
    QSize m_wanted;
};

} // namespace

QSize frameAllowance(const QWidget& window)
{
    if (const auto own = measuredFrame(window))
        return *own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other->windowFlags().testFlag(Qt::FramelessWindowHint))
            continue;
        if (const auto frame = measuredFrame(*other); frame && other->windowState() == Qt::WindowNoState)
            return *frame;
    }
    return {0, 0};
}

void keepSmallestWithFrame(QWidget& window, QSize smallest)
{
    // Until a window manager has framed the window its frame is unknown, and a minimum without it would hold a framed
    // window larger than a screen of that size.
    const std::optional<QSize> frame = measuredFrame(window);
    if (!frame)
        return;
    const QSize wanted = (smallest - *frame).expandedTo({0, 0});
    if (window.minimumSize() != wanted)
        window.setMinimumSize(wanted);
}

void openWithinScreen(QWidget& window, QSize wanted)
{
    KeepInside::place(window, wanted, frameAllowance(window));
    // The frame that a window manager puts on may differ from the one guessed.
    new KeepInside(window, wanted);
}
