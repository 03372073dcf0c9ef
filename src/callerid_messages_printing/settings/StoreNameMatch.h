#pragma once

#include "core/request/Request.h"

#include <QString>

#include <array>
#include <vector>

namespace config {

/// The delivery apps whose store names are matched, in the order of their kinds "1" to "3".
enum class DeliveryApp { Baemin, Yogiyo, Baedaltong };

/// A store with its names and numbers at the three apps, as the matching grid shows it.
struct StoreAppNames {
    QString storeCode;
    std::array<QString, 3> names;
    std::array<QString, 3> numbers;
};

/// The store cache's names and numbers, one entry per store.
std::vector<StoreAppNames> storeAppNames();

/// "1" links the store anew, "2" renames its link.
Request linkRequest(const QString& mode, const QString& number, const QString& storeCode, DeliveryApp app,
                    const QString& name);

/// Sends each new or changed name to the server and keeps what it accepts in the store cache. Refusals are shown and
/// the run goes on; without a reply it stops and returns false.
bool proc_St_Name_Match(const std::vector<StoreAppNames>& rows);

} // namespace config
