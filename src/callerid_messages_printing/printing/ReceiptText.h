#pragma once

// The wording and the columns that raw receipts share with those of system printers.

#include "callerid_messages_printing/printing/Receipt.h"
#include "core/records/Devices.h"

#include <QStringList>

namespace printing {

/// In the order of the flags of PRT_OUT.
enum class Copy { Customer, Store, Kitchen, KitchenTickets };

/// A receipt as one printer is to print it.
struct Printout {
    Receipt receipt; ///< With the goods of the printer's group only.
    TPRINT_SET printer;
    bool withBusinessAddress = true;
    bool withStoreName = false;

    bool wants(Copy copy) const
    {
        return SettingFlag::isOn(QStringView(printer.PRT_OUT).mid(static_cast<int>(copy), 1));
    }
};

/// Widths in printer columns. A number column of width 0 is left out.
struct Columns {
    int name = 0;
    int wrapAfter = 0; ///< The characters of a longer name that stay on the first line.
    int price = 0;
    int quantity = 0;
    int amount = 0;
    const char* unit = "";
};

QString ruler(char character, int width);
QString title(const Receipt& receipt, Copy copy);

QStringList timeAndTypeLines(const Receipt& receipt);
QStringList completedCountLine(const Receipt& receipt);
/// The store, the customer's count, and whether the order is new.
QStringList kitchenHeadLines(const Printout& printout);

// These two are empty when there is nothing to say.
QString memoText(const Receipt& receipt);
QString placeText(const Receipt& receipt);

QString goodsHeader(int nameWidth);
QStringList goodsLines(const QList<GoodsLine>& goods, const Columns& columns);
QStringList amountLines(const Receipt& receipt);

/// The business, card and origin blocks, between rulers.
QStringList closingBlocks(const Printout& printout, int width);

} // namespace printing
