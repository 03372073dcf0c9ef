#pragma once

#include <QString>

class RowLayout;

namespace printing {

/// Prints a same-day parcel's shipping label: its store, the hubs of its route, its customer and its QR code.
void procSameDayPrint(const QString& sOrderNo);

/// The rows of the label's reply: the order, with the customer, the memo, the address and the goods, and each party
/// of the route, with its name and address.
const RowLayout& labelOrderLayout();
const RowLayout& labelPartyLayout();

} // namespace printing
