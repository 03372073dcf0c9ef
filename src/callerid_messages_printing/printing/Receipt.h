#pragma once

#include "core/request/Reply.h"

#include <QList>
#include <QString>

namespace printing {

/// The order to print, with what its list knows of it and the server's receipt rows lack.
struct ListedOrder {
    QString number;
    QString address;
    QString customerOrders; ///< How many orders the customer has completed.
    QString storeName;

    /// As the log names the order.
    QString text() const;
};

struct Item {
    QString name;
    qint64 unitPrice = 0;
    int quantity = 1;
};

struct GoodsLine {
    QString code;
    int key = 0;
    QList<Item> items; ///< The goods, then its add-ons.
};

/// All that an order's receipts say. No text holds a control character other than a line break.
struct Receipt {
    ListedOrder listed;
    QString dailyNumber;
    int revision = 0;
    QString status;
    QString orderTime;
    bool takeout = false;
    QString pickupTime;
    QString pathCode;
    QString typeText;
    QString customerPhone;
    QString memo;

    qint64 sales = 0;
    qint64 discount = 0;
    qint64 serviceCharge = 0;
    qint64 due = 0;
    QString payName;

    QString businessNumber;
    QString businessName;
    QString representative;
    QString businessAddress;
    QString storePhone;
    QString origin;

    QString cardApproval;
    QString cardNumber;
    QString cardCompany;
    QString cardMonths;
    qint64 cardAmount = 0;

    QList<GoodsLine> goods;
};

/// Reads a reply of CS01_25_V02, its packets joined, which has an order row.
Receipt readReceipt(const ListedOrder& listed, const Reply& reply);

} // namespace printing
