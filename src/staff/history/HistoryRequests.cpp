#include "staff/history/HistoryRequests.h"

#include "core/text/Times.h"

namespace staff {
namespace {

Params pageParams(const PeriodPage& page)
{
    return {page.position, page.rowCount, formatDate(page.from), formatDate(page.to), page.riderCode};
}

} // namespace

Request evaluationsRequest(const PeriodPage& page)
{
    return {.id = "CS07_23_V01", .params = pageParams(page)};
}

Request cashEntriesRequest(const PeriodPage& page)
{
    return {.id = "CS07_22_V01", .params = pageParams(page)};
}

} // namespace staff
