#pragma once

#include "core/text/Formats.h"
#include "orderboard/order/Order.h"

#include <array>

namespace board {

/// Orders counted by status, and the completed ones summed by the way they were paid.
struct OrderTally {
    /// The step is 1 to count the order and -1 to take it out again.
    void count(const Order& order, int step);
    void count(const Order& order, int step, PayCategory paidBy);

    int total() const { return FI_CALL_SUM[0]; }
    int of(StatusKind kind) const { return FI_CALL_SUM[static_cast<int>(kind)]; }

    /// "선결제(2):0 현금(1):18,000 ..." for a grid's footer.
    QString paymentText() const;

    bool operator==(const OrderTally&) const = default;

    std::array<int, 9> FI_CALL_SUM{};      ///< The total, then by StatusKind.
    std::array<AmountSum, 4> FI_AMT_SUM{}; ///< By PayCategory, exact whatever a server sends.
    std::array<int, 4> FI_AMT_CNT{};

private:
    void countStatus(const Order& order, int step);
    void sum(const Order& order, int step, PayCategory paidBy);
};

/// A tally's payment text, made again only when the figures that it shows changed.
class PaymentText {
public:
    const QString& of(const OrderTally& tally);

private:
    std::array<AmountSum, 4> m_sums{};
    std::array<int, 4> m_counts{};
    QString m_text; ///< Empty until the first tally.
};

} // namespace board
