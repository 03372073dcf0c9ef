/*
 * Applies one row of the cash poll to the account it names. The row's level decides which records
 * are searched for the holder, and a holder that is not found there is passed over.
 */
#include "orderboard/sync/Cash.h"

#include "core/records/Organisation.h"
#include "core/records/Store.h"
#include "core/records/User.h"
#include "orderboard/sync/Requests.h"

namespace board {
namespace {

using enum CashField;

enum class AccountLevel { HeadOffice = 1, Branch, Store };

// The status and balance come as member pointers because each record type names them differently,
// as DATA_STATUS and CASH_BR or DATA_STAUS and CASH_ST.
template <class Record>
void writeAccount(const Row& row, Record& holder, auto status, auto balance)
{
    row.unpack(Status, holder.*status, holder.*balance, holder.CASH_DEPOSIT);
    holder.CASH_OSTD = row[Outstanding];
}

TBR_LIST* findBranch(const QString& code)
{
    for (THD_LIST& headOffice : HD_LIST) {
        if (TBR_LIST* branch = headOffice.BR_LIST.find(code))
            return branch;
    }
    return nullptr;
}

} // namespace

void applyCashRow(const Row& row)
{
    const auto level = static_cast<AccountLevel>(row.toInt(Level));
    // Must precede the first write, so that a short row leaves no record half changed. The 1 turns
    // the index of the last field needed into a count.
    row.requireFields(static_cast<int>(level == AccountLevel::Store ? LastConnected : Outstanding) + 1);

    const QString code = row[Holder];
    if (code == USER_INFO.USER_CODE)
        writeAccount(row, USER_INFO, &TUSER_INFO::DATA_STATUS, &TUSER_INFO::GRP_CASH);

    if (level == AccountLevel::HeadOffice) {
        if (THD_LIST* headOffice = HD_LIST.find(code))
            writeAccount(row, *headOffice, &THD_LIST::DATA_STATUS, &THD_LIST::CASH_HD);
    } else if (level == AccountLevel::Branch) {
        if (TBR_LIST* branch = findBranch(code))
            writeAccount(row, *branch, &TBR_LIST::DATA_STATUS, &TBR_LIST::CASH_BR);
    } else if (level == AccountLevel::Store) {
        if (TST_LIST* store = ST_LIST.find(code)) {
            writeAccount(row, *store, &TST_LIST::DATA_STAUS, &TST_LIST::CASH_ST);
            row.unpack(HasSurcharge, store->ADD_EX_YN, store->ADD_EX_CHARGE, store->ST_CONN_TIME);
        }
    }
}

} // namespace board
