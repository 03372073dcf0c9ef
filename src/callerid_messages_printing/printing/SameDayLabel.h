#pragma once

#include <QString>

namespace printing {

/// Prints a same-day parcel's shipping label: its store, the hubs of its route, its customer and its QR code.
void procSameDayPrint(const QString& sOrderNo);

} // namespace printing
