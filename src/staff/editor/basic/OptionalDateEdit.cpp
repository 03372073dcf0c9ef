#include "staff/editor/basic/OptionalDateEdit.h"

#include <QKeyEvent>

namespace staff {
namespace {

const QDate NoDay(1900, 1, 1);

} // namespace

OptionalDateEdit::OptionalDateEdit(const QString& name, bool clearable)
    : DateEdit(Format::WithWeekday)
    , m_clearable(clearable)
{
    setObjectName(name);
    setMinimumDate(NoDay);
    setSpecialValueText(" ");
    refuseTyping();
}

QDate OptionalDateEdit::day() const
{
    return date() == NoDay ? QDate() : date();
}

void OptionalDateEdit::setDay(QDate day)
{
    setDate(day.isValid() && day > NoDay ? day : NoDay);
}

void OptionalDateEdit::keyPressEvent(QKeyEvent* event)
{
    if (m_clearable && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace))
        setDay({});
    else
        DateEdit::keyPressEvent(event);
}

} // namespace staff
