/*
 * Builds the request for one rider's restrictions and describes the fields of the rows that answer
 * it.
 */
#include "staff/limits/LimitsRequests.h"

#include "core/request/RowLayout.h"

namespace staff {

const RowLayout& limitLayout()
{
    using enum LimitField;
    // Built on the first call and shared by later ones. Count is the last enumerator and so gives
    // the number of fields, 7; a new field must go before it.
    static const RowLayout layout = RowLayout(static_cast<int>(Count))
                                        .keyedBy(StoreCode, "Store")
                                        .with(FieldForm::Code, {RiderCode, StoreCode})
                                        .with(FieldForm::Number, {Level, Warnings, Restrictions})
                                        .with(FieldForm::DateTime, {ChangedAt})
                                        .with(FieldForm::FreeText, {StoreName});
    return layout;
}

Request limitsRequest(const QString& riderCode)
{
    return {.id = "CS07_36_V01", .params = {riderCode}};
}

} // namespace staff
