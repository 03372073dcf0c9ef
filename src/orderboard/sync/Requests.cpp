#include "orderboard/sync/Requests.h"

#include "core/records/User.h"

namespace board {
namespace {

Request todayRequest(const QString& syncKey, const char* cashFlag)
{
    const TUSER_INFO& user = USER_INFO;
    return {.id = OrdersRequestId,
            .callType = "ADM5",
            .params = {user.ID, user.USER_TYPE_CD, user.HD, user.BR, user.ST, user.MULTI_TYPE, syncKey, "1", "", "",
                       cashFlag}};
}

} // namespace

Request ordersRequest(const QString& syncKey)
{
    return todayRequest(syncKey, "N");
}

Request cashRequest(const QString& syncKey)
{
    return todayRequest(syncKey, "C");
}

Request ridersRequest(const QString& syncKey)
{
    const TUSER_INFO& user = USER_INFO;
    return {.id = RidersRequestId,
            .callType = "SWK2",
            .params = {user.ID, user.userType(), user.HD, user.BR, user.ST, "Y", syncKey}};
}

} // namespace board
