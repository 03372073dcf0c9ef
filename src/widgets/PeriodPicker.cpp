/*
 * Lays out two date fields with a tilde between them in a row of fixed size, and hands focus given
 * to the whole on to the first field.
 */
#include "widgets/PeriodPicker.h"

#include "widgets/Controls.h"
#include "widgets/Layouts.h"

PeriodPicker::PeriodPicker(const QString& fromName, const QString& toName, DateEdit::Format format, QWidget* parent)
    : QWidget(parent)
    , m_from(makeDateEdit(fromName, format))
    , m_to(makeDateEdit(toName, format))
{
    fill(this, makeRow({m_from, "~", m_to}, Spacing / 2));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusProxy(m_from);
}

void PeriodPicker::setPeriod(QDate from, QDate to)
{
    m_from->setDate(from);
    m_to->setDate(to);
}
