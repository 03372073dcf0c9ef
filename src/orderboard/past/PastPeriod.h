#pragma once

#include "widgets/PeriodPicker.h"

#include <QWidget>

class QPushButton;

namespace board {

/// The days to search, beside a menu of presets. It starts on the business day before this one.
class PastPeriod : public QWidget {
    Q_OBJECT

public:
    PastPeriod();

    QDate from() const { return m_dates->from(); }
    QDate to() const { return m_dates->to(); }

    /// A period of more than 31 days is refused with a box, and becomes yesterday.
    bool checkLength();

signals:
    void presetChosen();

private:
    void setDaysBack(int first, int last);
    void CDE_TOExit();

    PeriodPicker* m_dates = new PeriodPicker("CDE_FROM", "CDE_TO");
    QPushButton* CLB_DAYTERM;
};

} // namespace board
