#pragma once

#include "core/request/Request.h"

class RowLayout;

namespace staff {

/// The restrictions of one rider, a row for each store.
Request limitsRequest(const QString& riderCode);

/// Of the rows of limitsRequest.
enum class LimitField { RiderCode, StoreCode, Level, Warnings, Restrictions, ChangedAt, StoreName, Count };
/// The store's name ends the row.
const RowLayout& limitLayout();

} // namespace staff
