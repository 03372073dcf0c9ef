#pragma once

#include <QDate>

// What a search period must meet before anything is sent. A check that fails tells the operator why.

namespace session {

/// The start is not after the end.
bool checkPeriodOrder(QDate from, QDate to);

/// The start is later than the end moved back one calendar month.
bool checkOneMonth(QDate from, QDate to);

/// The period touches at most so many calendar months, both ends counted.
bool checkCalendarMonths(QDate from, QDate to, int months);

/// The end is at most so many days after the start. Each window has its own words for that.
bool checkDays(QDate from, QDate to, int days, const QString& refusal);

} // namespace session
