#pragma once

#include "core/request/RowGrid.h"
#include "staff/common/BranchCombo.h"

namespace staff {

/// "배차제한": a branch's riders, and the stores at which the chosen one has been warned or barred. It only reads.
class LimitsPage : public QWidget {
public:
    LimitsPage();

private:
    void loadRiderList();
    void proc_Load_WkLimit();

    BranchCombo* cbPeopleWkLimitBR = new BranchCombo("cbPeopleWkLimitBR");
    RowGrid* cxGridWkLimitWKList;
    RowGrid* cxGridWkLimitWkST;
};

} // namespace staff
