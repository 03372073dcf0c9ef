#pragma once

#include "core/request/Reply.h"
#include "core/request/Request.h"
#include "core/text/Formats.h"

#include <optional>
#include <vector>

namespace board {

struct AlarmHeader {
    QString status;
    QString path;
    QString orderedAt;
    QString receiptNumber;
    QString address;
    QString distance;
    QString payText;
    QString amount;
};

/// A goods line, or an add-on of one.
struct AlarmLine {
    int lineNumber = 0;
    bool isAddOn = false;
    QString name;
    qint64 unitPrice = 0; ///< With the options.
    int quantity = 1;

    /// 0 when it does not fit in 64 bits, as a price that does not.
    qint64 amount() const { return amountOf(static_cast<AmountSum>(unitPrice) * quantity); }
};

/// What the alarm shows of an order, collected from the packets of its detail.
struct AlarmOrder {
    void read(const Reply& packet);

    std::optional<AlarmHeader> header;
    std::vector<AlarmLine> lines; ///< The add-ons come after their goods line.
};

Request alarmOrderRequest(const QString& orderNumber);

} // namespace board
