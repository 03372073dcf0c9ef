#pragma once

#include "standin/agency/Stamp.h"

#include <QDateTime>
#include <QString>

namespace standin {

class Agency;

enum class AccountLevel { HeadOffice = 1, Branch, Store, Rider };

/// The cash that a head office, a branch, a store or a rider holds with the service.
struct Account {
    QString code; ///< The holder's.
    AccountLevel level = AccountLevel::Store;
    qint64 balance = 0;
    qint64 deposit = 0;     ///< Must stay on the account.
    qint64 outstanding = 0; ///< Held back.
    QString bankCode = "004";
    QString bankName = "국민은행";
    QString bankAccount; ///< The virtual account through which it is topped up.
    Stamp modified;

    qint64 available() const { return balance - deposit - outstanding; }
};

/// One line of an account's ledger.
struct CashEntry {
    QDateTime time;
    QString account;
    QString counterpart; ///< Empty for the bank.
    qint64 amount = 0;   ///< Negative when paid out.
    qint64 balance = 0;  ///< After the movement.
    QString purpose;
    QString order;
};

/// An empty side is the bank: a top-up comes from nobody, and a withdrawal goes to nobody.
struct Transfer {
    QString from;
    QString to;
    qint64 amount = 0;
    QString purpose;
    QString order;
};

Account& openAccount(Agency& agency, const QString& holder, AccountLevel level, qint64 balance);

/// Refuses the request unless the PIN is 1234, which every user has.
void checkPin(const QString& pin);

/// Books the transfer on both accounts and in the ledger. A balance may fall below zero.
void moveCash(Agency& agency, const Transfer& transfer);

} // namespace standin
