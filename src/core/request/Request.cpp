/*
 * Flattens the records into one parameter list: 3 records of 5 fields give items 3, columns 5, 15
 * parameters.
 */
#include "core/request/Request.h"

Request batchRequest(const QString& id, const std::vector<Params>& records)
{
    Request request{.id = id, .callType = "CMM1"};
    request.batch = {.items = std::ssize(records), .columns = records.empty() ? 0 : records.front().count()};
    for (const Params& record : records)
        request.params.append(record);
    return request;
}
