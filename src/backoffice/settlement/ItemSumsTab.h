#pragma once

#include "backoffice/settlement/Controls.h"
#include "core/request/RowGrid.h"

namespace settlement {

/// "항목별내역": for each day of a period, the sums of the settlement items of one head office or branch.
class ItemSumsTab : public QWidget {
public:
    ItemSumsTab();

private:
    void search();

    CodeCombo* cbCashDTGrpTarget = makeOrganisationCombo("cbCashDTGrpTarget");
    PeriodPicker* m_period = makeWeekPicker("dtCashDTFrom", "dtCashDTTo");
    RowGrid* cxGridBandCashDetail;
};

} // namespace settlement
