#include "mainwindow/services/GroupPoll.h"

#include "core/domain/WorkingHours.h"
#include "core/request/ListLoad.h"
#include "core/request/RowLayout.h"
#include "core/ugnl.h"

#include <algorithm>

namespace shell {
namespace {

/// Where the fields begin that older servers do not send.
enum class GroupField { Code = 0, First = 1, GroupType = 29, RiderViewData = 32, FixedReadyTime = 33 };
enum class PeriodField { GroupPoll, MessagePoll, Count };
constexpr int GroupFieldCount = 37;

} // namespace

const RowLayout& groupLayout()
{
    using enum GroupField;
    static const RowLayout layout =
        RowLayout(GroupFieldCount)
            .keyedBy(Code, "Group")
            .mayEndAfter(
                {static_cast<int>(GroupType), static_cast<int>(RiderViewData), static_cast<int>(FixedReadyTime)})
            .with(FieldForm::FreeText, {9})
            .with(FieldForm::Code, {0, 17, 32, 35})
            .with(FieldForm::Flag, {1, 5, 11, 16, 18, 20, 22, 26, 27, 29, 30, 31, 33, 34, 36})
            .with(FieldForm::Number, {2, 6, 7, 8, 10, 15, 19, 21, 23, 24, 25, 28})
            .with(FieldForm::Clock, {3, 4, 12, 13});
    return layout;
}

namespace {

QString groupCodes()
{
    QStringList codes{USER_INFO.MNG_DVRY_TYPE_CD};
    for (int index = 1; index < DVRY_GRP_INFO.size(); ++index)
        codes << DVRY_GRP_INFO[index].DVRY_TYPE_CD;
    return codes.join(u',');
}

void readGroup(const Row& row)
{
    TDVRY_GRP_INFO& group = DVRY_GRP_INFO[std::max(0, DVRY_GRP_INFO.indexOf(row[GroupField::Code]))];
    const auto reaches = [&](GroupField field) { return row.size() > FieldIndex(field).position; };

    row.unpack(GroupField::First, group.EX_YN, group.EX_CHARGE, group.EX_S_TIME, group.EX_E_TIME, group.STATUS_TYPE,
               group.WK_3001, group.WK_3003, group.WK_ATT_CNT, group.ST_TEXT, group.DELAY_TIME, group.BMNG_TIME,
               group.MNG_ETIME, group.MNG_STIME, group.VIEW_DATA, group.ST_2001, group.EX_WEEKDAY_YN,
               group.EX_WEEKDAY_DAY, group.EX_ADD_YN, group.EX_ADD_FEE, group.WK_CTH_TIME_YN, group.WK_CTH_TIME,
               group.WK_CTH_PICKUP_YN, group.WK_CTH_PICKUP_TIME, group.WK_CTH_PICKUP_CNT, group.EX_WEEKDAY_FEE,
               group.ADD_DELAY_TIME_YN, group.ONCE_CTH_CNT_YN, group.ONCE_CTH_CNT);
    if (reaches(GroupField::GroupType))
        row.unpack(GroupField::GroupType, group.DVRY_GRP_TYPE, group.WK_ALARM_CONFIG, group.WK_RANGE_CONFIG);
    if (reaches(GroupField::RiderViewData))
        row.unpack(GroupField::RiderViewData, group.VIEW_DATA_WK);
    if (reaches(GroupField::FixedReadyTime)) {
        row.unpack(GroupField::FixedReadyTime, group.ST_READY_FIX_YN, group.WK_CTH_CANCEL_YN, group.WK_LIST_ORDER_CFG,
                   group.WK_PRE_CTH_YN);
    }
    group.MNG_YN = isWithinWorkingHours(group);
}

void readPeriods(const Row& row)
{
    row.requireFields(FieldIndex(PeriodField::Count).position);
    const auto ticks = [&](PeriodField field, int fallback) { return std::clamp(row.toInt(field, fallback), 3, 60); };
    GI_DVRY_INFO_TICKS = ticks(PeriodField::GroupPoll, 10);
    GI_MSG_CHK_TICKS = ticks(PeriodField::MessagePoll, 5);
}

} // namespace

void GroupPoll::proc_Dvry_info()
{
    const QString codes = DVRY_GRP_INFO.empty() ? QString() : groupCodes();
    if (codes.isEmpty())
        return;

    const Request request{.id = "CS00_00_V01", .callType = "CMM5", .params = {USER_INFO.ID, codes, GS_DVRY_INFO_SYNC}};
    bool isFirst = true;
    loadPackets(request, [&](const Reply& packet) {
        if (std::exchange(isFirst, false))
            GS_DVRY_INFO_SYNC = packet.value;
        std::ranges::for_each(groupLayout().wholeRows(request.id, packet.rows), readGroup);
        if (!packet.rows2.empty())
            readPeriods(packet.rows2.front());
    });
}

} // namespace shell
