#include "core/domain/OrderSharing.h"

#include "core/Codes.h"
#include "core/records/Organisation.h"
#include "core/records/User.h"
#include "core/text/Times.h"

#include <algorithm>

using std::chrono::seconds;

namespace {

constexpr seconds Never{10'000'000};

bool isSharedByNow(const ShareQuery& order, const QStringList& partnerGroups)
{
    if (!OrderStatus::isRequested(order.status))
        return false;
    const LocalTime now = localNow();
    const seconds delay = order.delaySeconds == -1 ? Never : seconds(order.delaySeconds);
    const LocalTime offered = parseServerTime(order.orderTime).value_or(now) + delay;
    return now >= offered && std::ranges::any_of(SHARE_GROUP, [&](const TSHARE_GROUP& rule) {
               return rule.DVRY_TYPE_CD == order.ownGroup && partnerGroups.contains(rule.SH_DVRY_TYPE_CD)
                      && now >= offered + seconds(rule.SHARE_TIME);
           });
}

bool isShownToBranch(const ShareQuery& order)
{
    if (USER_INFO.BR == order.branch || USER_INFO.BR == order.secondBranch)
        return true;
    if (!order.shareCheck)
        return false;

    const QString& managed = USER_INFO.MNG_DVRY_TYPE_CD;
    if (managed.isEmpty())
        return !USER_INFO.ST_DVRY_TYPE_CD.isEmpty() && USER_INFO.ST_DVRY_TYPE_CD == order.storeGroup;
    if (!USER_INFO.BR_ST_CODE.isEmpty() && USER_INFO.BR_ST_CODE == order.branchStore)
        return true;
    return managed == order.orderGroup || managed == order.ownGroup || isSharedByNow(order, {managed});
}

bool isShownToHeadOffice(const ShareQuery& order)
{
    if (GSL_SEL_BR_CODE.isEmpty() || GSL_SEL_BR_CODE.contains(order.branch)
        || GSL_SEL_BR_CODE.contains(order.secondBranch))
        return true;
    if (!order.shareCheck || GSL_SEL_DVRY_TYPE.isEmpty())
        return false;

    return GSL_SEL_BR_ST.contains(order.branchStore) || GSL_SEL_BRST_CODE.contains(order.storeGroup)
           || GSL_SEL_DVRY_TYPE.contains(order.orderGroup) || GSL_SEL_DVRY_TYPE.contains(order.ownGroup)
           || isSharedByNow(order, GSL_SEL_DVRY_TYPE);
}

} // namespace

bool CheckOrderShareView(const ShareQuery& order)
{
    const QString type = USER_INFO.userType();
    if (type == UserType::Branch)
        return isShownToBranch(order);
    if (type == UserType::HeadOffice)
        return isShownToHeadOffice(order);
    return type == UserType::Operator;
}

int GetShareTime(QStringView group)
{
    for (const TSHARE_GROUP& rule : SHARE_GROUP) {
        if (rule.DVRY_TYPE_CD == group && GSL_SEL_DVRY_TYPE.contains(rule.SH_DVRY_TYPE_CD))
            return rule.SHARE_TIME;
    }
    return 0;
}
