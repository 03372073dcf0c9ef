/*
 * Opens accounts and moves cash between them, keeping balances, ledger and stamps in step. A
 * transfer is booked for the payer first and then for the payee, each side with its own ledger
 * line and its own stamp.
 */
#include "standin/agency/Cash.h"

#include "standin/agency/Agency.h"

namespace standin {

Account& openAccount(Agency& agency, const QString& holder, AccountLevel level, qint64 balance)
{
    // The size is read before the account is added, so the first account gets serial 1.
    return agency.accounts.add({.code = holder,
                                .level = level,
                                .balance = balance,
                                .bankAccount = serialCode("56209", agency.accounts.size() + 1, 9),
                                .modified = agency.stamp()});
}

void checkPin(const QString& pin)
{
    if (pin != u"1234")
        throw Refusal{"PIN번호가 일치하지 않습니다. (시연용 PIN번호: 1234)"};
}

void moveCash(Agency& agency, const Transfer& transfer)
{
    const auto book = [&](Account* account, const QString& counterpart, qint64 amount) {
        // The bank has no account here, so its side of a transfer leaves no ledger line.
        if (!account)
            return;
        // The balance changes before the entry is written, because the entry records the result:
        // paying 3000 out of 10000 is entered as -3000 with a balance of 7000.
        account->balance += amount;
        account->modified = agency.stamp();
        agency.ledger << CashEntry{.time = agency.now(),
                                   .account = account->code,
                                   .counterpart = counterpart,
                                   .amount = amount,
                                   .balance = account->balance,
                                   .purpose = transfer.purpose,
                                   .order = transfer.order};
    };

    // Both are looked up first, so that a refusal leaves no half of a transfer behind.
    Account* payer = transfer.from.isEmpty() ? nullptr : &agency.accounts.at(transfer.from);
    Account* payee = transfer.to.isEmpty() ? nullptr : &agency.accounts.at(transfer.to);
    book(payer, transfer.to, -transfer.amount);
    book(payee, transfer.from, transfer.amount);
}

} // namespace standin
