/*
 * Decides which orders a list shows. A filter is split in two: the tests besides the search, and
 * the search itself, which can first ask a kept set of characters before it reads the order's
 * texts. The last two functions derive the filters for live and ended orders from the one the user
 * chose, by removing the statuses that do not belong.
 */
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

/// Calls `read` with each text that a search of the field looks in, until it returns true; whether it did. The initials
/// come first: they hold every syllable's initial consonant, so most terms typed in consonants are found there without
/// the full text being read.
template <class Read>
bool readSearchedTexts(SearchField field, const Order& order, const Read& read)
{
    // The callback's result ends the reading early, so one that must see all the texts has to
    // return false each time.
    switch (field) {
    case SearchField::Store:
        return read(order.storeInitials()) || read(order.view(StoreName));
    case SearchField::CustomerPhone:
        return read(FormatTelNo(order.text(CustomerPhone)));
    case SearchField::Destination:
        return read(order.addressInitials()) || read(order.address());
    case SearchField::Rider:
        return read(order.riderInitials()) || read(order.view(RiderName)) || read(order.view(RiderPhone));
    case SearchField::DailySerial:
        return read(QString::number(order.dailySerial()));
    }
    return false;
}

bool matches(const SearchTerm& term, const Order& order)
{
    return readSearchedTexts(term.field, order,
                             [&](QStringView text) { return containsIgnoringCase(text, term.text); });
}

bool isInScope(GroupScope scope, const QStringList& groups, const Order& order)
{
    if (scope == GroupScope::Any)
        return true;
    const bool listed = groups.contains(order.view(Group));
    // An empty group list admits requests of every group here, whereas under Own it leaves only
    // the order shares.
    if (scope == GroupScope::OpenRequests)
        return order.isRequested() && (listed || groups.isEmpty()) && order.sharedFrom() < localNow();
    // Own and Others are exact opposites: an unlisted order share gives true on the left, so it
    // passes for Own and fails for Others.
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
    // The distance limit is inclusive. An order passes the branch test if either its ordering or
    // its rider's branch is listed.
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

bool OrderFilter::matchesSearch(const Order& order, SearchedCharacters& known, const CharacterSet::Part& term) const
{
    if (search.text.isEmpty())
        return true;
    // The set is built once per field and reused, so the caller must pass an empty one when the
    // order it belongs to changes.
    if (known.field != search.field) {
        known = {.field = search.field};
        readSearchedTexts(search.field, order, [&](QStringView text) {
            known.characters.add(text);
            // Returning false makes the reader go on to the next text, so that the set covers them
            // all.
            return false;
        });
    }
    const std::optional<bool> held = known.characters.holds(term);
    // The set may settle the answer either way; when it cannot, the texts themselves are searched.
    return held ? *held : matches(search, order);
}

bool OrderFilter::differsInSearchOnly(const OrderFilter& other) const
{
    OrderFilter same = other;
    // With the search made equal, the comparison below covers all the other members, including
    // ones added later.
    same.search = search;
    return search != other.search && same == *this;
}

OrderFilter forLiveOrders(OrderFilter chosen)
{
    // If only ended statuses were chosen, the list becomes empty and no longer restricts the
    // status.
    chosen.statuses.removeIf(isEndedStatus);
    // A branch also works on the requests that other branches share with it.
    if (USER_INFO.userType() == UserType::Branch)
        chosen.branches.clear();
    return chosen;
}

OrderFilter forEndedOrders(OrderFilter chosen)
{
    // The reverse of the live filter: only completed and cancelled stay, and the branches are kept
    // for every user type.
    chosen.statuses.removeIf([](const QString& status) { return !isEndedStatus(status); });
    return chosen;
}

} // namespace board
