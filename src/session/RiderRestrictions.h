#pragma once

#include "core/request/Request.h"

class RowLayout;

// The requests of a rider's restriction at one store, shared by the board and the store information.

namespace session {

/// The levels of a restriction, as the server has them.
namespace Restriction {
inline const QString None = "0";
inline const QString Warned = "1";
inline const QString Restricted = "2";
} // namespace Restriction

/// The state in OUT_ROW1, its changes in OUT_ROW2.
Request restrictionHistoryRequest(const QString& storeCode, const QString& riderCode);

enum class RestrictionStateField {
    RiderCode,
    StoreCode,
    Level,
    Warnings,
    Restrictions,
    GroupCode,
    RiderName,
    StoreName,
    BranchName,
    GroupName,
    Count
};
/// The four names side by side, after the codes and counts.
const RowLayout& restrictionStateLayout();

enum class RestrictionChangeField { Number, Time, UserId, RiderCode, StoreCode, Level, Reason, Count };
/// The reason ends the row.
const RowLayout& restrictionChangeLayout();

Request changeRestrictionRequest(const QString& storeCode, const QString& riderCode, const QString& level,
                                 const QString& reason = {});

} // namespace session
