#pragma once

#include "backoffice/statistics/Requests.h"

#include <QWidget>

class PeriodPicker;
class QRadioButton;

namespace statistics {

class MonthEdit;

/// A range of days or, at the operator's choice, of months.
class RangePicker : public QWidget {
public:
    RangePicker(const QString& viewName, int monthLimit);

    /// Writes the range into the query. False, after telling the operator why, when it cannot be searched.
    bool readInto(Query& query) const;

private:
    bool checkMonths() const;

    int m_monthLimit;
    QRadioButton* m_byDay;
    PeriodPicker* m_days;
    MonthEdit* m_firstMonth;
    MonthEdit* m_lastMonth;
};

} // namespace statistics
