#pragma once

#include "callerid_messages_printing/printing/ReceiptText.h"
#include "platform/Printer.h"

namespace printing {

using SystemJob = QList<platform::PrintedLine>;

/// The copies that a printer driven by the system asks for, one job each.
QList<SystemJob> systemJobs(const Printout& printout);

} // namespace printing
