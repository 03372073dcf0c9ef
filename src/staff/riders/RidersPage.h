#pragma once

#include "session/Export.h"
#include "staff/common/BranchCombo.h"
#include "staff/common/Controls.h"
#include "staff/common/FilterBar.h"
#include "staff/riders/RiderGrid.h"

class TFRM_PPL_WK_WKGRP;

namespace staff {

/// "배송원 관리": a branch's riders, with their grades and their deduction groups.
class RidersPage : public QWidget {
    Q_OBJECT

public:
    RidersPage();

    QString storeCode() const { return cbPeopleAdminDvryBR->storeCode(); }
    std::optional<Person> focusedPerson() const;

signals:
    void editorRequested(staff::EditMode mode, const QString& kind);

private:
    QWidget* makeEditorButton(const QString& name, const QString& caption, EditMode mode, const QString& kind = {});
    void proc_Load_Worker();
    void proc_Worker_Filter();
    void changeGrade();
    void saveGrade(const QString& riderCode, const QString& grade);
    QStringList chosenRiders() const;
    void assignDeductionGroup();

    QString m_listedStore; ///< Whose riders the grid lists.
    BranchCombo* cbPeopleAdminDvryBR = new BranchCombo("cbPeopleAdminDvryBR");
    QPushButton* CBT_SEARCH0 = makeSearchButton("CBT_SEARCH0");
    QCheckBox* chkWkAdmin = makeCheckBox("chkWkAdmin", {});
    FilterBar* m_filters = new FilterBar({"CCB_STATUS0", "STATUS"}, {{"CTE_SEARCH_NAME", "NAME", "배송원명"},
                                                                     {"CTE_SEARCH_PHONE", "PHONE_DIGITS", "인증번호"},
                                                                     {"CTE_SEARCH_ENO", "ENO", "사번"}});
    RiderGrid* CTV_PEOPLE_VIEW = makeRiderGrid();
    TFRM_PPL_WK_WKGRP* FRM_PPL_WK_WKGRP = nullptr;
};

} // namespace staff
