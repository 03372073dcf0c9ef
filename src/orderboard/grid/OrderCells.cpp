#include "orderboard/grid/OrderCells.h"

#include "core/Codes.h"
#include "core/records/Organisation.h"
#include "core/records/User.h"
#include "core/text/Formats.h"
#include "orderboard/order/LiveMinutes.h"

#include <cmath>

namespace board::cell {
namespace {

using enum OrderField;

QString timeText(QStringView serverTime, std::optional<TimeFormat> format)
{
    const auto time = parseServerTime(serverTime);
    return time && format ? formatTime(*time, *format) : QString();
}

std::optional<TimeFormat> chosenFormat(TimeView view)
{
    // The integer of the view's character, 0 when it is no digit or missing.
    const QStringView views = USER_SET.ORDER_TIME_VIEW;
    const auto at = static_cast<qsizetype>(view);
    const char16_t unit = at < views.size() ? views[at].unicode() : u'0';
    switch (unit >= u'0' && unit <= u'9' ? unit - u'0' : 0) {
    case 0:
        return TimeFormat::HourMinute;
    case 1:
        return TimeFormat::DayAndTime;
    case 3:
        return TimeFormat::DayOverTime;
    case 4:
        return TimeFormat::Time;
    default:
        return std::nullopt;
    }
}

} // namespace

Reader blank()
{
    return [](const OrderRecord&) { return CellValue(); };
}

Reader text(OrderField field)
{
    return of([field](const Order& order) { return order.view(field); });
}

Reader number(OrderField field)
{
    return of([field](const Order& order) { return roundedAmount(order.row().toDouble(field)); });
}

Reader phone(OrderField field)
{
    return of([field](const Order& order) { return order.phone(field); });
}

Reader time(OrderField field, TimeFormat format)
{
    return of([=](const Order& order) { return timeText(order.view(field), format); });
}

Reader time(OrderField field, TimeView view)
{
    return of([=](const Order& order) {
        // Most orders on the board lack most of these times: the form is looked up only for one that is there.
        const auto time = parseServerTime(order.view(field));
        const std::optional<TimeFormat> format = time ? chosenFormat(view) : std::nullopt;
        return time && format ? formatTime(*time, *format) : QString();
    });
}

CellValue minutesInStatus(const OrderRecord& record)
{
    const std::optional<int> minutes = minutesInStatusOf(record.order);
    return minutes ? minutes : record.lastMinutes;
}

CellValue totalMinutes(const Order& order)
{
    return totalMinutesOf(order);
}

QString timeTaken(const Order& order)
{
    if (order.statusKind() != StatusKind::Completed)
        return {};
    const int minutes = minutesInStatusOf(order).value_or(0);
    return QString::asprintf("%02d:%02d", minutes / 60, minutes % 60);
}

double routeKilometres(const Order& order)
{
    return std::max(0.0, std::trunc(order.row().toDouble(Metres))) / 1000;
}

QStringView riderGroup(const Order& order)
{
    return order.isAssigned() ? order.view(RiderGroup) : QStringView();
}

QStringView feeKindForDeliverers(const Order& order)
{
    return USER_INFO.BR_DVRY_YN == u"Y" ? order.view(FeeKind) : QStringView();
}

QString sharedMark(const Order& order)
{
    const bool shared = order.isRequested() && USER_INFO.userType() == UserType::Branch
                        && !GSL_SEL_DVRY_TYPE.contains(order.view(Group));
    return shared ? "공유" : "";
}

QString sharedFromText(const Order& order)
{
    return order.isRequested() ? formatTime(order.sharedFrom(), TimeFormat::DateTime) : QString();
}

} // namespace board::cell
