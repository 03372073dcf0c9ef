#pragma once

#include "core/records/AddressTree.h"
#include "core/records/Store.h"

#include <optional>
#include <vector>

// Finding and describing the places of the address tree and of a store.
namespace storeinfo {

/// An entry of the address tree with the names under which it is filed.
struct TreePlace : TADDR_INFO {
    QString province;
    QString district;
};

enum class DongKind { Legal, Administrative };

/// An empty text or list imposes nothing.
struct PlaceQuery {
    QString province;
    QString district;
    DongKind dongKind = DongKind::Legal;
    QStringList dongs;
    QString keyword;
    QString text;
};

/// In the tree's order. Nothing when the tree has no such district.
std::optional<std::vector<TreePlace>> findPlaces(const PlaceQuery& query);

/// The tree's entry for a store's name, or what the store's record says when the tree has none.
TreePlace placeOf(const TMSG_ADDR& name);

bool matches(const TMSG_ADDR& name, const QString& searchText);

/// The name over the two addresses, without the province and the district.
QString addressCaption(const TreePlace& place);

} // namespace storeinfo
