#pragma once

#include "core/request/Request.h"
#include "widgets/grid/CodeTable.h"

#include <QDate>

class RowLayout;

namespace settlement {

/// The kinds of account holder, as the settlement requests code them.
namespace Holder {

inline const QString HeadOffice = "1";
inline const QString Branch = "2";
inline const QString Store = "3";
inline const QString Rider = "4";
inline const QString Customer = "5";

inline const CodeTable Names{
    {HeadOffice, "제휴본사"}, {Branch, "총판"}, {Store, "가맹점"}, {Rider, "배송원"}, {Customer, "고객"}};

/// The kind of the user's own account; empty for a user who has none.
QString ofUser();

} // namespace Holder

struct Period {
    QDate from;
    QDate to;
};

/// OUT_ROW1 holds the groups, OUT_ROW2 their cash types.
Request cashGroupsRequest();
enum class CashGroupField { Number, Name = 3 };
enum class CashTypeField { Group, Code };

Request ledgerRequest(Period period, int organisationTag, const QString& code);
enum class LedgerField {
    Serial,
    Time,
    Item,
    Memo,
    Amount,
    Balance,
    DayNumber,
    OrderNumber,
    CashType,
    TargetKind,
    TargetCode,
    TargetName,
    Count
};

/// The item's name, the description and the target's name, among numbers, codes and the time.
const RowLayout& ledgerLayout();

Request withdrawalAccountRequest();
enum class AccountField { Balance, Withdrawable = 3, Bank, Number, Owner };

struct Withdrawal {
    QString pin;
    QString amount; // as typed
    QString withdrawable;
    QString bankCode;
    QString bankName;
    QString accountNumber;
    QString owner;
};
Request withdrawalRequest(const Withdrawal& withdrawal);

Request payTargetsRequest(const QString& holder);
Request groupStoresRequest();
/// Field 2 is the code of the body that field 3 names.
enum class PayTargetField { Code, Name, Group = 3, Cash, Status, Count };
const RowLayout& payTargetLayout();

struct PayTransfer {
    QString pin;
    QString targetKind;
    QString targetCode;
    double amount = 0;
    double sendable = 0;
};
Request payTransferRequest(const PayTransfer& transfer);

/// A row is the date and thirteen sums.
Request itemSumsRequest(const QString& holder, const QString& code, Period period);
/// The sums follow the date, the first of them at field 1.
enum class ItemSumField { Date };

enum class Debt { Receivable, Unpaid };
enum class DebtStatus { Open = 0, Settled = 1, Any = 9 };

Request debtsRequest(Debt debt, const QString& holder, Period period, DebtStatus status);
enum class DebtField {
    Date = 1,
    TargetKind,
    TargetCode,
    Amount,
    Reason,
    Status,
    SettledAt,
    UnpaidTargetName,
    ReceivableItem = UnpaidTargetName,
    ReceivableTargetName
};
/// Receivables end with the item and the target's name, unpaid amounts with the name alone.
const RowLayout& debtLayout(Debt debt);

} // namespace settlement
