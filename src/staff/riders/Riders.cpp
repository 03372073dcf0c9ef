/*
 * Loads the riders of a store and builds the request that changes a rider's grade. The reply to
 * the load passes through the layout first and is then cut down to the store's own riders, so
 * callers get rows they can show at once. Callers must still ask whether the load was answered.
 */
#include "staff/riders/Riders.h"

#include "core/records/User.h"
#include "staff/common/Person.h"

namespace staff {

const RowLayout& riderLayout()
{
    using enum RiderField;
    // FieldCount is 18, the number of enumerators before it. Photo is the only field given no
    // form.
    static const RowLayout layout =
        RowLayout(static_cast<int>(FieldCount))
            .keyedBy(Code, "Rider")
            .with(FieldForm::FreeText, {StoreName, Name, DeductionGroup})
            .with(FieldForm::Flag, {Kind})
            .with(FieldForm::Code, {StoreCode, EmployeeNumber, Code, LoginId, Status, Attendance})
            .with(FieldForm::Phone, {Phone})
            .with(FieldForm::Number, {Rating, Cash, WorkHours, Contracts, Consents})
            .with(FieldForm::DateTime, {HiredOn});
    return layout;
}

LoadedRows loadRiders(const QString& storeCode)
{
    LoadedRows loaded =
        loadRows({.id = "CS07_01_V02", .callType = "ADM3", .params = {storeCode, "M"}}, OnNoReply::Tell);
    // This comes before the filter, which reads the kind and the store by their positions in the
    // row.
    loaded.rows = riderLayout().wholeRows("CS07_01_V02", loaded.rows);
    std::erase_if(loaded.rows, [&](const Row& row) {
        return row.view(RiderField::Kind) != PersonKind::Rider || row.view(RiderField::StoreCode) != storeCode;
    });
    return loaded;
}

Request gradeChangeRequest(const QString& riderCode, const QString& grade)
{
    return {.id = "CS07_37_V01", .callType = "ADM3", .params = {USER_INFO.ID, riderCode, grade, "3"}};
}

QString func_GetAverageValToGrade(double rGradeVal)
{
    // The bounds must fall from high to low, since the first one reached decides. 4.2 misses 4.5
    // and reaches 4.0, so it gives "B"; exactly 4.5 gives "A"; 2.9 reaches none and gives "E".
    constexpr std::pair<double, const char*> LowestAverages[]{{4.5, "A"}, {4.0, "B"}, {3.5, "C"}, {3.0, "D"}};
    for (const auto& [lowest, grade] : LowestAverages) {
        if (rGradeVal >= lowest)
            return grade;
    }
    return "E";
}

} // namespace staff
