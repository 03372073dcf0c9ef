#pragma once

#include "widgets/DateEdit.h"

#include <QWidget>

/// Two date fields, "from ~ to", both starting on today. Whether the period makes sense is for its user to judge.
class PeriodPicker : public QWidget {
    Q_OBJECT

public:
    /// The names become the object names of the two fields.
    PeriodPicker(const QString& fromName, const QString& toName,
                 DateEdit::Format format = DateEdit::Format::WithWeekday, QWidget* parent = nullptr);

    QDate from() const { return m_from->date(); }
    QDate to() const { return m_to->date(); }
    void setPeriod(QDate from, QDate to);

    DateEdit* fromEdit() const { return m_from; }
    DateEdit* toEdit() const { return m_to; }

private:
    DateEdit* m_from;
    DateEdit* m_to;
};
