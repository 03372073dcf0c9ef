#include "staff/limits/LimitsRequests.h"

namespace staff {

Request limitsRequest(const QString& riderCode)
{
    return {.id = "CS07_36_V01", .params = {riderCode}};
}

} // namespace staff
