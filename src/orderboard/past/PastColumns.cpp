/*
 * Derives the columns for past orders from those of the live grid, so that a change there carries
 * over. Fields are looked up by name and altered in place: some get a new reader, some are blanked
 * and some hidden.
 */
#include "orderboard/past/PastColumns.h"

#include "core/domain/OrderTimes.h"
#include "orderboard/grid/OrderCells.h"

namespace board {
namespace {

using enum OrderField;

QString runningMinutes(const Order& order)
{
    return GetOrderTimeMin(order.status(), order.view(OrderedAt), order.view(DepartedAt), order.view(EndedAt),
                           MinuteMode::Running)
        .text();
}

QString riderDueTime(const Order& order)
{
    // The time may lack its leading zeros: "930" is padded to "0930" and shown as "09:30", "5"
    // becomes "00:05". An empty field stays empty, as padding would turn it into midnight.
    const QString digits = order.text(RiderDueTime);
    const QString padded = digits.rightJustified(4, u'0');
    return digits.isEmpty() ? digits : padded.left(2) + u':' + padded.mid(2, 2);
}

} // namespace

OrderColumns pastColumns()
{
    using namespace cell;
    OrderColumns columns = liveColumns();
    const auto named = [&](const QString& suffix) -> auto&
    {
        // Returns a reference into columns, so that assignments change the list itself. "CHK"
        // finds "CTV_MAIN_CHK".
        return columnNamed(columns, "CTV_MAIN_" + suffix);
    };
    // Kind, format and alignment are replaced along with the reader, so that no formatting meant
    // for the live column's value is applied to the text.
    const auto showText = [&](const QString& suffix, Reader read) {
        GridField<OrderRecord>& field = named(suffix);
        field.column.kind = ColumnKind::Text;
        field.column.format.clear();
        field.column.alignment = Qt::AlignCenter;
        field.read = std::move(read);
    };

    showText("READY_TIME", time(RequestedAt, TimeFormat::HourMinute));
    showText("ADD_TIME", of(runningMinutes));
    showText("CTH_WK_ARR_TIME", of(riderDueTime));
    showText("ORG_PAY_TYPE", of([](const Order& order) { return order.payTextOf(FirstPayMethod); }));
    named("CU_050_NUM").read = text(RelayPhone);
    named("CTH_DVRY_TYPE_CD").read = text(RiderGroup);
    // These columns keep their place but show nothing, unlike the two below, which are never
    // visible.
    for (const char* suffix : {"ADD_TIME_ALL", "COOK_AFT", "SHARE_CALL", "CHARGE_HISTORY"})
        named(suffix).read = blank();
    for (const char* suffix : {"CHK", "ST_DVRY_TYPE_CD"})
        named(suffix).column.visibility = ColumnVisibility::Never;
    return columns;
}

} // namespace board
