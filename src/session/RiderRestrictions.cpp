#include "session/RiderRestrictions.h"

#include "core/records/User.h"

namespace session {

Request restrictionHistoryRequest(const QString& storeCode, const QString& riderCode)
{
    return {.id = "CS07_33_V01", .params = {riderCode, storeCode}};
}

Request changeRestrictionRequest(const QString& storeCode, const QString& riderCode, const QString& level,
                                 const QString& reason)
{
    return {.id = "CS07_35_V01", .params = {USER_INFO.ID, riderCode, storeCode, level, reason}};
}

} // namespace session
