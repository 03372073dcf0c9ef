#pragma once

#include "core/request/Reply.h"
#include "core/request/RowLayout.h"

#include <QList>
#include <QString>

#include <optional>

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

/// The request for an order's receipt rows.
inline constexpr auto ReceiptRequestId = "CS01_25_V02";

/// Reads a reply of the receipt request, its packets joined, which has an order row. Nothing, logged, when one of its
/// rows cannot be read whole.
std::optional<Receipt> readReceipt(const ListedOrder& listed, const Reply& reply);

/// The rows of that reply: the order, its goods lines and their add-ons.
const RowLayout& receiptOrderLayout();
const RowLayout& receiptGoodsLayout();
const RowLayout& receiptAddOnLayout();

} // namespace printing
