/*
 * Lists a store's active deduction groups in a combo and shows the rules of the chosen one below
 * it. A combo value packs the group's kind into its first character and the number into the rest,
 * so the code here relies on kinds of exactly one character.
 */
#include "staff/deductions/GroupChooser.h"

#include "core/Codes.h"
#include "core/Guard.h"
#include "core/request/ListLoad.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

namespace staff {

GroupChooser::GroupChooser(const QString& comboName, const QString& gridName, const QString& noGroupValue)
    : m_noGroupValue(noGroupValue)
    , m_groups(withWidth(makeCodeCombo(comboName), 240))
    , m_rules(new RuleGrid(gridName, {{"1", "내가게"}, {"2", "타가게"}, {"3", "세무처리"}}))
{
    fill(this, makeColumn({makeRow({"구간배송 수수료 그룹", m_groups, Stretch{}}), grow(m_rules)}));
    connectGuarded(m_groups, &CodeCombo::valueEdited, this, "CCB_WK_GRP_NOPropertiesChange", &GroupChooser::showRules);
}

bool GroupChooser::proc_GetComboWkGrpInfo(const QString& storeCode)
{
    if (storeCode.isEmpty())
        return false;
    // Comes before the load, so that without an answer no groups of the former store can be
    // chosen.
    clear();

    const Request request = groupsRequest(storeCode);
    const LoadedRows loaded = loadRows(request, OnNoReply::Tell);
    if (!loaded.answered())
        return false;
    for (const Row& group : groupLayout().wholeRows(request.id, loaded.rows)) {
        if (group.view(GroupField::Status) == DataStatus::Normal)
            m_groups->addCode(group.value(GroupField::Kind) + group.value(GroupField::Number),
                              group.value(GroupField::Name));
    }
    showRules();
    // Groups that did arrive stay listed even when the result is false.
    return loaded.complete();
}

QString GroupChooser::groupNumber() const
{
    // The value "312" is group "12" of kind "3". "00" gives "0", and a bare kind leaves nothing,
    // which becomes "0" too.
    const QString number = m_groups->value().mid(1).trimmed();
    return number.isEmpty() ? "0" : number;
}

void GroupChooser::chooseGroup(const QString& groupNumber)
{
    m_groups->setCurrentIndex(0);
    // Only the number is given, so each kind is tried in front of it: for "12" the values "112",
    // "212" and "312". When none is listed, the first entry, set above, remains.
    for (const QString kind : {"1", "2", "3"}) {
        if (m_groups->hasValue(kind + groupNumber)) {
            m_groups->setValue(kind + groupNumber);
            break;
        }
    }
    showRules();
}

void GroupChooser::clear()
{
    m_groups->clear();
    m_groups->addCode(m_noGroupValue, "선택안함");
    m_rules->clear();
}

void GroupChooser::showRules()
{
    m_rules->load(groupNumber(), m_groups->value().left(1));
}

} // namespace staff
