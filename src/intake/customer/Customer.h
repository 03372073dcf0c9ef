#pragma once

#include "core/records/Store.h"

#include <QString>

#include <array>

namespace intake {

/// A store's customer. All of it is empty for a number that the server does not know.
struct Customer {
    QString code;
    QString name;
    QString memo;
    QString gender;
    QString ageBand;
    QString useCount;
    bool isMember = false; ///< Of the ordering app.
    bool isOwn = false;    ///< A member who joined through this agency.
    bool mayBeSentApp = false;
    QString verifiedAt; ///< When the app verified the customer as an adult; empty if it never did.
    QString firstOrderAt;
    QString appOrderCount;
    qint64 payBalance = 0;
};

/// One of the customer's orders of today, to be opened in a modify window.
struct ListedOrder {
    enum class Window { Delivery, Quick };

    Window window = Window::Delivery;
    QString orderNo;
    QString status;
    QString todayNumber;
};

/// Goods that the customer has ordered before, with the options chosen then.
struct PastGoods {
    QString goodsNo;
    std::array<QString, 4> optionNos;
    QString name;
    int count = 0;
    int price = 0;
};

/// An address that the customer has ordered to.
struct UsedAddress {
    TMSG_ADDR place;
    QString detail;
    QString listText;
};

} // namespace intake
