#include "intake/history/HistoryRequests.h"

#include "core/Codes.h"
#include "core/records/User.h"

namespace intake {

Request historyRequest(const HistoryQuery& query)
{
    if (query.orderType == OrderType::SameDay)
        return {.id = "CS01_36_V01", .params = {query.orderNo, USER_INFO.ID}};
    return {.id = "CS01_16_V01", .params = {query.orderNo, USER_INFO.ID, query.source}};
}

} // namespace intake
