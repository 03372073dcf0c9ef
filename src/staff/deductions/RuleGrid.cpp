#include "staff/deductions/RuleGrid.h"

#include "core/request/ListLoad.h"
#include "core/request/RowGrid.h"
#include "staff/common/Controls.h"

namespace staff {
namespace {

QString bandCaption(const QString& groupKind)
{
    return groupKind == GroupKind::ByFee ? "배달대행료" : "완료건수";
}

QString chargeText(const Row& rule)
{
    static const CodeTable units{{ChargeKind::Fixed, "원"}, {ChargeKind::Rate, "%"}};
    const QString unit = units.name(rule.value(RuleField::ChargeKind));
    return unit.isEmpty() ? unit : rule.value(RuleField::Charge) + unit;
}

RowGrid::Columns ruleColumns(const CodeTable& agencyKinds)
{
    using enum ColumnKind;
    const QStringList count{bandCaption(GroupKind::ByCount)};
    // clang-format off
    return {
        {{.name = "PWG_RULE_TYPE", .caption = "배달대행구분", .kind = Code, .width = 100, .stretch = true,
          .codes = agencyKinds}, RowField{RuleField::AgencyKind}},
        {{.name = "PWG_RULE_S", .caption = "이상", .kind = Amount, .width = 70, .band = count},
          RowField{RuleField::CountFrom}},
        {{.name = "PWG_RULE_E", .caption = "이하", .kind = Amount, .width = 70, .band = count},
          RowField{RuleField::CountTo}},
        {{.name = "PWG_RULE_CHARGE", .caption = "수수료", .stretch = true, .alignment = Qt::AlignRight}, chargeText},
        {{.name = "PWG_RULE_MOD_DATE", .caption = "수정일시", .width = 144, .stretch = true,
          .alignment = Qt::AlignHCenter}, RowField{RuleField::ChangedAt}},
        {{.name = "PWG_RULE_MOD_USER", .caption = "수정자", .stretch = true}, RowField{RuleField::ChangedBy}},
    };
    // clang-format on
}

} // namespace

RuleGrid::RuleGrid(const QString& name, const CodeTable& agencyKinds)
    : Grid(ruleColumns(agencyKinds), FixedGrid)
{
    setObjectName(name);
}

void RuleGrid::load(const QString& groupNumber, const QString& groupKind)
{
    clear();
    LoadedRows loaded = loadRows(rulesRequest(groupNumber), OnNoReply::Tell);
    if (!loaded.answered())
        return;

    // The two columns read the count fields, so a band of fees is moved there.
    const auto [from, to] = bandFields(groupKind);
    for (Row& rule : loaded.rows)
        rule = rule.with(RuleField::CountFrom, rule.value(from)).with(RuleField::CountTo, rule.value(to));
    for (const char* name : {"PWG_RULE_S", "PWG_RULE_E"})
        changeColumn(name, [&](GridColumn& column) { column.band = {bandCaption(groupKind)}; });
    setRecords(std::move(loaded.rows));
}

} // namespace staff
