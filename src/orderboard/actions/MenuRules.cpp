/*
 * Works out which row menu items an order gets from its status, the user's grade and type, and who
 * holds the order. One list of offers depends on the status and a second applies in any status;
 * func_GetOrderPopupSet() merges them and keeps the items whose condition is true. An order
 * without a list for its status has no menu, and the second list is then not consulted.
 */
#include "orderboard/actions/MenuRules.h"

#include "core/Codes.h"
#include "core/Rights.h"
#include "core/domain/Lookups.h"
#include "core/records/Store.h"

#include <vector>

namespace board {
namespace {

using enum MenuItem;

// A phone text counts as a number to call only when it is longer than this: six characters offer
// no call, seven do.
constexpr int LongestNonNumber = 6;

/// Each item with whether it is offered.
using Offers = std::vector<std::pair<MenuItem, bool>>;

bool mayConfirm(const Order& order)
{
    const QString type = USER_INFO.userType();
    const bool ofOwnOffice = (type == UserType::HeadOffice && order.view(OrderField::HeadOffice) == USER_INFO.HD)
                             || (type == UserType::Branch && order.view(OrderField::Branch) == USER_INFO.BR);
    // The third character of the path's second code value switches confirmation on: "001" allows
    // it, while "01" has no third character and does not.
    return ofOwnOffice && awaitsConfirmation(order)
           && GetCodeValue(u"O3", order.view(OrderField::Path), CodePart::Value2).mid(2, 1) == u"1";
}

bool isOfOwnGroup(const Order& order)
{
    return USER_INFO.BR_DVRY_YN == u"Y" && order.view(OrderField::Group) == USER_INFO.MNG_DVRY_TYPE_CD;
}

// Empty means no menu at all, unlike a list whose conditions are all false.
std::optional<Offers> offersByStatus(const Order& order)
{
    const bool graded = CheckAuthGrade(3);
    // Anything but "Y" counts as a delivery, an empty field included.
    const bool delivery = order.view(OrderField::IsTakeout) != u"Y";
    const bool noOperator = USER_INFO.userType() != UserType::Operator;
    const bool mayCancel = graded && noOperator;
    const bool ownDelivery = delivery && isOfOwnGroup(order);

    // clang-format off
    switch (order.statusKind()) {
    case StatusKind::Received:
        return Offers{{OrderCheck, mayConfirm(order)}, {Ready, delivery}, {Wait, delivery && graded}, {Cancel, graded},
                      {Complete, graded}, {OtherWorkTitle, ownDelivery}, {Dispatch, ownDelivery}};
    case StatusKind::Requested:
        return Offers{{Start, delivery && graded}, {Wait, graded}, {Complete, graded}, {Cancel, mayCancel},
                      {OtherWorkTitle, delivery}, {Dispatch, delivery}};
    case StatusKind::Dispatched:
        // An operator may take the rider off a delivery only; the other user types may do so for a
        // takeout too.
        return Offers{{Start, delivery && graded}, {Complete, graded}, {Cancel, graded},
                      {CancelDispatch, noOperator || delivery}, {OtherWorkTitle, true}, {DispatchAnother, delivery},
                      {MessageRider, delivery}};
    case StatusKind::Departed:
        return Offers{{Complete, graded}, {StartCancel, delivery && graded}, {Cancel, mayCancel},
                      {OtherWorkTitle, true}, {DispatchAnother, delivery}, {MessageRider, delivery}};
    case StatusKind::Completed:
        return Offers{{Cancel, mayCancel}, {CancelWithSettlement, mayCancel}, {OtherWorkTitle, true},
                      {MessageRider, delivery}};
    case StatusKind::Waiting:
        return Offers{{WaitFree, graded}, {Cancel, graded}};
    case StatusKind::Cancelled:
        // A cancelled order can be registered again only while it has no end time. After that it
        // loses the whole menu, messages and calls included.
        return order.view(OrderField::EndedAt).isEmpty() ? std::optional(Offers{{ReOrder, true}}) : std::nullopt;
    // Leaves the switch for the return below, which gives a menu only where the Restrict item can
    // be offered as well.
    case StatusKind::Other:
        break;
    }
    // clang-format on
    return graded && hasRestrictableRider(order) ? std::optional(Offers{{OtherWorkTitle, true}}) : std::nullopt;
}

Offers offersInAnyStatus(const Order& order)
{
    const QStringView riderBranch = order.view(OrderField::RiderBranch);
    const QStringView riderStore = order.view(OrderField::RiderStore);
    // The rider's branch is offered when it is not the user's own, the rider's store only when it
    // is also the store of the order.
    return {{Restrict, CheckAuthGrade(3) && hasRestrictableRider(order)},
            {MessageStore, CheckAuthGrade(3)},
            {MessageRiderBranch, !riderBranch.isEmpty() && riderBranch != USER_INFO.BR},
            {MessageRiderStore, !riderStore.isEmpty() && riderStore == order.view(OrderField::StoreCode)},
            {CallStore, order.phone(OrderField::StorePhone).size() > LongestNonNumber},
            {CallOffice, USER_INFO.AUTH_TEL.size() > LongestNonNumber}};
}

} // namespace

std::optional<std::set<MenuItem>> func_GetOrderPopupSet(const Order& order)
{
    const std::optional<Offers> byStatus = offersByStatus(order);
    if (!byStatus)
        return std::nullopt;

    // An empty set is a valid result and differs from the nullopt above: the order has a menu, but
    // none of these items is offered in it.
    std::set<MenuItem> items;
    for (const Offers& offers : {*byStatus, offersInAnyStatus(order)}) {
        for (const auto& [item, offered] : offers) {
            if (offered)
                items.insert(item);
        }
    }
    return items;
}

bool awaitsConfirmation(const Order& order)
{
    return order.status() == OrderStatus::Received && order.view(OrderField::PromisedArrival).isEmpty();
}

bool hasRestrictableRider(const Order& order)
{
    return !order.view(OrderField::RiderCode).isEmpty() && ST_LIST.contains(order.text(OrderField::StoreCode));
}

} // namespace board
