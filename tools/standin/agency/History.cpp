/*
 * Makes an earlier day's order on demand by shifting the number and times of one of today's; the
 * copy is not stored in the agency.
 */
#include "standin/agency/History.h"

#include "standin/agency/Agency.h"

namespace standin {
namespace {

constexpr int DayDigits = 6;

QString numberOnDay(const QString& code, QDate day)
{
    // 240315000007 moved to the day before becomes 240314000007.
    return day.toString("yyMMdd") + code.mid(DayDigits);
}

} // namespace

Order copyForDay(Agency& agency, Order order, QDate day)
{
    // Negative for an earlier day, so adding it moves the times back.
    const qint64 days = agency.businessDate().daysTo(day);
    order.code = numberOnDay(order.code, day);
    for (QDateTime* time :
         {&order.acceptedAt, &order.requestedAt, &order.dispatchedAt, &order.departedAt, &order.endedAt})
        *time = time->addDays(days);
    for (OrderEvent& event : order.history)
        event.time = event.time.addDays(days);
    return order;
}

Order orderOfAnyDay(Agency& agency, const QString& code)
{
    // The century is added because a two-digit year would be read as 19xx.
    const QDate day = QDate::fromString("20" + code.left(DayDigits), "yyyyMMdd");
    // Today's orders are returned as they are, and a code without a valid date is left to the
    // plain lookup.
    if (agency.orders.find(code) || !day.isValid())
        return agency.orders.at(code);
    return copyForDay(agency, agency.orders.at(numberOnDay(code, agency.businessDate())), day);
}

} // namespace standin
