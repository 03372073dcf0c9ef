/*
 * Works out amounts and checks payments before they are sent, and builds the address of the
 * pay-request page. The two problemWith() functions return the first problem found as a message
 * for the operator, or nothing when the payment may go out.
 */
#include "backoffice/settlement/Payments.h"

#include "core/SessionState.h"
#include "core/records/User.h"
#include "core/text/Strings.h"
#include "platform/Cp949.h"

#include <QUrl>

namespace settlement {

// Takes the text by value because remove() changes it: "1,234,500" is read as 1234500.
double amountIn(QString text)
{
    return toDouble(text.remove(u','));
}

double sendableCash()
{
    return toDouble(USER_INFO.GRP_CASH) - toDouble(USER_INFO.CASH_DEPOSIT);
}

std::optional<QString> problemWith(const Withdrawal& withdrawal)
{
    const double withdrawable = amountIn(withdrawal.withdrawable);
    if (withdrawal.pin.isEmpty())
        return "PIN NO를 입력해주세요";
    if (toInt64(withdrawal.amount) <= 0)
        return "출금액을 입력하여 주세요!";
    if (withdrawable <= 0)
        return "출금가능 금액이 없습니다.";
    if (withdrawable < amountIn(withdrawal.amount))
        return "출금금액이 출금가능금액보다 큽니다.";
    if (withdrawal.bankName.isEmpty())
        return "출금은행정보가 없습니다.";
    if (withdrawal.accountNumber.isEmpty())
        return "출금계좌정보가 없습니다.";
    if (withdrawal.owner.isEmpty())
        return "출금계좌의 예금주정보가 없습니다.";
    return std::nullopt;
}

std::optional<QString> problemWith(const PayTransfer& transfer)
{
    // This comes before the test for zero, so with a negative sendable sum even an amount of 0 is
    // reported as too large.
    if (transfer.amount > transfer.sendable)
        return "송금금액이 송금가능금액보다 큽니다.";
    if (transfer.amount <= 0)
        return "송금금액이 없습니다.";
    if (transfer.pin.isEmpty())
        return "PIN번호를 입력하세요.";
    return std::nullopt;
}

QByteArray payRequestPage()
{
    const QString identity = Params{"COMMON", USER_INFO.ID, USER_INFO.PW, "000023"}.text();
    const QString inCodePage = platform::fromCp949(platform::toCp949(identity));
    // Spaces are left alone by the encoding and then become "+". A plus sign in the data is
    // already "%2B" by then, so the two can't be confused.
    return QUrl(GS_URL_PAY_SEND).toEncoded()
           + "?sData=" + QUrl::toPercentEncoding(inCodePage, " !$'()*@", "~").replace(' ', '+');
}

} // namespace settlement
