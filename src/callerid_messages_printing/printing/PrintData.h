#pragma once

#include "core/request/Reply.h"
#include "core/request/Request.h"

#include <optional>

namespace printing {

/// What the receipts of an order print: its row, its goods lines and their add-ons. `list` is the list that asks for
/// them, as a number.
Request receiptRequest(const QString& orderNumber, int list);

/// What the same-day label of an order prints.
Request sameDayLabelRequest(const QString& orderNumber);

/// The rows of all packets as one reply. A failure is logged, and a refusal also shown.
std::optional<Reply> loadPrintData(const Request& request);

} // namespace printing
