/*
 * Keeps running status counts and payment sums that move by one order at a time, so no list is
 * rescanned. Both count overloads update the status counts, then sum completed orders only.
 * PaymentText caches the footer string built from the sums.
 */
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
    // Slot 0 is the total, so a StatusKind must lie within 1 to 8; a 0 would count the order there
    // twice.
    FI_CALL_SUM[static_cast<int>(order.statusKind())] += step;
}

void OrderTally::sum(const Order& order, int step, PayCategory paidBy)
{
    const int category = static_cast<int>(paidBy);
    // An order taken out cancels its earlier sum only if status, amount and category are the same
    // as when it was counted.
    FI_AMT_SUM[category] += static_cast<AmountSum>(step) * roundedAmount(order.row().toDouble(OrderField::PayAmount));
    FI_AMT_CNT[category] += step;
}

QString OrderTally::paymentText() const
{
    QString text;
    const auto add = [&](QStringView caption, PayCategory category) {
        const int index = static_cast<int>(category);
        text += caption;
        text += u'(';
        text += formatAmount(FI_AMT_CNT[index]);
        text += u"):";
        text += formatAmountSum(FI_AMT_SUM[index]);
    };
    using enum PayCategory;
    add(u"선결제", Prepaid);
    add(u" 현금", Cash);
    add(u" 현금(P)", PointCash);
    add(u" 카드", Card);
    return text;
}

const QString& PaymentText::of(const OrderTally& tally)
{
    // A fresh tally equals the zeroed copies, so the empty text is what forces the first build.
    if (m_text.isEmpty() || tally.FI_AMT_SUM != m_sums || tally.FI_AMT_CNT != m_counts) {
        m_sums = tally.FI_AMT_SUM;
        m_counts = tally.FI_AMT_CNT;
        m_text = tally.paymentText();
    }
    return m_text;
}

} // namespace board
