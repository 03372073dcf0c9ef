#pragma once

#include "staff/attendance/AttData.h"
#include "widgets/grid/Grid.h"

namespace staff {

/// A month as a sheet: a column for each day, and four lines for each rider. Records are keyed by the rider code.
class AttendanceSheet : public Grid<TAttData> {
public:
    AttendanceSheet();

    /// The first day of the month that the records belong to.
    QDate month() const { return m_month; }
    void showMonth(QDate month, std::vector<TAttData> riders);

    /// The date that a column stands for; invalid when it is no day's.
    QDate dateOf(int column) const;

    /// Writes the pay of all riders shown under the caption of the totals.
    void proc_Att_Sum();

private:
    QDate m_month;
};

} // namespace staff
