/*
 * Answers the board's polls with the rows that lie within the requester's scope and are newer than
 * the key it sent. One request serves current orders, past orders or cash accounts, depending on
 * its fields, and another serves riders. Replies about current data carry a new sync key, which
 * the client sends back as the starting point of its next poll. Past orders are made up from the
 * finished orders at hand and carry no key.
 */
#include "standin/agency/Agency.h"
#include "standin/agency/History.h"
#include "standin/agency/Scope.h"
#include "standin/areas/OrderRows.h"
#include "standin/frame/Area.h"

#include <QHash>

#include <algorithm>

// What the order board polls: the orders, the cash accounts and the riders that changed since its last key.

namespace standin {
namespace {

/// Orders of a partner group are sent in every status; when to show them is the client's business.
bool concerns(Agency& agency, const Scope& scope, const Order& order)
{
    const auto coversGroup = [&](const QString& group) { return scope.covers(agency.groups.at(group).branch); };
    // A share rule counts when it is for the order's own group and its partner group belongs to a
    // branch in scope.
    const auto sharesIt = [&](const ShareRule& rule) { return rule.group == order.group && coversGroup(rule.partner); };
    // This is null when no rider is found for the order, so the rider's branch is tested only
    // after a check.
    const Rider* rider = agency.riders.find(order.rider);
    // Any one link is enough: the store's branch, the branch of the order's group, the rider's
    // branch, or a partner group.
    return scope.covers(agency.stores.at(order.store).branch) || coversGroup(order.group)
           || (rider && scope.covers(rider->branch)) || std::ranges::any_of(agency.shareRules, sharesIt);
}

Rows changedOrders(Agency& agency, const Scope& scope, Stamp since)
{
    Rows rows;
    for (const Order* order : ordersChangedSince(agency, since)) {
        // Same-day orders are left out here and in pastOrders, whatever their scope.
        if (order->kind != OrderKind::SameDay && concerns(agency, scope, *order))
            rows << orderRow(agency, *order);
    }
    return rows;
}

Rows pastOrders(Agency& agency, const Scope& scope, QDate from, QDate to)
{
    Rows rows;
    // Stops before the current business date even if the range goes on. An invalid start or end
    // date gives no rows.
    for (QDate day = from; day.isValid() && day <= to && day < agency.businessDate(); day = day.addDays(1)) {
        // Each day repeats the same finished orders, copied to that day: 3 such orders over 7 days
        // give 21 rows.
        for (const Order& order : agency.orders) {
            if (!order.isLive() && order.kind != OrderKind::SameDay && concerns(agency, scope, order))
                rows << orderRow(agency, copyForDay(agency, order, day));
        }
    }
    return rows;
}

Rows changedAccounts(Agency& agency, const Scope& scope, const QString& headOffice, Stamp since)
{
    // The lambda below works for head offices, branches and stores alike, since each has a code
    // that is also its account's key. It adds a row only if the account changed after the given
    // stamp.
    Rows rows;
    const auto report = [&](const auto& holder) {
        const Account& account = agency.accounts.at(holder.code);
        if (account.modified > since) {
            rows << Row{account.level,
                        holder.code,
                        holder.status,
                        account.balance,
                        account.deposit,
                        "",
                        account.outstanding,
                        false,
                        0,
                        agency.now().toString("HHmmss")};
        }
    };
    // The head office is looked up by the code in the request and not tested against the scope. An
    // unknown code just adds no row.
    if (const HeadOffice* office = agency.headOffices.find(headOffice))
        report(*office);
    for (const Branch& branch : agency.branches) {
        if (scope.covers(branch.code))
            report(branch);
    }
    for (const Store* store : scope.select(agency.stores))
        report(*store);
    return rows;
}

Reply ordersOrCash(Agency& agency, const Request& request)
{
    const Scope scope(agency, request, 1);
    // Field 7 is tested first, so a request for past orders ignores the key and the cash flag.
    // Fields 8 and 9 are the first and last day, both included.
    if (request.text(7) == "2") {
        const auto date = [&](int index) { return QDate::fromString(request.text(index), "yyyyMMdd"); };
        return {.rows1 = pastOrders(agency, scope, date(8), date(9))};
    }
    const Stamp since = Stamp::fromKey(request.text(6));
    // Accounts go into the second row set and orders into the first. In both replies the key is
    // drawn before the rows are gathered, as braced initialisers run from left to right.
    if (request.text(10) == "C")
        return {.value = agency.syncKey(), .rows2 = changedAccounts(agency, scope, request.text(2), since)};
    return {.value = agency.syncKey(), .rows1 = changedOrders(agency, scope, since)};
}

Reply changedRiders(Agency& agency, const Request& request)
{
    QList<Rider*> riders = Scope(agency, request, 1).select(agency.riders);
    // Drops riders whose own stamp is not later than the key. One changed exactly at the key is
    // not sent again, the same rule as for accounts.
    riders.removeIf([since = Stamp::fromKey(request.text(6))](const Rider* rider) { return rider->modified <= since; });

    Rows rows;
    for (const Rider* rider : riders) {
        const Branch& branch = agency.branches.at(rider->branch);
        const QHash<OrderStatus, int> counts = ordersOfRider(agency, rider->code);
        // Columns are set by position out of 29, and the numbers missing from the list are left to
        // sparseRow. A status without orders counts as 0. Code W00001 gives 0001 in column 12.
        rows << sparseRow(29, {{0, rider->code},
                               {1, branch.headOffice},
                               {2, branch.code},
                               {3, branch.masterStore},
                               {4, rider->attendance},
                               {5, rider->status},
                               {6, agency.accounts.at(rider->code).balance},
                               {9, rider->position.latitude},
                               {10, rider->position.longitude},
                               {11, rider->name},
                               {12, rider->code.right(4)}, // the number that the agency calls the rider by
                               {14, rider->phone},
                               {23, 10},   // the position's accuracy in metres
                               {24, true}, // positioning is on
                               {25, counts.value(OrderStatus::Dispatched)},
                               {26, counts.value(OrderStatus::Departed)},
                               {27, counts.value(OrderStatus::Completed)},
                               {28, rider->attendance != Attendance::OffDuty}}); // the app is connected
    }
    return {.value = agency.syncKey(), .rows1 = rows};
}

// The field counts fit the highest index that each handler reads: 10 for orders and cash, 6 for
// riders.
const AreaRegistration
    registration({.requests = {{"CS01_01_V05", {fields(11), ordersOrCash}}, {"CSDVRY", {fields(7), changedRiders}}}});

} // namespace
} // namespace standin
