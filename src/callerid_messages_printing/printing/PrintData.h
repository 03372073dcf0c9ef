#pragma once

#include "core/request/Reply.h"
#include "core/request/Request.h"

#include <optional>

namespace printing {

/// The rows of all packets as one reply. A failure is logged, and a refusal also shown.
std::optional<Reply> loadPrintData(const Request& request);

} // namespace printing
