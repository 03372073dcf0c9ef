#pragma once

#include <QDate>
#include <QLineEdit>

namespace statistics {

/// A field for "YYYY-MM" or "YYYY-M" whose button opens a picker of year and month. It starts on the present month.
class MonthEdit : public QLineEdit {
    Q_OBJECT

public:
    MonthEdit();

    /// Whether the text is as long as a month's.
    bool isFilled() const;

    /// The month's first day; invalid when the text names none.
    QDate month() const;

    void openPicker();

private:
    void setMonth(QDate month);
};

} // namespace statistics
