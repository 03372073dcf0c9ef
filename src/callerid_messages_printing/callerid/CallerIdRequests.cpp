#include "callerid_messages_printing/callerid/CallerIdRequests.h"

#include "core/records/User.h"

namespace callerid {

Request riderCallInfoRequest(const QString& riderCode)
{
    return {.id = "CS07_38_V01",
            .callType = "ADM3",
            .params = {USER_INFO.USER_TYPE_CD, riderCode, USER_INFO.HD, USER_INFO.BR, USER_INFO.ST}};
}

} // namespace callerid
