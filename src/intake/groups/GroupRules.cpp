#include "intake/groups/GroupRules.h"

#include "core/domain/Lookups.h"
#include "core/domain/WorkingHours.h"
#include "core/ufunc.h"
#include "core/ugnl.h"

namespace intake {
namespace {

bool isNowBetween(const QString& from, const QString& until)
{
    return IsTimeInRange(GetNowStr(TimeFormat::HourMinuteDigits), from.trimmed(), until.trimmed());
}

/// A store's own copy of a partner group comes without the phone number.
QString phoneOf(const TDVRY_LIST& partner)
{
    const auto listed = std::ranges::find(DVRY_LIST2, partner.DVRY_TYPE_CD, &TDVRY_LIST::DVRY_TYPE_CD);
    return FormatTelNo(listed == DVRY_LIST2.end() ? partner.BR_TEL : listed->BR_TEL);
}

const TDVRY_GRP_INFO* stateOrOwn(const QString& group)
{
    const TDVRY_GRP_INFO* state = DVRY_GRP_INFO.find(group);
    return state || DVRY_GRP_INFO.empty() ? state : &DVRY_GRP_INFO[0];
}

} // namespace

QString OfferedGroup::service() const
{
    const TDVRY_GRP_INFO* state = DVRY_GRP_INFO.find(code);
    return state ? QString(state->STATUS_TYPE) : QString();
}

QString OfferedGroup::delayText() const
{
    const TDVRY_GRP_INFO* state = DVRY_GRP_INFO.find(code);
    if (!state)
        return {};
    return state->DELAY_TIME < 1 ? "원활" : QString("%1분지연").arg(state->DELAY_TIME);
}

QString OfferedGroup::surchargeText() const
{
    const TDVRY_GRP_INFO* state = DVRY_GRP_INFO.find(code);
    if (!state)
        return {};
    const bool applies = state->EX_YN == "Y" && isNowBetween(state->EX_S_TIME, state->EX_E_TIME);
    return applies ? "할증\r\n" + state->EX_CHARGE + "원" : "미할증";
}

std::vector<OfferedGroup> offeredDeliveryGroups(const TST_LIST& store)
{
    std::vector<OfferedGroup> groups{
        {store.DVRY_TYPE_CD, "(내그룹)" + GetCodeValue(u"O8", store.DVRY_TYPE_CD), FormatTelNo(store.DVRY_BR_TEL)}};
    for (const TDVRY_LIST& partner : store.DVRY_OUT_LIST) {
        const QString name = GetCodeValue(u"O8", partner.DVRY_TYPE_CD);
        groups.push_back({partner.DVRY_TYPE_CD, name.isEmpty() ? partner.DT_NAME : name, phoneOf(partner)});
        if (TDVRY_GRP_INFO* state = DVRY_GRP_INFO.find(partner.DVRY_TYPE_CD))
            state->MNG_YN = isWithinWorkingHours(*state);
    }
    return groups;
}

int func_Group_Delay(const QString& group)
{
    const TDVRY_GRP_INFO* state = stateOrOwn(group);
    const bool applies = state && (state->ADD_DELAY_TIME_YN == "Y" || state->ADD_DELAY_TIME_YN == "A");
    return applies ? std::max(state->DELAY_TIME, 0) : 0;
}

bool isGroupRunning(const QString& group)
{
    // Until the first poll has answered, nothing is known against a group.
    const TDVRY_GRP_INFO* state = stateOrOwn(group);
    return !state || state->STATUS_TYPE.isEmpty() || (state->STATUS_TYPE != "0" && state->MNG_YN);
}

} // namespace intake
