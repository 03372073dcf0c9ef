/*
 * Switches a date field between the plain date while it has the focus and its chosen format
 * otherwise, with showAs making each switch around the base class's focus handling.
 */
#include "widgets/DateEdit.h"

#include "platform/Clock.h"

#include <QKeyEvent>
#include <QSignalBlocker>

DateEdit::DateEdit(Format format, QWidget* parent)
    : QDateEdit(platform::now().date(), parent)
    , m_format(format)
{
    setLocale(QLocale::Korean);
    setCalendarPopup(true);
    showAs(format);
    // A width that followed the format would make the neighbours jump with the focus.
    setFixedWidth(format == Format::WithWeekday ? 132 : 112);
}

void DateEdit::refuseTyping()
{
    m_takesKeys = false;
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void DateEdit::keyPressEvent(QKeyEvent* event)
{
    // An ignored key goes on to the parent widget, so a dialog can still act on Escape or Enter.
    if (m_takesKeys)
        QDateEdit::keyPressEvent(event);
    else
        event->ignore();
}

void DateEdit::focusInEvent(QFocusEvent* event)
{
    showAs(Format::Date);
    QDateEdit::focusInEvent(event);
}

void DateEdit::focusOutEvent(QFocusEvent* event)
{
    QDateEdit::focusOutEvent(event);
    showAs(m_format);
}

void DateEdit::showAs(Format format)
{
    const QString pattern = format == Format::WithWeekday ? "yyyy-MM-dd[ddd]" : "yyyy-MM-dd";
    if (pattern == displayFormat())
        return;
    // Only the pattern changes here, not the date, so listeners need not hear of it.
    const QSignalBlocker blocker(this);
    setDisplayFormat(pattern);
}
