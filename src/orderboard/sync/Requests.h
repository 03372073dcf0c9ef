#pragma once

#include "core/request/Request.h"

class RowLayout;

// The board's polls. Each asks for what changed since the sync key; an empty key asks for everything.

namespace board {

inline const QString OrdersRequestId = "CS01_01_V05";
inline const QString RidersRequestId = "CSDVRY";

/// Answered by OUT_ROW1 rows of OrderField.
Request ordersRequest(const QString& syncKey);

/// Answered by OUT_ROW2 rows of CashField, which hold codes and amounts only.
Request cashRequest(const QString& syncKey);

enum class CashField {
    Level,
    Holder,
    Status,
    Balance,
    Deposit,
    Outstanding = 6,
    HasSurcharge,
    Surcharge,
    LastConnected,
};

/// Answered by OUT_ROW1 rows of RiderField.
Request ridersRequest(const QString& syncKey);

enum class RiderField {
    Code,
    HeadOffice,
    Branch,
    Store,
    AttendanceCode,
    Status,
    Cash,
    Latitude = 9,
    Longitude,
    Name,
    BusinessNumber,
    Phone = 14,
    GpsAccuracy = 23,
    UsesGps,
    DispatchedCount,
    DepartedCount,
    CompletedCount,
    IsConnected,
    FieldCount,
};

/// The rider's name, among codes, numbers and flags; the fields that the board does not read may hold any text.
const RowLayout& riderLayout();

} // namespace board
