#pragma once

// Saving a quick order whose input has been checked. Each of these tells the operator what there is to know.

#include "quickintake/QuickOrder.h"

#include <optional>

namespace quick {

/// Sends the order and the closing request. Gives the order number once the server has taken the order.
std::optional<QString> saveQuickOrder(const QuickDraft& draft, const QString& status);

/// True when the server took the changes. A group that delays its orders takes no changes.
bool saveQuickModify(const QuickDraft& draft, const QuickOrigin& origin);

} // namespace quick
