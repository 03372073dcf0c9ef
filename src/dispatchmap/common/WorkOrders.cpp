/*
 * Fills the two order records from board orders and works out how an order is drawn on the map.
 * fillWorkOrder and fillRequestedOrder share one table of plain texts and then add the values that
 * need work, such as amounts and times. addHeldOrders later needs only the filled records and
 * turns them into pins and lines through orderPin and lineColour. DMO_ADD_TIME is measured at the
 * moment of filling, so a record has to be filled again to stay current.
 */
#include "dispatchmap/common/WorkOrders.h"

#include "core/Codes.h"
#include "core/domain/OrderTimes.h"
#include "core/records/User.h"
#include "core/text/Times.h"
#include "orderboard/grid/StatusColors.h"
#include "orderboard/sync/OrderBook.h"

#include <QLocale>

namespace dispatchmap {

using enum board::OrderField;

QStringList ordersLeftRider(const std::vector<WorkOrder>& listed, const board::OrderBook& book,
                            const QString& riderCode)
{
    QStringList left;
    for (const WorkOrder& record : listed) {
        const board::Order* order = book.find(record.CTV_WK_ORD_ORD_NO);
        // The book's rider and status decide, not those in the listed record, which may be behind.
        // The null test comes first because the other two read the order.
        if (!order || order->text(RiderCode) != riderCode || !isHeld(order->status()))
            left << record.CTV_WK_ORD_ORD_NO;
    }
    return left;
}

namespace {

/// A text of an order that the records of both lists take as it is, where they have a field for it.
struct CopiedText {
    board::OrderField field;
    // A null member pointer marks a list that has no field for the text; copyTexts skips it.
    QString WorkOrder::*held;
    QString RequestedOrder::*requested;
};

const CopiedText copiedTexts[] = {
    {DailySerial, &WorkOrder::CTV_WK_ORD_TODAY_ALL_NO, &RequestedOrder::DMO_ORD_TODAY_ALL_NO},
    {Status, &WorkOrder::CTV_WK_ORD_STATUS_CD, &RequestedOrder::DMO_ORD_STATUS},
    {StoreName, &WorkOrder::CTV_WK_ORD_ORD_ST_NAME, &RequestedOrder::DMO_ST_NAME},
    {StoreCode, &WorkOrder::CTV_WK_ORD_ORD_ST_CODE, &RequestedOrder::DMO_ST_CODE},
    {Type, &WorkOrder::CTV_WK_ORD_TYPE_CD, nullptr},
    {DepartedAt, &WorkOrder::CTV_WK_ORD_PICKUP_DATE, nullptr},
    {Group, &WorkOrder::CTV_WK_ORD_DRVY_TYPE_CD, &RequestedOrder::DMO_DVRY_TYPE_CD},
    {CookingMinutes, &WorkOrder::CTV_WK_ORD_READY_TIME2, nullptr},
    {DispatchedAt, &WorkOrder::CTV_WK_ORD_CTH_DATE2, nullptr},
    {RequestedAt, &WorkOrder::CTV_WK_ORD_READY_CHANGE_DATE, &RequestedOrder::DMO_READY_CHANGE_DATE},
    {RiderCode, &WorkOrder::CTV_WK_ORD_CTH_WK_CODE, &RequestedOrder::DMO_CTH_WK_CODE},
    {StartLongitude, nullptr, &RequestedOrder::DMO_ST_LNG_X},
    {StartLatitude, nullptr, &RequestedOrder::DMO_ST_LAT_Y},
    {DestinationLongitude, nullptr, &RequestedOrder::DMO_CU_LNG_X},
    {DestinationLatitude, nullptr, &RequestedOrder::DMO_CU_LAT_Y},
    {OrderedAt, nullptr, &RequestedOrder::DMO_ORD_DATE},
    {Branch, nullptr, &RequestedOrder::DMO_ORD_BR_CODE},
};

// The argument side picks a column of the table, held or requested, and the member pointer found
// there picks the field of the record. Held goes with a WorkOrder, requested with a
// RequestedOrder.
template <typename Record>
void copyTexts(Record& record, const board::Order& order, QString Record::*CopiedText::*side)
{
    for (const CopiedText& copied : copiedTexts) {
        if (copied.*side)
            record.*(copied.*side) = order.text(copied.field);
    }
}

} // namespace

void fillWorkOrder(WorkOrder& record, const board::Order& order)
{
    copyTexts(record, order, &CopiedText::held);
    record.CTV_WK_ORD_ADDR4 = order.address();
    record.CTV_WK_ORD_ORD_NO = order.number();
    record.customer = customerOf(order);
    record.store = storeOf(order);
}

void fillRequestedOrder(RequestedOrder& record, const board::Order& order)
{
    // This goes first: the minutes and the view time below read DMO_ORD_DATE and
    // DMO_READY_CHANGE_DATE from the record, not from the order.
    copyTexts(record, order, &CopiedText::requested);
    record.DMO_CU_ADDR = order.address();
    record.DMO_ORD_NO = order.number();
    record.DMO_ORD_AMT = amountText(order.view(GoodsAmount));
    record.DMO_DVRY_AMT = amountText(order.view(DeliveryFee));
    record.DMO_EX_CHARGE = order.view(Surcharge).toInt();
    record.DMO_ADD_TIME = record.DMO_ORD_DATE.isEmpty() ? 0 : minutesSince(record.DMO_READY_CHANGE_DATE);
    const std::optional<LocalTime> requested = parseServerTime(record.DMO_READY_CHANGE_DATE);
    record.DMO_READY_CHANGE_DATE_VIEW = requested ? formatTime(*requested, TimeFormat::HourMinute) : QString();
    record.DMO_READY_TIME = readyTimeText(order, USER_SET.COOK_VIEW_TYPE);
}

Grid<RequestedOrder>::Columns requestHeadColumns()
{
    return {
        {{.name = "DMO_ORD_CHK", .kind = ColumnKind::Check, .width = 28, .editable = true},
         &RequestedOrder::DMO_ORD_CHK},
        {{.name = "DMO_ORD_TODAY_ALL_NO", .caption = "순번", .width = 44}, &RequestedOrder::DMO_ORD_TODAY_ALL_NO},
    };
}

Grid<RequestedOrder>::Columns requestPlaceColumns(int addressWidth)
{
    return {
        {{.name = "DMO_ST_NAME", .caption = "가맹점명", .width = 110}, &RequestedOrder::DMO_ST_NAME},
        {{.name = "DMO_CU_ADDR", .caption = "고객주소", .width = addressWidth, .stretch = true},
         &RequestedOrder::DMO_CU_ADDR},
    };
}

QStringList addHeldOrders(DocumentParts& parts, const std::vector<WorkOrder>& orders, const QString& infoYn)
{
    QStringList stores;
    for (const WorkOrder& order : orders) {
        // Stores are gathered before the tests below, so an order that is not held or has no place
        // for a pin still yields its store.
        if (!stores.contains(order.CTV_WK_ORD_ORD_ST_CODE))
            stores << order.CTV_WK_ORD_ORD_ST_CODE;
        if (!isHeld(order.CTV_WK_ORD_STATUS_CD))
            continue;
        const OrderPin pin = orderPin(picturePrefix(order.CTV_WK_ORD_STATUS_CD), order.customer, order.store,
                                      order.CTV_WK_ORD_READY_CHANGE_DATE);
        // A customer without coordinates has been moved beside the store by now. If the store has
        // none either, loopPoint gives longitude "0.001128" but an empty latitude, so known() is
        // false and the order is left out.
        if (!pin.at.known())
            continue;
        parts.addPin({pin.at.longitude, pin.at.latitude, pin.picture, order.CTV_WK_ORD_ADDR4,
                      order.CTV_WK_ORD_TODAY_ALL_NO, infoYn});
        // Pin and line both carry the daily sequence. For a pin beside the store, the line is just
        // the short stretch back to it.
        if (order.store.known())
            parts.addLine(order.CTV_WK_ORD_TODAY_ALL_NO, lineColour(order.CTV_WK_ORD_STATUS_CD), pin.at, order.store);
    }
    return stores;
}

OrderPin orderPin(const QString& prefix, const MapPoint& customer, const MapPoint& store, QStringView since)
{
    if (customer.known())
        return {customer, minutesPicture(prefix, since), false};
    return {loopPoint(store), loopPicture(prefix), true};
}

MapPoint customerOf(const board::Order& order)
{
    return {order.text(DestinationLongitude), order.text(DestinationLatitude)};
}

MapPoint storeOf(const board::Order& order)
{
    return {order.text(StartLongitude), order.text(StartLatitude)};
}

QString lineColour(QStringView status)
{
    if (status == OrderStatus::Dispatched)
        return GS_COLOR_3001;
    if (status == OrderStatus::Departed)
        return GS_COLOR_3003;
    return GS_COLOR_2001;
}

QString readyTimeText(const board::Order& order, QStringView cookViewType)
{
    const QString cooking = order.text(CookingMinutes);
    bool isNumber = false;
    const int minutes = cooking.toInt(&isNumber);
    // Printing the parsed number tidies the text: "007" shows as "7".
    if (cookViewType == CookView::CookingMinutes)
        return isNumber ? QString::number(minutes) : QString();
    // An empty cooking time goes on to the calculation; only a non-empty text that is no number,
    // such as "abc", ends here.
    if (!isNumber && !cooking.isEmpty())
        return {};
    const auto late =
        GetOrderTimeMin(order.status(), order.view(RequestedAt), cooking, {}, MinuteMode::ReadyTime).value();
    return late ? QString::number(*late) : QString();
}

QString amountText(QStringView amount)
{
    // The fixed English locale keeps the comma grouping whatever the system's locale: "12000"
    // gives "12,000". An empty text or "12.5" is no whole number and gives "0".
    return QLocale(QLocale::English).toString(amount.trimmed().toLongLong());
}

int minutesSince(QStringView serverTime)
{
    if (serverTime.trimmed().isEmpty())
        return 0;
    const LocalTime now = localNow();
    // An unreadable time falls back to now and so gives 0. The remainder by one day below drops
    // whole days: 23:50 yesterday seen at 00:10 gives 20, and 25 hours ago gives 60.
    const LocalTime since = parseServerTime(serverTime).value_or(now);
    // The distance either way, by its time of day: a time ahead of the present counts as much as one behind it.
    return static_cast<int>(std::chrono::floor<std::chrono::minutes>(abs(now - since) % std::chrono::days(1)).count());
}

} // namespace dispatchmap
