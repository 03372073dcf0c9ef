#include "standin/agency/Agency.h"
#include "standin/agency/Scope.h"
#include "standin/frame/Area.h"

#include <algorithm>

// The delivery groups: which ones a store may ask, how they share orders, and their state of the moment.

namespace standin {
namespace {

constexpr int GroupPollTicks = 10;
constexpr int MessagePollTicks = 5;

/// For each store, the groups beside its own that it may ask to deliver.
Reply partnerGroups(Agency& agency, const Request& request)
{
    Rows rows;
    for (const Store* store : Scope(agency, request).select(agency.stores)) {
        for (const ShareRule& rule : agency.shareRules) {
            if (rule.group != store->group)
                continue;
            const DeliveryGroup& group = agency.groups.at(rule.partner);
            const QString phone = agency.branches.at(group.branch).phone;
            rows << Row{store->code,
                        group.code,
                        group.name,
                        group.branch,
                        group.managementFee,
                        group.managementFee,
                        group.surchargeOn,
                        group.surcharge,
                        group.surchargeFrom,
                        group.surchargeUntil,
                        phone};
        }
    }
    return {.rows1 = rows};
}

Reply shareRules(Agency& agency, const Request& request)
{
    const Scope scope(agency, request);
    Rows rows;
    for (const ShareRule& rule : agency.shareRules) {
        if (scope.covers(agency.groups.at(rule.partner).branch))
            rows << Row{"S", rule.group, rule.partner, rule.delaySeconds};
    }
    return {.rows1 = rows};
}

Row stateRow(Agency& agency, const DeliveryGroup& group)
{
    const auto ordersIn = [&](OrderStatus status) {
        return std::ranges::count_if(
            agency.orders, [&](const Order& order) { return order.status == status && order.group == group.code; });
    };
    const auto ridersOnDuty = std::ranges::count_if(agency.riders, [&](const Rider& rider) {
        return rider.branch == group.branch && rider.attendance == Attendance::OnDuty;
    });

    Row row = sparseRow(37, {{0, group.code},
                             {1, group.surchargeOn},
                             {2, group.surcharge},
                             {3, group.surchargeFrom},
                             {4, group.surchargeUntil},
                             {5, group.inService ? 1 : 0},
                             {6, ordersIn(OrderStatus::Dispatched)},
                             {7, ordersIn(OrderStatus::Departed)},
                             {8, ridersOnDuty},
                             {10, group.delayMinutes},
                             {15, ordersIn(OrderStatus::Requested)},
                             {17, "0000000"}, // the weekdays with a surcharge
                             {29, 1}});       // the kind of group

    // Opening hours, further surcharges and the limits on riders are switched off, with amounts of zero.
    for (const int flag : {11, 16, 18, 20, 22, 26, 27, 33, 34, 36})
        row[flag] = false;
    for (const int amount : {19, 21, 23, 24, 25, 28})
        row[amount] = 0;
    return row;
}

Reply groupStates(Agency& agency, const Request& request)
{
    const auto [userId, codes] = request.first<2>();
    Rows rows;
    for (const QString& code : codes.split(',')) {
        if (const DeliveryGroup* group = agency.groups.find(code))
            rows << stateRow(agency, *group);
    }
    return {.value = agency.syncKey(), .rows1 = rows, .rows2 = {Row{GroupPollTicks, MessagePollTicks}}};
}

const AreaRegistration registration({
    .requests = {{"CS00_00_V01", {fields(3), groupStates}},
                 {"CS00_08_V01", {fields(6), partnerGroups}},
                 {"CS00_09_V01", {fields(6), shareRules}}},
});

} // namespace
} // namespace standin
