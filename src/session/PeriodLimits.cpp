/*
 * Each check compares two dates, passes the outcome through one helper that shows the refusal when
 * it is false, and returns that outcome unchanged.
 */
#include "session/PeriodLimits.h"

#include "core/MessageBox.h"

namespace session {

namespace {

bool require(bool holds, const QString& refusal)
{
    if (!holds)
        ShowMsgBox(refusal);
    return holds;
}

QString monthLimitText(int months)
{
    return QString("검색기간은 시작일로부터 최대 %1개월입니다.").arg(months);
}

} // namespace

bool checkPeriodOrder(QDate from, QDate to)
{
    return require(from <= to, "시작일이 클 수 없습니다.");
}

bool checkOneMonth(QDate from, QDate to)
{
    return require(from > to.addMonths(-1), monthLimitText(1));
}

bool checkCalendarMonths(QDate from, QDate to, int months)
{
    // From 31 January to 1 February with months = 1 gives 1 < 1, which fails although the dates
    // are one day apart.
    return require(12 * (to.year() - from.year()) + to.month() - from.month() < months, monthLimitText(months));
}

bool checkDays(QDate from, QDate to, int days, const QString& refusal)
{
    return require(from.daysTo(to) <= days, refusal);
}

} // namespace session
