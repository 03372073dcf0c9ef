#pragma once

#include <QWidget>

/// A widget that its window brings to the front over its other controls on purpose, for a while: a card that the user
/// drags and closes, a drawer rolled out over the page. What it covers lies beneath it and is seen again once it goes.
inline void setOverlay(QWidget* widget, bool overlay)
{
    widget->setProperty("overlay", overlay);
}

inline bool isOverlay(const QWidget& widget)
{
    return widget.property("overlay").toBool();
}
