#pragma once

#include <QSize>

class QWidget;

/// What the window manager's frame adds to a top-level window: nothing for a borderless one, measured on the window
/// once it is shown, else taken from another shown framed window that is neither maximized nor full-screen, else
/// nothing (as without a window manager).
QSize frameAllowance(const QWidget& window);

/// Keeps the window's minimum size at `smallest` counted with its frame. Call it whenever the window is shown, moved or
/// resized, since the frame is known only after the window manager has put it on.
void keepSmallestWithFrame(QWidget& window, QSize smallest);

/// Gives a top-level window the wanted size with its frame, or less where the screen's available area is smaller, and
/// places the framed window in the middle of that area; once shown, it is placed again if its frame differs.
void openWithinScreen(QWidget& window, QSize wanted);
