/*
 * Declares the attendance page, whose controls are created with the object so that the constructor
 * can fill, arrange and connect them. The day editor is the exception: it stays null until the
 * first double click on a day.
 */
#pragma once

#include "staff/attendance/AttendanceSheet.h"
#include "staff/common/BranchCombo.h"
#include "staff/common/Controls.h"
#include "staff/common/FilterBar.h"

class TFRM_PPL_ATTEND;

namespace staff {

/// "배송원 출근표": the working days of a branch's riders in a month.
class AttendancePage : public QWidget {
public:
    AttendancePage();

private:
    void fillMonthChoices();
    // The first day of the month in the combos, which may not be the month that the sheet shows.
    QDate chosenMonth() const;
    void proc_Att_Month();
    void proc_Load_Att();
    void proc_Att_Filter();
    void exportSheet();
    void TCG_COMMUTE_BVCellDblClick(const GridCell& cell);
    void proc_Modify_Att(const ConfirmedDay& confirmed);

    BranchCombo* cbPeopleAttendBR = new BranchCombo("cbPeopleAttendBR");
    CodeCombo* CICB_COMMUTE_YEAR = makeCodeCombo("CICB_COMMUTE_YEAR");
    CodeCombo* CICB_COMMUTE_MONTH = makeCodeCombo("CICB_COMMUTE_MONTH");
    QPushButton* CBT_SEARCH2 = makeSearchButton("CBT_SEARCH2");
    // STATUS, NAME, PHONE_DIGITS and ENO are names of the sheet's columns, so a rename there has
    // to be repeated here.
    FilterBar* m_filters = new FilterBar({"CCB_STATUS1", "STATUS"}, {{"cxTextEdit1", "NAME", "배송원명"},
                                                                     {"cxTextEdit5", "PHONE_DIGITS", "인증번호"},
                                                                     {"cxTextEdit6", "ENO", "사번"}});
    AttendanceSheet* TCG_COMMUTE_BV = new AttendanceSheet;
    TFRM_PPL_ATTEND* FRM_PPL_ATTEND = nullptr;
};

} // namespace staff
