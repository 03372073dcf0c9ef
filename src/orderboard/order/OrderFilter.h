#pragma once

#include "core/SessionState.h"
#include "orderboard/order/Order.h"

#include <QStringList>

#include <optional>

namespace board {

enum class SearchField { Store, CustomerPhone, Destination, Rider, DailySerial };

struct SearchTerm {
    SearchField field = SearchField::Store;
    QString text;

    bool operator==(const SearchTerm&) const = default;
};

/// The characters of the texts that the search of one field reads of an order, which a record may keep beside its
/// order so that a search over many records reads only the orders that may match.
struct SearchedCharacters {
    /// The field whose texts they are; none until the search first asks.
    std::optional<SearchField> field;
    CharacterSet characters;
};

/// Which delivery groups' orders pass.
enum class GroupScope {
    Any,
    Own,          ///< The listed groups, and order shares.
    Others,       ///< All that Own leaves out.
    OpenRequests, ///< Requests of the listed groups whose share time has passed.
};

/// What an order must meet to be listed: every member, where an empty one imposes nothing.
struct OrderFilter {
    SearchTerm search;
    QStringList statuses;
    QStringList payWords; ///< The payment text contains one of them.
    QStringList branches; ///< One of them ordered, or dispatched.
    GroupScope groupScope = GroupScope::Any;
    QStringList groups;
    double maxKilometres = NoDistanceLimit;

    bool accepts(const Order& order) const { return acceptsBesidesSearch(order) && matchesSearch(order); }
    /// The two halves of accepts(): the search changes at every keystroke, the rest seldom.
    bool acceptsBesidesSearch(const Order& order) const;
    bool matchesSearch(const Order& order) const;
    /// The same, with the characters of the order that `known` holds for the searched field, or that it is given;
    /// `term` is the search's text as a part of such characters, read once for a search over many orders.
    bool matchesSearch(const Order& order, SearchedCharacters& known, const CharacterSet::Part& term) const;
    /// Whether the two differ in their search alone.
    bool differsInSearchOnly(const OrderFilter& other) const;
    /// Whether an order can pass or fail as time goes by, unchanged.
    bool readsClock() const { return groupScope == GroupScope::OpenRequests; }
    bool operator==(const OrderFilter&) const = default;
};

/// The board's filter for its live grid: the chosen one, less what concerns ended orders only.
OrderFilter forLiveOrders(OrderFilter chosen);
OrderFilter forEndedOrders(OrderFilter chosen);

} // namespace board
