#pragma once

#include "core/Codes.h"
#include "dispatchmap/common/Records.h"
#include "dispatchmap/map/MapPage.h"
#include "orderboard/order/Order.h"

#include <QString>

namespace board {
class OrderBook;
}

namespace dispatchmap {

/// An order that the selected rider holds, as its list CTV_WK_ORD shows it.
struct WorkOrder {
    bool CTV_WK_ORD_CHK = false; ///< The tick, "Y" or "N" in the list.
    QString CTV_WK_ORD_TODAY_ALL_NO;
    QString CTV_WK_ORD_STATUS_CD;
    QString CTV_WK_ORD_ORD_ST_NAME;
    QString CTV_WK_ORD_ADDR4;
    QString CTV_WK_ORD_ORD_NO;
    QString CTV_WK_ORD_TYPE_CD;
    QString CTV_WK_ORD_PICKUP_DATE;
    QString CTV_WK_ORD_ORD_ST_CODE;
    QString CTV_WK_ORD_DRVY_TYPE_CD;
    QString CTV_WK_ORD_READY_TIME2;
    QString CTV_WK_ORD_CTH_DATE2;
    QString CTV_WK_ORD_READY_CHANGE_DATE;
    QString CTV_WK_ORD_CTH_WK_CODE;
    MapPoint customer;
    MapPoint store;

    bool isTicked() const { return CTV_WK_ORD_CHK; }
};

/// Dispatched or departed: in a rider's hands.
inline bool isHeld(QStringView status)
{
    return status == OrderStatus::Dispatched || status == OrderStatus::Departed;
}

/// The listed orders that have left the rider: gone from the board, handed to another rider, or no longer held.
QStringList ordersLeftRider(const std::vector<WorkOrder>& listed, const board::OrderBook& book,
                            const QString& riderCode);

/// Writes the order's fields into the record; the tick stays.
void fillWorkOrder(WorkOrder& record, const board::Order& order);

/// Where an order's pin stands, and its picture: at the customer, or beside the store with the loop picture.
struct OrderPin {
    MapPoint at;
    QString picture;
    bool looped = false;
};
OrderPin orderPin(const QString& prefix, const MapPoint& customer, const MapPoint& store, QStringView since);

MapPoint customerOf(const board::Order& order);
MapPoint storeOf(const board::Order& order);

/// The colour of the route line of an order in this status.
QString lineColour(QStringView status);

/// Puts the pins and route lines of the rider's orders into the document, and gives their stores, each once.
QStringList addHeldOrders(DocumentParts& parts, const std::vector<WorkOrder>& orders, const QString& infoYn);

/// An order that waits for a rider, or one that was picked for dispatch, as the list cxGridDvryMultiOrder shows it.
struct RequestedOrder {
    bool DMO_ORD_CHK = false; ///< The tick, "Y" or "N" in the list.
    QString DMO_ORD_TODAY_ALL_NO;
    int DMO_ADD_TIME = 0;
    QString DMO_READY_TIME;
    QString DMO_ST_NAME;
    QString DMO_CU_ADDR;
    QString DMO_DVRY_AMT;
    QString DMO_READY_CHANGE_DATE_VIEW;
    QString DMO_ORD_AMT;
    int DMO_EX_CHARGE = 0;
    QString DMO_ST_CODE;
    QString DMO_ST_LNG_X;
    QString DMO_ST_LAT_Y;
    QString DMO_CU_LNG_X;
    QString DMO_CU_LAT_Y;
    QString DMO_ORD_STATUS;
    QString DMO_ORD_NO;
    QString DMO_ORD_DATE;
    int DMO_CLICK_SORT = 0;
    QString DMO_READY_CHANGE_DATE;
    QString DMO_DVRY_TYPE_CD;
    QString DMO_ORD_BR_CODE;
    QString DMO_CTH_WK_CODE;

    bool isTicked() const { return DMO_ORD_CHK; }
    MapPoint customer() const { return {DMO_CU_LNG_X, DMO_CU_LAT_Y}; }
    MapPoint store() const { return {DMO_ST_LNG_X, DMO_ST_LAT_Y}; }
};

/// Writes the order's fields into the record; the tick and the place of a ticked one stay.
void fillRequestedOrder(RequestedOrder& record, const board::Order& order);

/// The first columns of both lists of requested orders: the tick and the sequence.
Grid<RequestedOrder>::Columns requestHeadColumns();
/// The columns of the store and the customer's address, as wide as the list wants it.
Grid<RequestedOrder>::Columns requestPlaceColumns(int addressWidth);

/// What "조리시간" shows of a request: with the option "2" the cooking minutes entered, else the minutes past the
/// time by which it should be ready, negative before it. A cooking time that is no number leaves the cell empty.
QString readyTimeText(const board::Order& order, QStringView cookViewType);

/// An amount text as "#,##0"; 0 when it is no number.
QString amountText(QStringView amount);

/// The whole minutes between the time and the present, by their "hh:nn", so that they wrap every day; a time after
/// the present gives its distance as well. 0 for an empty time.
int minutesSince(QStringView serverTime);

} // namespace dispatchmap
