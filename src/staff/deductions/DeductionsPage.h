/*
 * Declares a page whose two grids and two popups are tied together by the number and kind of the
 * selected group. Selecting in the group grid sets this pair, and the rule grid and the rule
 * actions read it. The store of the listed groups is kept apart from the branch combo, because the
 * two can differ after a failed load.
 */
#pragma once

#include "core/request/RowGrid.h"
#include "staff/common/BranchCombo.h"
#include "staff/common/Controls.h"
#include "staff/deductions/RuleGrid.h"

#include <optional>

class TFRM_PPL_WKGRP;
class TFRM_PPL_WKGRP_RULE;

namespace staff {

/// "배송원 차감그룹": a branch's deduction groups over the rules of the chosen one.
class DeductionsPage : public QWidget {
public:
    DeductionsPage();

private:
    void changeBranch();
    void proc_Load_WkGrp();
    void proc_WkGrp_Select();
    void proc_WkGrpRule_Filter();

    static bool mayEditGroups(const QString& storeCode);
    void addGroup();
    void modifyGroup();
    void openGroup(const DeductionGroup& group);

    bool mayEditRules() const;
    void addRule();
    void modifyRule();
    void openRule(const DeductionRule& rule);

    std::optional<QString> m_listedStore; ///< Whose groups the grid lists, once it has been loaded.
    // Empty while no group is selected, which blocks the rule actions. It must change together
    // with the kind below.
    QString FPPL_WKGRP_SELECT_WK_GRP_NO;
    QString FPPL_WKGRP_SELECT_WK_GRP_TYPE;
    BranchCombo* cbPeopleWkGrpBR = new BranchCombo("cbPeopleWkGrpBR");
    QPushButton* btnPeopleWkGrpSearch = makeSearchButton("btnPeopleWkGrpSearch");
    QPushButton* btnPeopleWkGrpRuleSearch = makeButton("btnPeopleWkGrpRuleSearch", "검색", Look::Normal, "search");
    CodeCombo* cbPeopleWkGrpDvryType = makeCodeCombo("cbPeopleWkGrpDvryType", {{"-1", "전체"}});
    RuleGrid* cxGridPeopleWkGrpRule = new RuleGrid("cxGridPeopleWkGrpRule", AgencyKindNames);
    // Created in the constructor, because its columns are defined in the source file.
    RowGrid* cxGridPeopleWkGrp;
    TFRM_PPL_WKGRP* FRM_PPL_WKGRP = nullptr;
    TFRM_PPL_WKGRP_RULE* FRM_PPL_WKGRP_RULE = nullptr;
};

} // namespace staff
