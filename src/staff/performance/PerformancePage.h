/*
 * Holds the controls of a search by branch and period, whose result is narrowed by the filter bar
 * and opened rider by rider in a popup.
 */
#pragma once

#include "core/request/RowGrid.h"
#include "staff/common/BranchCombo.h"
#include "staff/common/Controls.h"
#include "staff/common/FilterBar.h"

// Declared outside the namespace because the class is global; inside staff this would name another
// type.
class TFRM_PPL_DETAIL_GRADE;

namespace staff {

/// "배송원 실적": what each rider of a branch delivered in a period.
class PerformancePage : public QWidget {
public:
    PerformancePage();

private:
    void proc_Load_Record();
    void proc_Record_Filter();
    void exportList();
    void openDetail();

    BranchCombo* cbPeopleRecordBR = new BranchCombo("cbPeopleRecordBR");
    PeriodPicker* m_period = makeCalendarPeriod("CDE_SEARCH_SD1", "CDE_SEARCH_ED1");
    QPushButton* CBT_SEARCH1 = makeSearchButton("CBT_SEARCH1");
    // Each filter finds its column in CTV_GRADE by name. The phone filter uses the hidden column
    // 19, which holds the number as received.
    FilterBar* m_filters =
        new FilterBar({"CCB_STATUS2", "CTV_GRADEColumn20"}, {{"cxTextEdit7", "CTV_GRADEColumn2", "배송원명"},
                                                             {"cxTextEdit8", "CTV_GRADEColumn19", "인증번호"},
                                                             {"cxTextEdit9", "CTV_GRADEColumn3", "사번"}});
    RowGrid* CTV_GRADE;
    // Null until openDetail first needs it, then kept for the life of the page.
    TFRM_PPL_DETAIL_GRADE* FRM_PPL_DETAIL_GRADE = nullptr;
};

} // namespace staff
