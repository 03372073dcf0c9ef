#include "orderboard/order/OrderTally.h"

#include "core/text/Formats.h"

namespace board {

void OrderTally::count(const Order& order, int step)
{
    countStatus(order, step);
    // Only a completed order is summed, so only its way of payment is looked at.
    if (order.statusKind() == StatusKind::Completed)
        sum(order, step, order.payCategory());
}

void OrderTally::count(const Order& order, int step, PayCategory paidBy)
{
    countStatus(order, step);
    if (order.statusKind() == StatusKind::Completed)
        sum(order, step, paidBy);
}

void OrderTally::countStatus(const Order& order, int step)
{
    FI_CALL_SUM[0] += step;
    FI_CALL_SUM[static_cast<int>(order.statusKind())] += step;
}

void OrderTally::sum(const Order& order, int step, PayCategory paidBy)
{
    const int category = static_cast<int>(paidBy);
    FI_AMT_SUM[category] += static_cast<AmountSum>(step) * roundedAmount(order.row().toDouble(OrderField::PayAmount));
    FI_AMT_CNT[category] += step;
}

QString OrderTally::paymentText() const
{
    const auto figures = [this](PayCategory category) {
        const int index = static_cast<int>(category);
        return QString("(%1):%2").arg(formatAmount(FI_AMT_CNT[index]), formatAmountSum(FI_AMT_SUM[index]));
    };
    using enum PayCategory;
    return "선결제" + figures(Prepaid) + " 현금" + figures(Cash) + " 현금(P)" + figures(PointCash) + " 카드"
           + figures(Card);
}

} // namespace board
