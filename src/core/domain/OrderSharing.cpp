/*
 * Decides whether the signed-in user sees an order, and when that answer may next change by time
 * alone. CheckOrderShareView picks the rule by user type; branches and head offices try the
 * order's branches first, then the groups, then the timed rules of SHARE_GROUP. nextShareMoment
 * repeats the time arithmetic of isSharedByNow, so the two must change together. A further global
 * read by the rules must also be added to shareViewInputs.
 */
#include "core/domain/OrderSharing.h"

#include "core/Codes.h"
#include "core/records/Organisation.h"
#include "core/records/User.h"
#include "core/text/Times.h"

#include <algorithm>

using std::chrono::seconds;

namespace {

// About 115 days: far off, yet small enough to be added to a time like any other delay.
constexpr seconds Never{10'000'000};

seconds delayOf(const ShareQuery& order)
{
    return order.delaySeconds == -1 ? Never : seconds(order.delaySeconds);
}

bool isSharedByNow(const ShareQuery& order, const QStringList& partnerGroups)
{
    if (!OrderStatus::isRequested(order.status))
        return false;
    const LocalTime now = localNow();
    // An unreadable order time counts as now, so with a positive delay the offer keeps moving
    // ahead of the clock and is not reached.
    const LocalTime offered = parseServerTime(order.orderTime).value_or(now) + delayOf(order);
    // With a delay of 60 and a SHARE_TIME of 120, the partner sees the order 180 seconds after its
    // order time.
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
    // Without a managed group only the store's group decides, and the timed sharing is not tried.
    // The check for empty keeps two missing groups from matching.
    if (managed.isEmpty())
        return !USER_INFO.ST_DVRY_TYPE_CD.isEmpty() && USER_INFO.ST_DVRY_TYPE_CD == order.storeGroup;
    if (!USER_INFO.BR_ST_CODE.isEmpty() && USER_INFO.BR_ST_CODE == order.branchStore)
        return true;
    return managed == order.orderGroup || managed == order.ownGroup || isSharedByNow(order, {managed});
}

bool isShownToHeadOffice(const ShareQuery& order)
{
    // No ticked branch means no restriction, so every order is shown.
    if (GSL_SEL_BR_CODE.isEmpty() || GSL_SEL_BR_CODE.contains(order.branch)
        || GSL_SEL_BR_CODE.contains(order.secondBranch))
        return true;
    // Without a ticked delivery group, the branch stores and store groups below are not consulted
    // either.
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

std::optional<LocalTime> nextShareMoment(const ShareQuery& order, LocalTime now)
{
    // Only the sharing of a request moves with the clock, and only while its order time can be read.
    const auto ordered = parseServerTime(order.orderTime);
    if (!order.shareCheck || !OrderStatus::isRequested(order.status) || !ordered)
        return std::nullopt;
    const LocalTime offered = *ordered + delayOf(order);
    std::optional<LocalTime> next;
    for (const TSHARE_GROUP& rule : SHARE_GROUP) {
        // The lower bound mirrors the separate check against the offer in isSharedByNow: a delay
        // of 60 and a SHARE_TIME of -30 give 60 seconds, not 30.
        const LocalTime moment = offered + std::max(seconds(0), seconds(rule.SHARE_TIME));
        // The partner's group is not compared, so the moment may pass without changing the answer.
        if (rule.DVRY_TYPE_CD == order.ownGroup && moment > now && (!next || moment < *next))
            next = moment;
    }
    return next;
}

QString shareViewInputs()
{
    QStringList inputs{USER_INFO.userType(),         USER_INFO.BR,
                       USER_INFO.MNG_DVRY_TYPE_CD,   USER_INFO.ST_DVRY_TYPE_CD,
                       USER_INFO.BR_ST_CODE,         GSL_SEL_BR_CODE.join(u','),
                       GSL_SEL_DVRY_TYPE.join(u','), GSL_SEL_BR_ST.join(u','),
                       GSL_SEL_BRST_CODE.join(u',')};
    for (const TSHARE_GROUP& rule : SHARE_GROUP)
        inputs << QString(rule.DVRY_TYPE_CD) + u'>' + QString(rule.SH_DVRY_TYPE_CD) + u'@'
                      + QString::number(rule.SHARE_TIME);
    return inputs.join(u'|');
}

int GetShareTime(QStringView group)
{
    // The first matching rule in list order wins, not the one with the shortest time.
    for (const TSHARE_GROUP& rule : SHARE_GROUP) {
        if (rule.DVRY_TYPE_CD == group && GSL_SEL_DVRY_TYPE.contains(rule.SH_DVRY_TYPE_CD))
            return rule.SHARE_TIME;
    }
    return 0;
}
