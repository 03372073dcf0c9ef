#pragma once

#include "core/request/Request.h"

class RowLayout;

// The requests of the caller-ID windows.

namespace callerid {

/// A rider who calls: the rider's own row and the counts of the day.
Request riderCallInfoRequest(const QString& riderCode);

/// Of the first row of riderCallInfoRequest's reply.
enum class RiderCallField { Code, Name, BranchName, Phone };

/// The rider's and the branch's names between the rider's code and phone. The counts hold numbers only.
const RowLayout& riderCallLayout();

/// Of the second rows of riderCallInfoRequest's reply: the rider's orders of the day by status.
enum class RiderCountField { Dispatched = 1, Departed, Completed };

} // namespace callerid
