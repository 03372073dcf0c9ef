#include "widgets/ScreenFit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

QSize measuredFrame(const QWidget& window)
{
    return window.isVisible() ? window.frameGeometry().size() - window.size() : QSize();
}

bool isFrameless()
{
    return QGuiApplication::platformName() == u"offscreen" || QGuiApplication::platformName() == u"minimal";
}

} // namespace

QSize frameAllowance(const QWidget& window)
{
    if (const QSize own = measuredFrame(window); !own.isEmpty())
        return own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (const QSize frame = measuredFrame(*other); !frame.isEmpty())
            return frame;
    }
    return {0, 0};
}

void keepSmallestWithFrame(QWidget& window, QSize smallest)
{
    if (!window.isVisible())
        return;
    // Until a window manager has framed the window its frame is unknown, and a minimum without it would hold a framed
    // window larger than a screen of that size. Where no window has a frame, the size is the frame's.
    const QSize frame = measuredFrame(window);
    if (frame.isEmpty() && !isFrameless())
        return;
    const QSize wanted = (smallest - frame).expandedTo({0, 0});
    if (window.minimumSize() != wanted)
        window.setMinimumSize(wanted);
}

void openWithinScreen(QWidget& window, QSize wanted)
{
    const QRect room = window.screen()->availableGeometry();
    const QSize frame = frameAllowance(window);
    const QSize framed = wanted.boundedTo(room.size());
    window.resize((framed - frame).expandedTo(window.minimumSizeHint()));
    QRect placed({0, 0}, framed);
    placed.moveCenter(room.center());
    window.move(std::max(placed.left(), room.left()), std::max(placed.top(), room.top()));
}
