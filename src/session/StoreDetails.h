#pragma once

#include <QString>

class RowLayout;

// What is fetched for one store when a window first needs it, and then kept in its ST_LIST record. An unknown store
// is passed over, and a failure only goes to the log.

namespace session {

enum class Fetch {
    IfMissing,
    Anew, // drops what is held first
};

/// The store's menu. True when the store then holds it; a menu may arrive without a stamp.
bool proc_Goods2(const QString& storeCode, Fetch fetch = Fetch::IfMissing);

/// The store's frequent addresses and their groups. False for an unknown store and when a fetch did not bring them all.
bool proc_St_Favarity3(const QString& storeCode, Fetch fetch = Fetch::IfMissing);

/// The rows of the frequent addresses: a group's name, and an address's parts between its numbers and coordinates.
const RowLayout& addressGroupLayout();
const RowLayout& frequentAddressLayout();

} // namespace session
