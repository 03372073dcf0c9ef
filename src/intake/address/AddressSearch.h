#pragma once

#include "intake/address/OrderAddress.h"

#include <optional>
#include <vector>

// The search for an address in a store's frequent places and at the address service. Failures are only logged.

namespace intake {

/// A row of a list of places.
struct FoundPlace {
    TMSG_ADDR place; ///< For a hit of the service, ADDR_NO holds its kind.
    QString text;

    bool isFromService() const;
    /// The service found it by name, and it may lack the parts of an address.
    bool isKeyword() const;
};

/// A circle around a store.
struct SearchCircle {
    Position centre;
    int metres = 0;

    bool contains(const TMSG_ADDR& place) const;
};

struct AddressQuery {
    QString text;
    std::optional<SearchCircle> circle;
};

struct SearchResult {
    std::vector<FoundPlace> places;
    bool complete = false; ///< Otherwise the places are those found before the failure.
};

/// The matching frequent places, then the service's hits by address, then those by keyword.
SearchResult searchAddress(const AddressQuery& query, const std::vector<TMSG_ADDR>& frequentPlaces);

/// The address that a chosen row stands for; empty when it has none. A keyword hit is looked up as an address, and
/// the row is updated so that this happens only once.
std::optional<TMSG_ADDR> addressOf(FoundPlace& found);

} // namespace intake
