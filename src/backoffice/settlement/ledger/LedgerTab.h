#pragma once

#include "backoffice/settlement/Controls.h"
#include "core/request/ListLoad.h"
#include "core/request/RowGrid.h"

namespace settlement {

class CashGroupList;
class LedgerFilterBar;

/// "캐쉬내역": every cash movement of one head office or branch in up to a week.
class LedgerTab : public QWidget {
public:
    LedgerTab();

    /// Shows the movements of a search's reply. Without any packet the grid keeps what it has.
    ListOutcome showReply(const QString& requestId, const Replies& packets);

private:
    bool checkSearch();
    void proc_Load_CashList();
    void proc_FilterCashList();

    CodeCombo* cbCalcCashConSearchTarget = makeOrganisationCombo("cbCalcCashConSearchTarget");
    PeriodPicker* m_period = makeWeekPicker("CDE_FROM0", "CDE_TO0");
    CashGroupList* m_groups;
    LedgerFilterBar* m_filterBar;
    RowGrid* CTV_CASH_VIEW;

    /// The parameters of the search whose whole result the grid holds.
    QString FSSAVE_CASH_SEARCH;

    /// The inputs of the filter in force.
    QStringList FS_CASHFILTER_SEARCH;
};

} // namespace settlement
