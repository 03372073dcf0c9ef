/*
 * Filters a field's key presses before the field sees them, with one flag that says whether the
 * typing is inside a refused fraction.
 */
#include "widgets/FractionRefusal.h"

#include <QKeyEvent>
#include <QWidget>

void FractionRefusal::install(QWidget* field, PointTest takesPoint)
{
    field->installEventFilter(new FractionRefusal(field, std::move(takesPoint)));
}

FractionRefusal::FractionRefusal(QWidget* field, PointTest takesPoint)
    : QObject(field)
    , m_takesPoint(std::move(takesPoint))
{
}

bool FractionRefusal::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        return refuses(*static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::MouseButtonPress)
        m_inFraction = false;
    return false;
}

// For "5000.5" without a test, the point sets the flag and the 5 leaves it set, so both are
// swallowed. Backspace carries a non-digit text and an arrow key none, so either clears the flag
// and passes; Shift alone changes nothing.
bool FractionRefusal::refuses(const QKeyEvent& event)
{
    const QString typed = event.text();
    const bool modifierAlone = typed.isEmpty() && event.key() >= Qt::Key_Shift && event.key() <= Qt::Key_ScrollLock;
    if (typed == u".")
        m_inFraction = !m_takesPoint || !m_takesPoint();
    else if ((typed.size() != 1 || !typed.front().isDigit()) && !modifierAlone)
        m_inFraction = false;
    return m_inFraction;
}
