#pragma once

#include <QLayout>
#include <QWidget>

/// A widget that its window brings to the front over its other controls on purpose, for a while: a card that the user
/// drags and closes, a drawer rolled out over the page. What it covers lies beneath it and is seen again once it goes.
inline void setOverlay(QWidget* widget, bool overlay)
{
    widget->setProperty("overlay", overlay);
}

inline bool holds(const QLayout& layout, const QWidget& widget)
{
    for (int index = 0; index < layout.count(); ++index) {
        QLayoutItem* item = layout.itemAt(index);
        if (item->widget() == &widget || (item->layout() && holds(*item->layout(), widget)))
            return true;
    }
    return false;
}

/// A widget that its parent's layout places is one of the page's controls, whatever its mark says.
inline bool isOverlay(const QWidget& widget)
{
    const QWidget* parent = widget.parentWidget();
    return widget.property("overlay").toBool() && !(parent && parent->layout() && holds(*parent->layout(), widget));
}
