#include "orderboard/order/OrderFilter.h"

#include "core/Codes.h"
#include "core/records/User.h"
#include "core/text/Formats.h"
#include "core/text/Strings.h"

#include <algorithm>

namespace board {
namespace {

using enum OrderField;

constexpr QStringView OrderShareKind = u"2";

/// The initials come first: they hold every syllable's initial consonant, so most terms typed in consonants are found
/// there without the full text being read.
bool matches(const SearchTerm& term, const Order& order)
{
    const auto holds = [&](QStringView text) { return containsIgnoringCase(text, term.text); };
    switch (term.field) {
    case SearchField::Store:
        return holds(order.storeInitials()) || holds(order.view(StoreName));
    case SearchField::CustomerPhone:
        return holds(FormatTelNo(order.text(CustomerPhone)));
    case SearchField::Destination:
        return holds(order.addressInitials()) || holds(order.address());
    case SearchField::Rider:
        return holds(order.riderInitials()) || holds(order.view(RiderName)) || holds(order.view(RiderPhone));
    case SearchField::DailySerial:
        return holds(QString::number(order.dailySerial()));
    }
    return false;
}

bool isInScope(GroupScope scope, const QStringList& groups, const Order& order)
{
    if (scope == GroupScope::Any)
        return true;
    const bool listed = groups.contains(order.view(Group));
    if (scope == GroupScope::OpenRequests)
        return order.isRequested() && (listed || groups.isEmpty()) && order.sharedFrom() < localNow();
    return (listed || order.view(GroupKind) == OrderShareKind) == (scope == GroupScope::Own);
}

bool isEndedStatus(const QString& status)
{
    return status == OrderStatus::Completed || status == OrderStatus::Cancelled;
}

} // namespace

bool OrderFilter::acceptsBesidesSearch(const Order& order) const
{
    const auto isPaidBy = [&](const QString& word) { return order.payText().contains(word); };
    return order.directKilometres() <= maxKilometres && (statuses.isEmpty() || statuses.contains(order.status()))
           && (payWords.isEmpty() || std::ranges::any_of(payWords, isPaidBy))
           && (branches.isEmpty() || branches.contains(order.view(Branch))
               || branches.contains(order.view(RiderBranch)))
           && isInScope(groupScope, groups, order);
}

bool OrderFilter::matchesSearch(const Order& order) const
{
    return search.text.isEmpty() || matches(search, order);
}

bool OrderFilter::differsInSearchOnly(const OrderFilter& other) const
{
    OrderFilter same = other;
    same.search = search;
    return search != other.search && same == *this;
}

OrderFilter forLiveOrders(OrderFilter chosen)
{
    chosen.statuses.removeIf(isEndedStatus);
    // A branch also works on the requests that other branches share with it.
    if (USER_INFO.userType() == UserType::Branch)
        chosen.branches.clear();
    return chosen;
}

OrderFilter forEndedOrders(OrderFilter chosen)
{
    chosen.statuses.removeIf([](const QString& status) { return !isEndedStatus(status); });
    return chosen;
}

} // namespace board
