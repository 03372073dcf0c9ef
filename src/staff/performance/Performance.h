#pragma once

#include "core/request/Request.h"
#include "core/request/RowGrid.h"
#include "core/request/RowLayout.h"

#include <QDate>

// What riders delivered in a period: the requests, and the columns that show their replies.

namespace staff {

Request performanceRequest(const QString& storeCode, QDate from, QDate to);

enum class PerformanceField {
    Code,
    Name,
    EmployeeNumber,
    Phone,
    Status,
    Completed,
    CompletedAmount,
    Cash,
    CashAmount,
    Card,
    CardAmount,
    Other,
    OtherAmount,
    Fees,
    Deductions,
    Metres,
    ForeignCompleted,
    ForeignFees,
    ForeignDeductions,
    ForeignMetres,
    Rating,
    Count
};
const RowLayout& performanceLayout();

RowGrid::Columns performanceColumns();

Request deliveriesRequest(const QString& riderCode, QDate from, QDate to);

enum class DeliveryField {
    Position, ///< Not read from the reply: the client numbers the rows.
    OrderedAt,
    Serial,
    DispatchKind,
    Fee,
    Commission,
    Metres,
    CustomerRating,
    CustomerName,
    CustomerPhone,
    StoreRating,
    StoreName,
    OrderingStoreName = 13,
    TaxInvoice,
    Count
};
const RowLayout& deliveryLayout();

RowGrid::Columns deliveryColumns();

} // namespace staff
