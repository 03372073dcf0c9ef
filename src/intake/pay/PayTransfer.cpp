/*
 * Holds the rules of a pay transfer apart from its page: what the user can send, what speaks
 * against an entry, and how payees and transfers are laid out for the server. The balances and the
 * paying account are read from USER_INFO at each call, so a check uses the figures of that moment.
 */
#include "intake/pay/PayTransfer.h"

#include "core/Codes.h"
#include "core/records/User.h"
#include "core/request/Row.h"
#include "core/text/Formats.h"
#include "core/text/Strings.h"

namespace intake {
namespace {

const QString HeadOfficeRelation = "1";
const QString BranchRelation = "2";
const QString CustomerRelation = "5";
const QString TransferKind = "1005";

/// The relation and the code of the account that pays.
Params sender()
{
    // Each path gives two entries, so the parameters that follow the sender in
    // payTransferRequest() keep their positions.
    if (USER_INFO.userType() == UserType::HeadOffice)
        return {HeadOfficeRelation, USER_INFO.HD};
    if (USER_INFO.userType() == UserType::Branch)
        return {BranchRelation, USER_INFO.BR};
    return {"", ""};
}

} // namespace

qint64 payBalance()
{
    return toInt64(USER_INFO.GRP_CASH) - toInt64(USER_INFO.CASH_OSTD);
}

// With GRP_CASH 10000, CASH_OSTD 3000 and CASH_DEPOSIT 2000, the balance is 7000 and 5000 can be
// sent. The result can be negative.
qint64 sendablePay()
{
    return payBalance() - toInt64(USER_INFO.CASH_DEPOSIT);
}

std::optional<PayProblem> findProblem(const PayTransfer& transfer)
{
    if (transfer.payee.id.trimmed().isEmpty())
        return PayProblem::NoPayee;
    // An amount under half a won would go as 0 won, which is no transfer.
    if (wholeWon(transfer.amount) <= 0)
        return PayProblem::NoAmount;
    if (transfer.pin.trimmed().isEmpty())
        return PayProblem::NoPin;
    // Compares the amount as typed, not the rounded one: with 1000 sendable, 1000.4 is refused.
    if (transfer.amount > sendablePay())
        return PayProblem::TooMuch;
    return {};
}

QString describe(PayProblem problem)
{
    switch (problem) {
    case PayProblem::NoPayee:
        return "받을자를 선택하세요";
    case PayProblem::NoAmount:
        return "송금액을 입력하세요";
    case PayProblem::NoPin:
        return "PIN번호를 입력하세요";
    case PayProblem::TooMuch:
        break;
    }
    return "송금가능액을 초과했습니다.";
}

Request payeesRequest(const QString& orderNo)
{
    return {.id = "CS01_20_V02", .params = {orderNo}};
}

const RowLayout& payeeLayout()
{
    static const RowLayout layout = RowLayout(5)
                                        .keyedBy(1, "Payee")
                                        .with(FieldForm::FreeText, {2})
                                        .with(FieldForm::Flag, {0, 4})
                                        .with(FieldForm::Code, {1})
                                        .with(FieldForm::Phone, {3});
    return layout;
}

Payee readPayee(const Row& row)
{
    Payee payee;
    // The targets follow the column order of payeeLayout(), which is not the member order of
    // Payee; change both together.
    row.unpack(0, payee.relation, payee.id, payee.name, payee.phone, payee.side);
    payee.phone = FormatTelNo(payee.phone);
    if (payee.relation == CustomerRelation && payee.name.trimmed().isEmpty())
        payee.name = "고객";
    return payee;
}

Request payTransferRequest(const PayTransfer& transfer)
{
    const Params rest{toInt(transfer.payee.relation), transfer.payee.id, TransferKind, wholeWon(transfer.amount),
                      transfer.orderNo};
    // The order is fixed: PIN, the sender's relation and code, then the payee's relation and id,
    // the kind, the amount and the order number.
    return {.id = "CS01_21_V01", .params = Params{transfer.pin}.append(sender()).append(rest)};
}

} // namespace intake
