#include "intake/riders/RiderRequests.h"

#include "core/records/User.h"

namespace intake {

Request ridersRequest(const RiderQuery& query)
{
    Params params = query.storeCode ? Params{*query.storeCode} : Params{};
    return {.id = "CS01_17_V01",
            .params = params.append({USER_INFO.USER_TYPE_CD, USER_INFO.HD, USER_INFO.BR, "", "", query.orderNo})};
}

} // namespace intake
