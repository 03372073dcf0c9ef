#include "backoffice/statistics/Requests.h"

#include "core/Codes.h"
#include "core/fillers/ComboFillers.h"
#include "core/records/User.h"

using namespace std::chrono_literals;

namespace statistics {
namespace {

/// A row to each store of a branch, rider or day of the period: some 0.2 MiB for the 1,374 stores of the largest
/// branch, whose rows hold some 0.45 MiB, a year by day far less. The reply is held whole until it is shown.
constexpr ReplyBounds StatisticsBounds{.packet = 4 << 20, .whole = 16 << 20, .held = 8 << 20};

Request request(const QString& id, const Params& params)
{
    return {.id = id,
            .callType = "ADM3",
            .params = Params{USER_INFO.ID, USER_INFO.USER_TYPE_CD}.append(params),
            .pageCount = 10000,
            .timeout = 90s,
            .bounds = StatisticsBounds};
}

QString levelOf(int targetTag)
{
    if (targetTag == OrganisationTag::All)
        return "0";
    return targetTag == OrganisationTag::HeadOffice ? "1" : "2";
}

} // namespace

Request statisticsRequest(Subject subject, const Query& query)
{
    const bool branchUser = USER_INFO.userType() == UserType::Branch;
    const QString headOffice = query.targetTag == OrganisationTag::HeadOffice ? query.target : USER_INFO.HD;
    const QString target = query.targetTag == OrganisationTag::All ? QString() : query.target;
    const int unit = int(query.unit);
    const int by = int(query.grouping);

    switch (subject) {
    case Subject::Period:
        return branchUser ? request("CS02_02_V01", {target, unit, query.start, query.end})
                          : request("CS02_03_V01", {headOffice, target, unit, query.start, query.end, by});
    case Subject::Weekday:
        return request("CS02_04_V01", {headOffice, target, query.start, query.end});
    case Subject::Hour:
        return request("CS02_05_V01", {headOffice, target, query.start, query.end});
    case Subject::Account:
        return branchUser ? request("CS02_06_V01", {target, unit, query.start, query.end})
                          : request("CS02_07_V01",
                                    {headOffice, target, unit, levelOf(query.targetTag), query.start, query.end, by});
    case Subject::Rider:
        return request("CS02_08_V01", {target, unit, query.start, query.end});
    case Subject::Store:
        return request("CS02_09_V01", {headOffice, target, unit, query.start, query.end});
    }
    Q_UNREACHABLE();
}

} // namespace statistics
