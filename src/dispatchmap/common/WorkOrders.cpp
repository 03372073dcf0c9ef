#include "dispatchmap/common/WorkOrders.h"

#include "core/Codes.h"
#include "core/domain/OrderTimes.h"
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
        if (!order || order->text(RiderCode) != riderCode || !isHeld(order->status()))
            left << record.CTV_WK_ORD_ORD_NO;
    }
    return left;
}

void fillWorkOrder(WorkOrder& record, const board::Order& order)
{
    record.CTV_WK_ORD_ADDR4 = order.address();
    record.CTV_WK_ORD_TODAY_ALL_NO = order.text(DailySerial);
    record.CTV_WK_ORD_STATUS_CD = order.text(Status);
    record.CTV_WK_ORD_ORD_ST_NAME = order.text(StoreName);
    record.CTV_WK_ORD_ORD_NO = order.number();
    record.CTV_WK_ORD_TYPE_CD = order.text(Type);
    record.CTV_WK_ORD_PICKUP_DATE = order.text(DepartedAt);
    record.CTV_WK_ORD_ORD_ST_CODE = order.text(StoreCode);
    record.CTV_WK_ORD_DRVY_TYPE_CD = order.text(Group);
    record.CTV_WK_ORD_READY_TIME2 = order.text(CookingMinutes);
    record.CTV_WK_ORD_CTH_DATE2 = order.text(DispatchedAt);
    record.CTV_WK_ORD_READY_CHANGE_DATE = order.text(RequestedAt);
    record.CTV_WK_ORD_CTH_WK_CODE = order.text(RiderCode);
    record.customer = customerOf(order);
    record.store = storeOf(order);
}

QStringList addHeldOrders(DocumentParts& parts, const std::vector<WorkOrder>& orders, const QString& infoYn)
{
    QStringList stores;
    for (const WorkOrder& order : orders) {
        if (!stores.contains(order.CTV_WK_ORD_ORD_ST_CODE))
            stores << order.CTV_WK_ORD_ORD_ST_CODE;
        if (!isHeld(order.CTV_WK_ORD_STATUS_CD))
            continue;
        const OrderPin pin = orderPin(picturePrefix(order.CTV_WK_ORD_STATUS_CD), order.customer, order.store,
                                      order.CTV_WK_ORD_READY_CHANGE_DATE);
        if (!pin.at.known())
            continue;
        parts.addPin({pin.at.longitude, pin.at.latitude, pin.picture, order.CTV_WK_ORD_ADDR4,
                      order.CTV_WK_ORD_TODAY_ALL_NO, infoYn});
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
    if (cookViewType == CookView::CookingMinutes)
        return isNumber ? QString::number(minutes) : QString();
    if (!isNumber && !cooking.isEmpty())
        return {};
    const auto late =
        GetOrderTimeMin(order.status(), order.view(RequestedAt), cooking, {}, MinuteMode::ReadyTime).value();
    return late ? QString::number(*late) : QString();
}

QString amountText(QStringView amount)
{
    return QLocale(QLocale::English).toString(amount.trimmed().toLongLong());
}

int minutesSince(QStringView serverTime)
{
    if (serverTime.trimmed().isEmpty())
        return 0;
    const LocalTime now = localNow();
    const LocalTime since = parseServerTime(serverTime).value_or(now);
    const auto minutes = std::chrono::floor<std::chrono::minutes>(now - since).count();
    return static_cast<int>(((minutes % 1440) + 1440) % 1440);
}

} // namespace dispatchmap
