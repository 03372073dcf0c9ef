#pragma once

#include "core/request/ListLoad.h"
#include "core/request/RowLayout.h"

namespace staff {

enum class RiderField {
    Kind,
    StoreCode,
    StoreName,
    EmployeeNumber,
    Code,
    LoginId,
    Name,
    Phone,
    Rating,
    Status,
    Cash,
    Attendance,
    WorkHours,
    HiredOn,
    Photo,
    Contracts,
    Consents,
    DeductionGroup,
    FieldCount,
};

/// The names of the store, the rider and the deduction group, and the fixed forms around them.
const RowLayout& riderLayout();

/// The store's own riders, without the employees and the other stores' riders that the reply also lists.
LoadedRows loadRiders(const QString& storeCode);

Request gradeChangeRequest(const QString& riderCode, const QString& grade);
enum class GradeChangeField { Average };

/// The grade letter, "A" to "E", of an average rating.
QString func_GetAverageValToGrade(double rGradeVal);

} // namespace staff
