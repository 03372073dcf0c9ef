#include "intake/goods/Amounts.h"

#include "core/text/Formats.h"
#include "core/text/Strings.h"

namespace intake {

void proc_Charge(Amounts& amounts, const GoodsLines& lines, Collecting collecting)
{
    if (!lines.empty())
        amounts.goods = goodsTotal(lines);
    if (collecting == Collecting::ZeroStaysZero && amounts.toCollect == 0)
        return;
    amounts.toCollect =
        amountOf(static_cast<AmountSum>(amounts.goods) - amounts.discount + amounts.service - amounts.fromPay);
}

void chargeEditedLines(Amounts& amounts, const GoodsLines& lines, Collecting collecting)
{
    amounts.goods = 0;
    proc_Charge(amounts, lines, collecting);
}

QString payBalanceComplaint(const QString& balanceText, qint64 fromPay)
{
    // A whole figure is read as one: as a real, the last ones of 64 bits would round past the end.
    const QString balance = QString(balanceText).remove(u',');
    if (toInt64(balance, roundedAmount(toDouble(balance))) >= fromPay)
        return {};
    return "보유하신 페이보다 입력값이 큽니다.\r\n보유하신 페이는 " + balanceText + " 입니다.";
}

} // namespace intake
