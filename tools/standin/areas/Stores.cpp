#include "standin/agency/Agency.h"
#include "standin/agency/Scope.h"
#include "standin/frame/Area.h"

// The list of stores and their phone numbers.

namespace standin {
namespace {

Row storeRow(Agency& agency, const Store& store)
{
    const Account& account = agency.accounts.at(store.code);
    const Branch& branch = agency.branches.at(store.branch);
    Row row = sparseRow(37, {{0, store.code},
                             {1, store.name},
                             {2, store.phone},
                             {3, account.balance},
                             {4, store.multiType},
                             {5, store.mainStore},
                             {6, store.status},
                             {7, store.address.position.latitude},
                             {8, store.address.position.longitude},
                             {9, store.cookingMinutes},
                             {10, store.group},
                             {15, store.name}, // the name in the ordering apps
                             {16, branch.masterStore == store.code},
                             {17, account.bankCode},
                             {18, account.bankAccount},
                             {19, TelephonePath},
                             {20, store.lockSeconds},
                             {21, account.bankName},
                             {22, false},      // is charged for a till
                             {23, 25},         // the day of that charge
                             {26, "10002300"}, // opening hours
                             {27, "1111111"},  // opening days
                             {28, store.headOffice},
                             {29, store.branch},
                             {30, false}, // requests delivery by itself
                             {31, store.address.province},
                             {32, store.address.district},
                             {33, store.address.dong},
                             {34, store.kind},
                             {35, branch.phone},
                             {36, 1}}); // riders pay for the goods in cash

    // No minimum order amounts, and so no service charges below them.
    for (const int amount : {11, 12, 13, 14})
        row[amount] = 0;
    return row;
}

Reply stores(Agency& agency, const Request& request)
{
    Rows rows;
    for (const Store* store : Scope(agency, request).select(agency.stores))
        rows << storeRow(agency, *store);
    return {.rows1 = rows};
}

Reply storePhones(Agency& agency, const Request& request)
{
    Rows rows;
    for (const Store* store : Scope(agency, request).select(agency.stores))
        rows << Row{store->code, store->phone};
    return {.rows1 = rows};
}

const AreaRegistration
    registration({.requests = {{"CS00_04_V02", {fields(5), stores}}, {"CS00_14_V01", {fields(4), storePhones}}}});

} // namespace
} // namespace standin
