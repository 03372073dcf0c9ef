#pragma once

#include "core/request/Request.h"

namespace staff {

/// The restrictions of one rider, a row for each store.
Request limitsRequest(const QString& riderCode);

/// Of the rows of limitsRequest.
enum class LimitField { Level = 2, Warnings, Restrictions, ChangedAt, StoreName };

} // namespace staff
