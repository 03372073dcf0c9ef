#pragma once

#include "intake/goods/GoodsLines.h"

namespace intake {

// How many digits the operator may type.
constexpr int GoodsAmountDigits = 8;
constexpr int AdjustmentDigits = 7; // the discount and the service charge

/// The money of an order, in won.
struct Amounts {
    qint64 goods = 0; // typed while there is no line, else the lines' total
    qint64 discount = 0;
    qint64 service = 0;
    qint64 fromPay = 0; // paid from the customer's pay balance
    qint64 toCollect = 0;

    bool operator==(const Amounts&) const = default;
};

enum class Collecting {
    AsComputed,
    ZeroStaysZero, // a prepaid order in the modify window
};

/// Recomputes the goods amount and the amount to collect, which may become negative.
void proc_Charge(Amounts& amounts, const GoodsLines& lines, Collecting collecting = Collecting::AsComputed);

/// proc_Charge after the lines were edited: the goods amount goes with the last line.
void chargeEditedLines(Amounts& amounts, const GoodsLines& lines, Collecting collecting = Collecting::AsComputed);

/// What to tell the operator when more is taken from the pay balance than it holds; empty when it suffices.
QString payBalanceComplaint(const QString& balanceText, qint64 fromPay);

} // namespace intake
