#pragma once

#include "widgets/DateEdit.h"

namespace staff {

/// A date that is picked from the calendar and may be empty.
class OptionalDateEdit : public DateEdit {
public:
    /// With `clearable`, Delete and Backspace empty it; no other key does anything.
    OptionalDateEdit(const QString& name, bool clearable);

    /// Null while it is empty.
    QDate day() const;
    void setDay(QDate day);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_clearable;
};

} // namespace staff
