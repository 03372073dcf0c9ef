#pragma once

#include "core/request/Request.h"
#include "orderboard/order/OrderFilter.h"

#include <QDate>
#include <QSet>

#include <optional>

namespace board {

/// The branch whose past orders are searched; all empty for every branch.
struct ChosenBranch {
    QString FSELECT_HD_CODE;
    QString FSELECT_BR_CODE;
    QString FSELECT_DVRY_TYPE_CD;

    bool isChosen() const { return !FSELECT_BR_CODE.isEmpty(); }
};

/// What an item of the branch list means to this user.
ChosenBranch branchFor(const QString& itemCode);

/// Answered by OUT_ROW1 rows of OrderField.
Request pastOrdersRequest(const ChosenBranch& branch, QDate from, QDate to);

/// The stores whose orders are listed; none when that is no limit.
QSet<QString> listedStores(const ChosenBranch& branch);

/// What a past order must meet: every member, where an empty one imposes nothing.
struct PastFilter {
    OrderFilter common;
    std::vector<std::pair<OrderField, QString>> branchTies; ///< One of these fields holds its code.
    QSet<QString> stores;                                   ///< One of them ordered, or dispatched.

    bool accepts(const Order& order) const;
};

/// Past orders are summed by their payment text, so that what was paid at the start counts as prepaid.
PayCategory pastPayCategory(const Order& order);

} // namespace board
