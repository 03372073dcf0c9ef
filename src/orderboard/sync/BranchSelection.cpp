/*
 * Keeps the ticked branches in shared lists that the order book and the status line go by.
 * tickBranches() narrows the filter's items to the wanted codes, refills the lists and their count
 * together and saves the codes; the functions after it only read what it left.
 */
#include "orderboard/sync/BranchSelection.h"

#include "core/Codes.h"
#include "core/Installation.h"
#include "core/records/DeliveryGroup.h"
#include "core/records/Organisation.h"
#include "core/records/User.h"
#include "core/text/Times.h"
#include "session/Settings.h"

#include <algorithm>

namespace board {
namespace {

bool offersAllItem()
{
    return USER_INFO.userType() == UserType::HeadOffice;
}

void saveTickedBranches()
{
    const platform::IniFile::Batch batch(*ENV_INI);
    // Codes are the keys of the section, so without this a branch no longer ticked would stay
    // saved.
    ENV_INI->eraseSection(session::branchFilterSection());
    for (const QString& code : GSL_SEL_BR_CODE)
        ENV_INI->writeString(session::branchFilterSection(), code, {});
}

} // namespace

std::vector<BranchChoice> branchFilterItems()
{
    return myBranchChoices(offersAllItem() ? WithAll::Yes : WithAll::No);
}

void tickBranches(QStringList codes)
{
    GI_BR_FILTER_FIRST = offersAllItem() ? 1 : 0;
    std::vector<BranchChoice> branches = branchFilterItems();
    branches.erase(branches.begin(), branches.begin() + GI_BR_FILTER_FIRST);
    const auto isLeftOut = [&](const BranchChoice& branch) { return !codes.contains(branch.code); };
    // With A, B and C on offer, the codes B and X leave B ticked; X alone, or no code, leaves all
    // three.
    if (!std::ranges::all_of(branches, isLeftOut))
        std::erase_if(branches, isLeftOut);

    // The four lists run in parallel: one index means the same branch in each, so they are emptied
    // and filled together.
    GSL_SEL_BR_CODE = GSL_SEL_DVRY_TYPE = GSL_SEL_BR_ST = GSL_SEL_BRST_CODE = QStringList();
    for (const BranchChoice& branch : branches) {
        GSL_SEL_BR_CODE << branch.code;
        GSL_SEL_DVRY_TYPE << branch.deliveryGroup;
        GSL_SEL_BR_ST << branch.masterStore;
        GSL_SEL_BRST_CODE << branch.masterStoreGroup;
    }
    GI_SEL_BR_CNT = static_cast<int>(branches.size());
    saveTickedBranches();
}

QStringList tickedAndSharingGroups()
{
    QStringList groups = GSL_SEL_DVRY_TYPE;
    for (const TSHARE_GROUP& rule : SHARE_GROUP) {
        // Tests the ticked groups, not the growing result, so sharing goes one step only. A group
        // may be listed twice.
        if (GSL_SEL_DVRY_TYPE.contains(rule.SH_DVRY_TYPE_CD))
            groups << rule.DVRY_TYPE_CD;
    }
    return groups;
}

QString groupStatusLine()
{
    const TDVRY_GRP_INFO* group = GI_SEL_BR_CNT == 1 ? DVRY_GRP_INFO.find(GSL_SEL_DVRY_TYPE.value(0)) : nullptr;
    if (!group)
        return {};

    const bool callsHidden = group->STATUS_TYPE == u"0";
    // Stands when calls are hidden or MNG_YN is off; otherwise the counts replace it.
    QString line = "[영업상태 : 배차불가]";
    if (!callsHidden && group->MNG_YN) {
        line = QString::asprintf("요청:%d 배차:%d 출발:%d 출근:%d ", group->ST_2001, group->WK_3001, group->WK_3003,
                                 group->WK_ATT_CNT);
    }
    if (callsHidden)
        line += "[배송원 콜 보기 : 배송원 콜 안보임] ";
    if (group->DELAY_TIME > 0)
        line += QString("[지연-%1분] ").arg(group->DELAY_TIME);
    const QString time = GetNowStr(TimeFormat::HourMinuteDigits);
    if (group->EX_YN == u"Y" && IsTimeInRange(time, group->EX_S_TIME.trimmed(), group->EX_E_TIME.trimmed()))
        line += "[할증-" + group->EX_CHARGE + "원]";
    return "  " + line.trimmed();
}

} // namespace board
