#include "backoffice/goods/grouping/StoreGroups.h"

#include "backoffice/common/Failures.h"
#include "backoffice/goods/Catalogue.h"
#include "backoffice/goods/Requests.h"
#include "core/Codes.h"
#include "widgets/CodeCombo.h"

namespace goods {

GroupOwner GroupOwner::of(const QString& storeCode)
{
    const TST_LIST* store = ST_LIST.find(storeCode);
    return {storeCode, store && !store->MASTER_ST_CODE.isEmpty() ? store->MASTER_ST_CODE : storeCode};
}

const QString& GroupOwner::codeFor(const QString& kind) const
{
    return kind == GoodsGroupType::Statistics || kind == GoodsGroupType::Printer ? masterCode : storeCode;
}

QString groupKindName(const QString& kind)
{
    // Kinds count from 1; one below has no name, and is not counted down (the lowest int has nothing below it).
    const int number = toInt(kind);
    return number >= 1 ? GOODS_GRP_TYPE_NAME.value(number - 1) : QString();
}

void fillGroupKinds(CodeCombo* combo, const QString& storeCode)
{
    combo->clear();
    for (int code = 1; code <= GOODS_GRP_TYPE_NAME.size(); ++code) {
        const QString kind = QString::number(code);
        if (!groupKindName(kind).isEmpty() && !(kind == GoodsGroupType::Delivery && isConvenienceStore(storeCode)))
            combo->addCode(kind, groupKindName(kind));
    }
}

std::optional<groups::GroupSet> proc_GrpGrp_Load(const GroupOwner& owner)
{
    QStringList storeCodes{owner.storeCode, owner.masterCode};
    storeCodes.removeDuplicates();

    groups::GroupSet set;
    for (const QString& code : std::as_const(storeCodes)) {
        if (!ST_LIST.contains(code))
            continue;
        const TST_LIST* store = loadedStore(code);
        if (!store)
            return std::nullopt;
        for (const TST_GOODS_GROUP_LIST& group : store->GOODS_GRP_LST) {
            const bool exists =
                !group.GRP_NO.isEmpty() && group.GRP_NO != "0" && group.DATA_STATUS != DataStatus::Deleted;
            if (exists && owner.codeFor(group.GRP_USE_TYPE) == code)
                set.load(group.GRP_NO, group.GRP_NAME, group.GOODS.keys(), group.GRP_USE_TYPE);
        }
    }
    return set;
}

QStringList func_GrpInfoSave(groups::GroupSet& set, const GroupOwner& owner)
{
    const auto request = [&](const groups::GroupRecord& group) {
        return groupRequest(owner.codeFor(group.kind), group);
    };
    return saveGroups(set, {.request = request, .newNumber = newGroupNumber});
}

QStringList func_GrpGoodsSave(groups::GroupSet& set, const GroupOwner& owner)
{
    return saveMembers(set, GroupGoodsRequestId, [&](const groups::Group& group, const groups::MemberRecord& member) {
        return groupGoodsRecord(owner.codeFor(group.kind), group.number, member);
    });
}

QStringList func_GoodsSortSave(const QStringList& goodsNumbers, const GroupOwner& owner)
{
    const Reply reply = backoffice::sendAndLog(goodsOrderRequest(owner.storeCode, goodsNumbers));
    return reply.ok() ? QStringList() : QStringList{backoffice::failureText(reply)};
}

} // namespace goods
