/*
 * Shows a branch's deduction groups above the rules of the selected one, and opens popups to
 * register or change either. Loading the groups ends by selecting the focused one; selecting
 * stores its number and kind and loads its rules, and the rule actions then work from these two
 * stored values. Each popup is created on first use and reused, and its saved signal triggers a
 * reload. Before a change the record is read from the server again, so the popup does not start
 * from an outdated grid row.
 */
#include "staff/deductions/DeductionsPage.h"

#include "core/Rights.h"
#include "core/request/ListLoad.h"
#include "core/ufunc.h"
#include "staff/deductions/PPL_WKGRPU.h"
#include "staff/deductions/PPL_WKGRP_RULEU.h"
#include "widgets/DisableGuard.h"

#include <QPointer>

namespace staff {
namespace {

RowGrid::Columns groupColumns()
{
    using enum ColumnKind;
    // clang-format off
    return {
        {{.name = "PWG_GRP_NM", .caption = "차감그룹명", .width = 200, .stretch = true}, RowField{GroupField::Name}},
        {{.name = "PWG_GRP_WK_TYPE", .caption = "설정구분", .kind = Code, .width = 160, .codes = GroupKind::names()},
         RowField{GroupField::Kind}},
        {{.name = "PWG_GRP_STATUS", .caption = "설정상태", .kind = Code, .codes = StatusNames},
         RowField{GroupField::Status}},
        {{.name = "PWG_GRP_APPLY_CNT", .caption = "적용수", .kind = Amount}, RowField{GroupField::Riders}},
        {{.name = "PWG_GRP_MOD_DATE", .caption = "수정일자", .width = 180, .alignment = Qt::AlignHCenter},
         RowField{GroupField::ChangedAt}},
        {{.name = "PWG_GRP_MOD_USER", .caption = "수정자", .width = 140}, RowField{GroupField::ChangedBy}},
    };
    // clang-format on
}

/// Tells the operator when nothing is chosen or the rights are lacking.
bool mayEdit(const QString& choice, const QString& nothingChosen)
{
    // The empty choice is tested first, so the rights are not checked without one, and the message
    // names the missing choice even for a user who lacks the rights.
    const bool allowed = !choice.isEmpty() && CheckAuthGrade(2);
    if (!allowed)
        ShowMsgBox(choice.isEmpty() ? nothingChosen : "권한이 없는 사용자입니다.");
    return allowed;
}

/// The group or rule as the server has it now; the operator is told when it cannot be read.
std::optional<Row> readOne(const Request& request, FieldIndex number, const RowLayout* layout = nullptr)
{
    Rows rows = loadRows(request, OnNoReply::Tell).rows;
    // Only the group request passes a layout. Its rows go through wholeRows before any field is
    // read, just as in proc_Load_WkGrp; rule rows are used as they were loaded.
    if (layout)
        rows = layout->wholeRows(request.id, rows);
    // A first row with an empty number counts as a failure, the same as no row at all.
    if (!rows.empty() && !rows.front().view(number).isEmpty())
        return rows.front();
    ShowMsgBox("정보를 불러오는데 실패했습니다. \r\n검색 후 다시 수정하시기 바랍니다.");
    return std::nullopt;
}

} // namespace

DeductionsPage::DeductionsPage()
    : cxGridPeopleWkGrp(makeNamed<RowGrid>("cxGridPeopleWkGrp", groupColumns(), FixedGrid))
{
    for (const auto& [code, name] : AgencyKindNames.entries())
        cbPeopleWkGrpDvryType->addCode(code, name);
    cxGridPeopleWkGrp->setKey([](const Row& group) { return group.value(GroupField::Number); });

    const auto button = [this](const QString& name, const QString& caption, const QString& icon, auto handler) {
        QPushButton* made = makeButton(name, caption, Look::Normal, icon);
        onClick(made, this, handler);
        return made;
    };
    QLayout* groupTools =
        makeRow({"총판", cbPeopleWkGrpBR, btnPeopleWkGrpSearch, Stretch{},
                 button("btnPeopleWkGrpAdd", "차감그룹 등록", "plus-lg", &DeductionsPage::addGroup),
                 button("btnPeopleWkGrpMod", "차감그룹 수정", "pencil", &DeductionsPage::modifyGroup)});
    QLayout* ruleTools =
        makeRow({"배달대행구분", withWidth(cbPeopleWkGrpDvryType, 128), btnPeopleWkGrpRuleSearch, Stretch{},
                 button("btnPeopleWkGrpRuleAdd", "세부설정 등록", "plus-lg", &DeductionsPage::addRule),
                 button("btnPeopleWkGrpRuleMod", "세부설정 수정", "pencil", &DeductionsPage::modifyRule)});
    fill(this, makeColumn({grow(makeCard(makeColumn({groupTools, grow(cxGridPeopleWkGrp)})), 2),
                           grow(makeCard(makeColumn({ruleTools, grow(cxGridPeopleWkGrpRule)})), 3)}));

    // Both search buttons use the same methods as the automatic reloads, so a search for rules
    // also takes over the group that has the focus at that moment.
    onClick(btnPeopleWkGrpSearch, this, &DeductionsPage::proc_Load_WkGrp);
    onClick(btnPeopleWkGrpRuleSearch, this, &DeductionsPage::proc_WkGrp_Select);
    connectGuarded(cbPeopleWkGrpBR, &CodeCombo::valueEdited, this, "proc_Load_WkGrp", &DeductionsPage::changeBranch);
    connectGuarded(cbPeopleWkGrpDvryType, &CodeCombo::valueEdited, this, "proc_WkGrpRule_Filter",
                   &DeductionsPage::proc_WkGrpRule_Filter);
    connectGuarded(cxGridPeopleWkGrp, &GridView::cellClicked, this, "proc_WkGrp_Select",
                   &DeductionsPage::proc_WkGrp_Select);
    connectGuarded(cxGridPeopleWkGrp, &GridView::recordActivated, this, "proc_WkGrp_Select",
                   &DeductionsPage::proc_WkGrp_Select);
    connectGuarded(cxGridPeopleWkGrp, &GridView::cellDoubleClicked, this, "btnPeopleWkGrpModClick",
                   &DeductionsPage::modifyGroup);
    connectGuarded(cxGridPeopleWkGrpRule, &GridView::cellDoubleClicked, this, "btnPeopleWkGrpRuleModClick",
                   &DeductionsPage::modifyRule);
}

void DeductionsPage::changeBranch()
{
    // Cleared before the load, because proc_Load_WkGrp returns early when there is no answer and
    // then selects nothing. The rule actions would otherwise still work on a group of the former
    // branch.
    FPPL_WKGRP_SELECT_WK_GRP_NO.clear();
    FPPL_WKGRP_SELECT_WK_GRP_TYPE.clear();
    // Turns null if the grid is deleted while the load runs, so that it is not touched afterwards.
    const QPointer rules(cxGridPeopleWkGrpRule);
    proc_Load_WkGrp();
    if (rules)
        rules->clear();
}

void DeductionsPage::proc_Load_WkGrp()
{
    const DisableGuard busy(btnPeopleWkGrpSearch);
    const QString store = cbPeopleWkGrpBR->storeCode();
    const Request request = groupsRequest(store);
    LoadedRows loaded = loadRows(request, OnNoReply::Tell);
    if (!loaded.answered())
        return;
    // Changes only together with the rows shown. Without an answer both stay as they were, so this
    // still names the store of the listed groups, whatever the combo says.
    m_listedStore = store;
    cxGridPeopleWkGrp->setRecords(groupLayout().wholeRows(request.id, loaded.rows));
    // A focus that is still there after the new rows are set is kept; otherwise the first group
    // gets it. An empty list leaves no focus, which the selection below handles.
    if (!cxGridPeopleWkGrp->focusedRecord() && cxGridPeopleWkGrp->recordCount() > 0)
        cxGridPeopleWkGrp->focusRecord(0);
    proc_WkGrp_Select();
}

void DeductionsPage::proc_WkGrp_Select()
{
    const Row* focused = cxGridPeopleWkGrp->focusedRecord();
    // Works on a copy of the focused row, or on an empty row when nothing has the focus, so that
    // one path sets or empties both stored values.
    const Row group = focused ? *focused : Row();
    FPPL_WKGRP_SELECT_WK_GRP_NO = group.value(GroupField::Number);
    FPPL_WKGRP_SELECT_WK_GRP_TYPE = group.value(GroupField::Kind);
    // Comes before the return below, so that no rules of the former group stay on the screen when
    // no group is selected.
    cxGridPeopleWkGrpRule->clear();
    if (FPPL_WKGRP_SELECT_WK_GRP_NO.isEmpty())
        return;
    const DisableGuard busy(btnPeopleWkGrpRuleSearch);
    cxGridPeopleWkGrpRule->load(FPPL_WKGRP_SELECT_WK_GRP_NO, FPPL_WKGRP_SELECT_WK_GRP_TYPE);
}

void DeductionsPage::proc_WkGrpRule_Filter()
{
    // Index 0 is "전체", which the combo gets before the agency kinds are added, and it lifts the
    // filter. With "2" chosen, only the rows whose PWG_RULE_TYPE equals "2" remain. The rules are
    // not loaded again for this.
    const bool all = cbPeopleWkGrpDvryType->currentIndex() == 0;
    cxGridPeopleWkGrpRule->setFilter(all ? GridFilter()
                                         : GridFilter::equal("PWG_RULE_TYPE", cbPeopleWkGrpDvryType->value()));
}

bool DeductionsPage::mayEditGroups(const QString& storeCode)
{
    // The code is empty when the branch has no master store, so no group can be opened for editing
    // without a store.
    return mayEdit(storeCode, "선택된 가맹점이 없습니다.");
}

void DeductionsPage::addGroup()
{
    // A new group belongs to the branch chosen now, not to the store of the listed groups. Its
    // number stays empty, which marks it as new for the popup and for objectionTo.
    if (const QString storeCode = cbPeopleWkGrpBR->storeCode(); mayEditGroups(storeCode))
        openGroup({.storeCode = storeCode});
}

void DeductionsPage::modifyGroup()
{
    // After a failed change of branch the groups shown are still those of the branch before.
    const QString storeCode = m_listedStore.value_or(cbPeopleWkGrpBR->storeCode());
    // Missing rights or a missing store are told to the operator, while a missing focus ends the
    // method silently.
    if (!mayEditGroups(storeCode) || !cxGridPeopleWkGrp->focusedRecord())
        return;
    // Taken from the focused row and not from the stored selection, as the two can differ.
    const QString number = cxGridPeopleWkGrp->focusedRecord()->value(GroupField::Number);
    if (number != FPPL_WKGRP_SELECT_WK_GRP_NO) {
        // The focus was moved by key: the rules shown are another group's.
        FPPL_WKGRP_SELECT_WK_GRP_NO = number;
        FPPL_WKGRP_SELECT_WK_GRP_TYPE = cxGridPeopleWkGrp->focusedRecord()->value(GroupField::Kind);
        cxGridPeopleWkGrpRule->clear();
    }
    // Passing the number in place of AllRecords asks for this one group. When it cannot be read,
    // readOne has already told the operator and no popup opens.
    if (const auto group = readOne(groupsRequest(storeCode, number), GroupField::Number, &groupLayout())) {
        openGroup({.storeCode = storeCode,
                   .number = number,
                   .name = group->value(GroupField::Name),
                   .status = group->value(GroupField::Status),
                   .kind = group->value(GroupField::Kind)});
    }
}

void DeductionsPage::openGroup(const DeductionGroup& group)
{
    // The connection is made only where the popup is created. Made at each opening, it would pile
    // up, and the third opening would reload the groups three times after one save.
    if (!FRM_PPL_WKGRP) {
        FRM_PPL_WKGRP = new TFRM_PPL_WKGRP(this);
        connect(FRM_PPL_WKGRP, &RecordEditor::saved, this, &DeductionsPage::proc_Load_WkGrp);
    }
    FRM_PPL_WKGRP->openFor(group);
}

bool DeductionsPage::mayEditRules() const
{
    // Tests the stored group and not the focused row, because the rules shown and the requests for
    // them belong to the stored one.
    return mayEdit(FPPL_WKGRP_SELECT_WK_GRP_NO, "선택된 차감그룹이 없습니다.");
}

void DeductionsPage::addRule()
{
    // The rule takes the group's kind along, since the popup needs it for its titles and
    // saveRequest for the place of the band. Everything else starts from the defaults of
    // DeductionRule.
    if (mayEditRules())
        openRule({.groupNumber = FPPL_WKGRP_SELECT_WK_GRP_NO, .groupKind = FPPL_WKGRP_SELECT_WK_GRP_TYPE});
}

void DeductionsPage::modifyRule()
{
    if (!mayEditRules() || !cxGridPeopleWkGrpRule->focusedRecord())
        return;
    // Copied before the request is sent, so the number does not depend on the grid's row from here
    // on.
    const QString number = cxGridPeopleWkGrpRule->focusedRecord()->value(RuleField::Number);
    if (const auto rule = readOne(rulesRequest(FPPL_WKGRP_SELECT_WK_GRP_NO, number), RuleField::Number)) {
        // The group's kind decides which two fields hold the band: for kind "3" they are FeeFrom
        // and FeeTo, for the others CountFrom and CountTo.
        const auto [from, to] = bandFields(FPPL_WKGRP_SELECT_WK_GRP_TYPE);
        openRule({.groupNumber = FPPL_WKGRP_SELECT_WK_GRP_NO,
                  .groupKind = FPPL_WKGRP_SELECT_WK_GRP_TYPE,
                  .number = number,
                  .agencyKind = rule->value(RuleField::AgencyKind),
                  .chargeKind = rule->value(RuleField::ChargeKind),
                  .from = rule->toDouble(from),
                  .to = rule->toDouble(to),
                  .charge = rule->toDouble(RuleField::Charge)});
    }
}

void DeductionsPage::openRule(const DeductionRule& rule)
{
    if (!FRM_PPL_WKGRP_RULE) {
        FRM_PPL_WKGRP_RULE = new TFRM_PPL_WKGRP_RULE(this);
        // A saved rule selects the focused group again, which reloads its rules but not the list
        // of groups. A saved group reloads the list and, through it, the rules.
        connect(FRM_PPL_WKGRP_RULE, &RecordEditor::saved, this, &DeductionsPage::proc_WkGrp_Select);
    }
    FRM_PPL_WKGRP_RULE->openFor(rule);
}

} // namespace staff
