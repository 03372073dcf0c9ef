#pragma once

#include "core/records/FixedText.h"
#include "core/request/Request.h"
#include "core/request/RowLayout.h"

#include <QDate>

#include <array>
#include <optional>
#include <vector>

namespace staff {

constexpr int MaxDaysInMonth = 31;

/// One day of one rider.
struct WorkDay {
    /// "09:00~18:30"; empty for a day that the server has not listed.
    QString commuteText() const;

    bool listed = false;
    FixedText<20> sStTime;
    FixedText<20> sEdTime;
    FixedText<5> sMin;
    FixedText<5> sFixMin;
    FixedText<10> sFixPay;
    QString sMsg;
};

/// A rider's sums over a month.
struct MonthTotals {
    int workedMinutes = 0;
    int confirmedMinutes = 0;
    double pay = 0;
};

/// One rider's month.
struct TAttData {
    WorkDay& day(int number) { return days.at(number - 1); }
    const WorkDay& day(int number) const { return days.at(number - 1); }
    MonthTotals totals() const;

    FixedText<1> sGB;
    FixedText<10> sCode;
    QString name;
    QString status;
    FixedText<1> sSal_Type; ///< paid by the "1" month, "2" week, "3" day or "4" hour
    FixedText<1> sTax_Type;
    FixedText<1> spay_Type; ///< how often it is paid out
    FixedText<10> sSal_Amt;
    QString bankCode;
    QString accountNumber;
    QString accountHolder;
    QString phone;
    QString employeeNumber;
    std::array<WorkDay, MaxDaysInMonth> days;
};

/// What an operator confirms of a rider's day.
struct ConfirmedDay {
    QString sGubun;
    QString sCode;
    QDate date;
    int minutes = 0;
    QString pay;
    QString memo;
};

/// The store's riders in the month of the date. When no reply comes the operator is told and nothing is returned.
std::optional<std::vector<TAttData>> loadAttendance(const QString& storeCode, QDate month);

Request saveRequest(const ConfirmedDay& day);

/// "hh:mm" with as many hours as it takes; empty for an empty text.
QString durationText(const QString& minutes);

/// Rounded and with separators; empty for an empty text.
QString payText(const QString& pay);

/// "월" to "일".
QString weekdayLetter(QDate date);

/// The riders' rows of the month's sheet: the store's and the rider's names, and the account holder, between fields
/// of fixed forms. The days' rows end with their only text.
const RowLayout& attendanceRiderLayout();

} // namespace staff
