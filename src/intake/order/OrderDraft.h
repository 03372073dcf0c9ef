#pragma once

#include "core/Codes.h"
#include "intake/address/OrderAddress.h"
#include "intake/goods/Amounts.h"

namespace intake {

enum class Payment { Card, Cash, Prepaid, NotChosen };

/// How, when and for how much an order is delivered.
struct DeliveryTerms {
    QString orderType = OrderType::Delivery;
    QString path;
    int fee = 0;
    QString countClass = "1";
    int cookingMinutes = 0;
    bool cookAfterDispatch = false;
    int lockSeconds = 0;
    int takeoutMinutes = 0; ///< until the customer comes
    int kitchenMinutes = 0; ///< before that
    QString customerName;   ///< of a same-day order
};

/// Everything that the operator has entered for one order.
struct OrderDraft {
    QString storeCode;
    DeliveryTerms terms;
    QString group;
    QString feeBreakdown;
    QString phone;
    OrderAddress address;
    QString remarks;
    GoodsLines lines;
    Amounts amounts;
    Payment payment = Payment::Card;

    bool isTakeout() const { return terms.orderType == OrderType::Takeout; }
    bool isSameDay() const { return terms.orderType == OrderType::SameDay; }
};

/// Why a draft cannot be saved, and where to mend it.
struct InputProblem {
    enum class Field { None, Store, Phone, Detail, Fee, GoodsAmount, Discount, Service, Line };

    QString message;
    Field field = Field::None;
    int line = -1;
};

std::optional<InputProblem> func_Check_Input(const OrderDraft& draft);

/// The detail address to send: nothing while it is still the remembered one.
QString func_CheckChangeDetailAddr(const QString& strOldAddr, const QString& strNewAddr);

/// The first line's name, and how many lines follow it.
QString goodsSummary(const GoodsLines& lines);

} // namespace intake
