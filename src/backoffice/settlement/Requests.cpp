/*
 * Builds the requests of the settlement tabs and describes the rows that come back. Each request
 * function fills in an id and a parameter list, taking the user's own codes from USER_INFO where
 * the call needs them. The field enums give the positions in a reply row, and the layouts tell
 * which form each of those fields has. A change to a field's position therefore has to be made in
 * the enum, from which the layouts and the grids take it.
 */
#include "backoffice/settlement/Requests.h"

#include "core/Codes.h"
#include "core/records/User.h"
#include "core/request/RowLayout.h"
#include "core/text/Strings.h"
#include "core/text/Times.h"

#include <QLocale>

using namespace std::chrono_literals;

namespace settlement {

// Other user types get an empty string. Callers use that as the sign for no account, for example
// to hide the pay transfer tab.
QString Holder::ofUser()
{
    if (USER_INFO.userType() == UserType::HeadOffice)
        return HeadOffice;
    return USER_INFO.userType() == UserType::Branch ? Branch : QString();
}

Request cashGroupsRequest()
{
    static const QHash<QString, QString> cashKinds{{Holder::HeadOffice, "CH"}, {Holder::Branch, "CB"}};
    // For a user with no account the lookup finds nothing and the first parameter is empty.
    return {.id = "CS04_05_V02", .params = {cashKinds.value(Holder::ofUser()), "1"}};
}

/// A ledger of 100,000 movements is some 18 MiB, in packets of 1.8 MiB, whose rows hold some 30 MiB (the ledger
/// benchmark). The reply is held whole until it is shown.
constexpr ReplyBounds LedgerBounds{.packet = 4 << 20, .whole = 48 << 20, .held = 40 << 20};

Request ledgerRequest(Period period, int organisationTag, const QString& code)
{
    // The organisation goes out as the combo's tag here, whereas itemSumsRequest() takes a Holder
    // code. The bounds are wide enough for the large ledger measured above.
    return {.id = "CS04_01_V04",
            .callType = "ADM3",
            .params = {formatDate(period.from), formatDate(period.to), organisationTag, code},
            .pageCount = 10000,
            .timeout = 90s,
            .bounds = LedgerBounds};
}

// The layout is built on the first call and then shared, so callers may keep the reference.
const RowLayout& ledgerLayout()
{
    using enum LedgerField;
    static const RowLayout layout = RowLayout(static_cast<int>(Count))
                                        .keyedBy(Serial, "Serial")
                                        .with(FieldForm::FreeText, {Item, Memo, TargetName})
                                        .with(FieldForm::Code, {Serial, OrderNumber, CashType, TargetCode})
                                        .with(FieldForm::DateTime, {Time})
                                        .with(FieldForm::Number, {Amount, Balance, DayNumber})
                                        .with(FieldForm::Flag, {TargetKind});
    return layout;
}

const RowLayout& payTargetLayout()
{
    using enum PayTargetField;
    static const RowLayout layout = RowLayout(static_cast<int>(Count))
                                        .keyedBy(Code, "Target")
                                        .with(FieldForm::FreeText, {Name, Group})
                                        .with(FieldForm::Code, {Code, 2})
                                        .with(FieldForm::Number, {Cash})
                                        .with(FieldForm::Flag, {Status});
    return layout;
}

// Both layouts share fields 0 to 7 and differ after that. Receivables have ten fields, with the
// item at 8 and the target's name at 9; unpaid rows have nine, with the name at 8.
const RowLayout& debtLayout(Debt debt)
{
    using enum DebtField;
    const auto layoutOf = [](qsizetype fieldCount, std::initializer_list<FieldIndex> names) {
        return RowLayout(fieldCount)
            .keyedBy(0, "Serial")
            .with(FieldForm::FreeText, names)
            .with(FieldForm::Number, {0, Amount})
            .with(FieldForm::DateTime, {Date, SettledAt})
            .with(FieldForm::Flag, {TargetKind, Status})
            .with(FieldForm::Code, {TargetCode});
    };
    static const RowLayout receivables =
        layoutOf(static_cast<int>(ReceivableTargetName) + 1, {Reason, ReceivableItem, ReceivableTargetName});
    static const RowLayout unpaid = layoutOf(static_cast<int>(UnpaidTargetName) + 1, {Reason, UnpaidTargetName});
    return debt == Debt::Receivable ? receivables : unpaid;
}

Request withdrawalAccountRequest()
{
    return {.id = "CS04_02_V01", .params = {USER_INFO.USER_TYPE_CD, USER_INFO.USER_CODE}};
}

// The amount is sent as a whole number made from the typed text. The bank's name is not sent, only
// its code; problemWith() uses the name.
Request withdrawalRequest(const Withdrawal& withdrawal)
{
    return {.id = "CS04_03_V01",
            .params = {withdrawal.pin, toInt64(withdrawal.amount), withdrawal.bankCode, withdrawal.accountNumber,
                       withdrawal.owner, Holder::ofUser(), USER_INFO.USER_CODE, "0"}};
}

Request payTargetsRequest(const QString& holder)
{
    return {.id = "CS06_02_V01", .params = {USER_INFO.HD, USER_INFO.BR, holder}};
}

Request groupStoresRequest()
{
    return {.id = "CS06_01_V01", .params = {USER_INFO.BR}};
}

Request payTransferRequest(const PayTransfer& transfer)
{
    return {.id = "CS01_21_V01",
            .params = {transfer.pin, Holder::ofUser(), USER_INFO.USER_CODE, transfer.targetKind, transfer.targetCode,
                       "1005", QString::number(transfer.amount, 'f', QLocale::FloatingPointShortest), "0"}};
}

Request itemSumsRequest(const QString& holder, const QString& code, Period period)
{
    return {.id = "CS04_04_V02", .params = {holder, code, formatDate(period.from), formatDate(period.to)}};
}

Request debtsRequest(Debt debt, const QString& holder, Period period, DebtStatus status)
{
    // The status is sent as the value of its enumerator, 0, 1 or 9, so these values must not be
    // renumbered.
    Params params{holder, USER_INFO.USER_CODE, formatDate(period.from), formatDate(period.to), int(status)};
    if (debt == Debt::Unpaid)
        return {.id = "CS06_03_V01", .params = params};
    // Receivables take the same five parameters and one more at the end.
    return {.id = "CS06_04_V01", .params = params.add("")};
}

} // namespace settlement
