#pragma once

// A quick, call-van or cargo order as the window holds it, and the requests that save it.

#include "core/request/Request.h"
#include "core/request/Row.h"
#include "intake/address/OrderAddress.h"

#include <QDateTime>

#include <optional>

namespace quick {

/// One end of the trip: an address, and who is met there.
struct TripEnd {
    intake::OrderAddress address;
    QString phone;
    QString memo;
};

/// Who pays the fee, or that it is paid beforehand.
enum class ChargeSide { Destination, Prepaid, Start, None };
enum class PayMethod { Cash, Card, Credit, None };

/// Amounts keep the fraction that the operator typed.
struct QuickAmounts {
    double service = 0;
    double discount = 0;
    double fromPay = 0; ///< paid from the customer's pay balance
    double toCollect = 0;
};

struct QuickDraft {
    QString storeCode;
    QString service; ///< "1005", "1006" or "1007"
    QString path;
    QString phone;
    TripEnd start;
    TripEnd destination;
    QString remarks;
    QuickAmounts amounts;
    ChargeSide chargeSide = ChargeSide::Start;
    PayMethod payMethod = PayMethod::Card;
    /// None for "즉시"; in the modify window, none unless "변경" is ticked.
    std::optional<QDateTime> reservedFor;
    QString group;
    double fee = 0;
    QString count = "1";
    QString feeBreakdown;
};

/// What the modify request takes from the order as it was loaded.
struct QuickOrigin {
    QString orderNo;
    QString status;
    QString service; ///< as loaded, whatever the store's kind says now
};

QString chargeSideCode(ChargeSide side);
QString payMethodCode(PayMethod method);
/// yyyymmddhhnn00, or empty.
QString orderTimeText(const std::optional<QDateTime>& reservedFor);

struct QuickProblem {
    enum class Field { Store, Service, ToCollect, Detail };
    QString message;
    Field field;
};

std::optional<QuickProblem> checkQuickInput(const QuickDraft& draft);

/// Whether both ends have their coordinates.
bool isLocated(const QuickDraft& draft);

Request quickOrderRequest(const QuickDraft& draft, const QString& status);
Request quickModifyRequest(const QuickDraft& draft, const QuickOrigin& origin);
/// The number that the server gave the new order, from the one row of its reply.
QString savedOrderNumber(const Row& row);

} // namespace quick
