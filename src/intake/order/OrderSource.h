#pragma once

#include <QString>

namespace intake {

/// The page from which an entry window was opened, and to which it returns. The values are the server's codes.
enum class OrderSource { Board = 1, PastOrders = 2 };

/// An order as the list that shows it knows it.
struct OrderToModify {
    QString orderNo;
    QString status;
    OrderSource source = OrderSource::Board;
    QString todayNumber;
    QString orderType; ///< Given only for an order of the same-day lists.

    QString sourceCode() const { return QString::number(static_cast<int>(source)); }
};

} // namespace intake
