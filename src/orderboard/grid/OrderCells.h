#pragma once

// The ways in which a cell gets its value from an order. A value is made when it is asked for.

#include "orderboard/grid/OrderRecord.h"
#include "widgets/grid/GridField.h"

namespace board::cell {

using Reader = GridField<OrderRecord>::Reader;

/// For a function or a member function of the order.
template <std::invocable<const Order&> Function>
Reader of(Function function)
{
    return [function](const OrderRecord& record) { return CellValue(std::invoke(function, record.order)); };
}

Reader blank();
Reader text(OrderField field);
/// 0 for a text that is no number.
Reader number(OrderField field);
Reader phone(OrderField field);
/// Empty for a time that cannot be read.
Reader time(OrderField field, TimeFormat format);

/// The places in USER_SET.ORDER_TIME_VIEW.
enum class TimeView { Requested, Dispatched, Departed, Ended };

/// In the form that the user chose.
Reader time(OrderField field, TimeView view);

CellValue minutesInStatus(const OrderRecord& record);
CellValue totalMinutes(const Order& order);
/// From the order to its completion as "hh:nn"; empty for a cancelled one.
QString timeTaken(const Order& order);
double routeKilometres(const Order& order);
QStringView riderGroup(const Order& order);
QStringView feeKindForDeliverers(const Order& order);
QString sharedMark(const Order& order);
QString sharedFromText(const Order& order);

} // namespace board::cell
