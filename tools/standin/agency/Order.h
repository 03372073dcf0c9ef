#pragma once

#include "standin/agency/Cash.h"
#include "standin/agency/Geography.h"
#include "standin/agency/Stamp.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <array>

namespace standin {

class Agency;

enum class OrderStatus {
    Accepted = 1001,
    OnHold = 1002,
    Requested = 2001,
    Dispatched = 3001,
    Departed = 3003,
    Completed = 4001,
    Cancelled = 4002,
    Inquiry = 4003,
};

enum class OrderKind { Delivery = 1001, Takeout, Errand, Quick = 1005, CallVan, Cargo, SameDay = 1009 };
enum class PayKind { OnDelivery = 1, Prepaid, AtStart };

struct PayMethod {
    static constexpr auto Cash = "1001";
    static constexpr auto Card = "1002";
};

/// The order path of a store that calls the agency.
inline constexpr auto TelephonePath = "1001";

/// An option or an add-on as it was ordered.
struct OrderedExtra {
    QString number;
    QString name;
    int price = 0;
    int quantity = 1;
};

struct OrderLine {
    QString goods;
    QString name;
    int price = 0;
    int quantity = 1;
    std::array<OrderedExtra, 4> options;
    QList<OrderedExtra> addOns;
};

/// Who changes an order.
struct Actor {
    QString id = "SYSTEM";
    QString kind = "9"; ///< A user's kind, or "W" for a rider, "C" for a customer.
};

struct OrderEvent {
    QDateTime time;
    OrderStatus status = OrderStatus::Accepted;
    Actor actor;
    QString description;
};

struct Order {
    QString code;        ///< The order number: the business date as "yyMMdd" and six digits.
    int serial = 0;      ///< Among all orders.
    int storeSerial = 0; ///< Among the store's orders.
    OrderKind kind = OrderKind::Delivery;
    OrderStatus status = OrderStatus::Accepted;
    QString path = TelephonePath;
    QString store;
    QString group; ///< The group asked to deliver, which need not be the store's own.
    QString rider;

    QString customer;
    QString customerName;
    QString customerPhone;
    int customerOrders = 0; ///< Those that the customer had completed when this one was taken.
    Address start;
    Address destination;
    QString memo;
    /// A quick order's contacts and notes at either end, and the time for which it is booked.
    QString startPhone, startMemo, destinationPhone, destinationMemo;
    QDateTime reservedFor;

    QList<OrderLine> lines;
    int goodsRevision = 0; ///< Rises when the goods are changed after the order was taken.
    QString goodsSummary;
    int goodsAmount = 0;
    int discount = 0;
    int serviceAmount = 0;
    int amountDue = 0;
    PayKind payKind = PayKind::OnDelivery;
    QString payMethod; ///< Empty when prepaid.
    int deliveryFee = 0;
    int surcharge = 0;
    int managementFee = 0;
    int cookingMinutes = 0;
    bool cookAfterDispatch = false;
    int lockSeconds = 0;
    int deliveryCount = 1;
    QDateTime takeoutAt;
    int kitchenMinutes = 0;     ///< When the kitchen is told of a take-out order.
    QString source;             ///< The cancelled order that this one was made from.
    QList<Transfer> settlement; ///< What its completion has paid; empty while it is not settled.

    QDateTime acceptedAt;
    QDateTime requestedAt;
    QDateTime dispatchedAt;
    QDateTime departedAt;
    QDateTime endedAt;
    QList<OrderEvent> history;
    Stamp modified; ///< Set through dateChange() alone, which keeps the index of ordersChangedSince().

    bool isLive() const { return status != OrderStatus::Completed && status != OrderStatus::Cancelled; }
    bool isUnderway() const { return status == OrderStatus::Dispatched || status == OrderStatus::Departed; }
};

/// How many orders each rider holds in each status, kept by the functions below, so that a poll of the riders need not
/// go through the day's orders.
QHash<OrderStatus, int> ordersOfRider(Agency& agency, const QString& rider);

/// Numbers the order and enters it in the status that it has. An empty group or start means the store's own.
Order& placeOrder(Agency& agency, Order draft, const Actor& actor = {});

/// Sets the status with its times. A status before dispatch takes the order from its rider; completion pays the fees.
void changeStatus(Agency& agency, Order& order, OrderStatus status, const Actor& actor = {});

/// Hands the order to the rider, also when another one holds it.
void dispatchOrder(Agency& agency, Order& order, const QString& rider, const Actor& actor = {});

/// Pays the fees as they stand now, after taking back what was paid before.
void settle(Agency& agency, Order& order);
void cancelSettlement(Agency& agency, Order& order);

/// Ends every change of an order: adds it to the history and lets the next poll report it.
void recordChange(Agency& agency, Order& order, const QString& description, const Actor& actor = {});

/// Dates the order's last change, by default with a new stamp.
void dateChange(Agency& agency, Order& order);
void dateChange(Agency& agency, Order& order, Stamp modified);

/// The orders whose last change is later than the stamp, in the order they were placed, found without going through
/// the day's orders.
QList<Order*> ordersChangedSince(Agency& agency, Stamp since);

} // namespace standin
