#include "staff/deductions/GroupChooser.h"

#include "core/Codes.h"
#include "core/Guard.h"
#include "core/request/ListLoad.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

namespace staff {

GroupChooser::GroupChooser(const QString& comboName, const QString& gridName)
    : m_groups(withWidth(makeCodeCombo(comboName), 240))
    , m_rules(new RuleGrid(gridName, {{"1", "내가게"}, {"2", "타가게"}, {"3", "세무처리"}}))
{
    fill(this, makeColumn({makeRow({"구간배송 수수료 그룹", m_groups, Stretch{}}), grow(m_rules)}));
    connectGuarded(m_groups, &CodeCombo::valueEdited, this, "CCB_WK_GRP_NOPropertiesChange", &GroupChooser::showRules);
}

void GroupChooser::proc_GetComboWkGrpInfo(const QString& storeCode)
{
    if (storeCode.isEmpty())
        return;
    m_groups->clear();
    m_groups->addCode("00", "선택안함");
    m_rules->clear();

    const LoadedRows loaded = loadRows(groupsRequest(storeCode), OnNoReply::Tell);
    if (!loaded.answered())
        return;
    for (const Row& group : loaded.rows) {
        if (group.view(GroupField::Status) == DataStatus::Normal)
            m_groups->addCode(group.value(GroupField::Kind) + group.value(GroupField::Number),
                              group.value(GroupField::Name));
    }
    showRules();
}

void GroupChooser::showRules()
{
    m_rules->load(groupNumber(), m_groups->value().left(1));
}

} // namespace staff
