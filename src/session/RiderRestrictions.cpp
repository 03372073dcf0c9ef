/*
 * Builds the requests that read and change a rider's restriction at a store, and describes the
 * rows of state and changes. Each layout is built on first use and then shared.
 */
#include "session/RiderRestrictions.h"

#include "core/records/User.h"
#include "core/request/RowLayout.h"

namespace session {

Request restrictionHistoryRequest(const QString& storeCode, const QString& riderCode)
{
    // Parameters count by position: the rider goes before the store, the reverse of this
    // function's own arguments.
    return {.id = "CS07_33_V01", .params = {riderCode, storeCode}};
}

const RowLayout& restrictionStateLayout()
{
    using enum RestrictionStateField;
    // The enumerators serve as field positions, so their order must match the row. Count stands
    // last and gives the number of fields, here 10.
    static const RowLayout layout = RowLayout(static_cast<int>(Count))
                                        .keyedBy(RiderCode, "Rider")
                                        .with(FieldForm::Code, {RiderCode, StoreCode, GroupCode})
                                        .with(FieldForm::Number, {Level, Warnings, Restrictions})
                                        .with(FieldForm::FreeText, {RiderName, StoreName, BranchName, GroupName});
    return layout;
}

const RowLayout& restrictionChangeLayout()
{
    using enum RestrictionChangeField;
    static const RowLayout layout = RowLayout(static_cast<int>(Count))
                                        .keyedBy(Number, "Change")
                                        .with(FieldForm::Number, {Number, Level})
                                        .with(FieldForm::DateTime, {Time})
                                        .with(FieldForm::Code, {UserId, RiderCode, StoreCode})
                                        .with(FieldForm::FreeText, {Reason});
    return layout;
}

Request changeRestrictionRequest(const QString& storeCode, const QString& riderCode, const QString& level,
                                 const QString& reason)
{
    // The acting user goes first. A reason left out still takes up the last position.
    return {.id = "CS07_35_V01", .params = {USER_INFO.ID, riderCode, storeCode, level, reason}};
}

} // namespace session
