#include "orderboard/past/PastSearch.h"

#include "core/Codes.h"
#include "core/records/Organisation.h"
#include "core/records/Store.h"
#include "core/records/User.h"
#include "core/text/Times.h"
#include "orderboard/sync/Requests.h"
#include "session/CodeTables.h"

#include <algorithm>

namespace board {

ChosenBranch branchFor(const QString& itemCode)
{
    if (USER_INFO.userType() != UserType::HeadOffice) {
        return USER_INFO.BR_DVRY_YN == u"Y" ? ChosenBranch{USER_INFO.HD, USER_INFO.BR, USER_INFO.MNG_DVRY_TYPE_CD}
                                            : ChosenBranch();
    }
    for (const THD_LIST& office : HD_LIST) {
        if (const TBR_LIST* branch = office.BR_LIST.find(itemCode))
            return {office.HD_CODE, itemCode, branch->DVRY_TYPE_CD};
    }
    return {};
}

/// The past orders of a week, 109,368 rows, are some 96 MiB, in packets of 8.8 MiB (the board benchmark). Their rows
/// hold some 160 MiB, a day's some 27 MiB; the orders made of them after the reply hold some 110 MiB more.
constexpr ReplyBounds PastBounds{.packet = 16 << 20, .whole = 256 << 20};
/// What the rows of each day searched may hold, and of the whole search: twelve days of that agency. A reply that
/// never ends thus costs less than a real one of as many days.
constexpr qint64 HeldPerDay = 48 << 20;
constexpr qint64 MostHeld = 320 << 20;

ReplyBounds pastBounds(QDate from, QDate to)
{
    ReplyBounds bounds = PastBounds;
    bounds.held = std::min(std::max<qint64>(from.daysTo(to) + 1, 1) * HeldPerDay, MostHeld);
    return bounds;
}

Request pastOrdersRequest(const ChosenBranch& branch, QDate from, QDate to)
{
    const TUSER_INFO& user = USER_INFO;
    const Params office = branch.isChosen() ? Params{UserType::Branch, branch.FSELECT_HD_CODE, branch.FSELECT_BR_CODE}
                                            : Params{user.USER_TYPE_CD, user.HD, user.BR};
    return {.id = OrdersRequestId,
            .callType = "ADM5",
            .params = Params{user.ID}.append(office).append(
                {user.ST, user.MULTI_TYPE, "", "2", formatDate(from), formatDate(to), "N"}),
            .pageCount = 10'000,
            .bounds = pastBounds(from, to)};
}

QSet<QString> listedStores(const ChosenBranch& branch)
{
    const QStringList codes = session::GS_CHK_STNO.split(u',', Qt::SkipEmptyParts);
    if (codes.size() >= ST_LIST.size())
        return {};

    QSet<QString> stores;
    for (const QString& code : codes) {
        const TST_LIST* store = ST_LIST.find(code);
        if (store && (!branch.isChosen() || store->BR_CODE == branch.FSELECT_BR_CODE))
            stores.insert(code);
    }
    return stores;
}

bool PastFilter::accepts(const Order& order) const
{
    const auto holds = [&](const auto& tie) { return order.view(tie.first) == tie.second; };
    return common.accepts(order) && (branchTies.empty() || std::ranges::any_of(branchTies, holds))
           && (stores.isEmpty() || stores.contains(order.text(OrderField::StoreCode))
               || stores.contains(order.text(OrderField::RiderStore)));
}

PayCategory pastPayCategory(const Order& order)
{
    if (order.payText() == u"현금")
        return PayCategory::Cash;
    if (order.payText() == u"현금(P)")
        return PayCategory::PointCash;
    return order.payText() == u"카드" ? PayCategory::Card : PayCategory::Prepaid;
}

} // namespace board
