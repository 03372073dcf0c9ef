#pragma once

#include "callerid_messages_printing/printing/ReceiptText.h"

#include <QByteArray>

namespace printing {

/// The copies that a serial or network printer asks for, as ESC/POS in code page 949.
QByteArray rawDocument(const Printout& printout);

} // namespace printing
