#pragma once

#include "core/request/Actions.h"
#include "core/request/ListLoad.h"
#include "core/request/Row.h"
#include "staff/editor/EditedPerson.h"
#include "staff/editor/PersonRequests.h"
#include "widgets/Controls.h"
#include "widgets/grid/Grid.h"

#include <QWidget>

#include <optional>
#include <vector>

class QButtonGroup;

namespace staff {

/// The tab "추가정보": the pay terms, working hours, means of transport or place of work, the person's own bank
/// account and, for a rider, the daily deductions.
class DetailTab : public QWidget {
    Q_OBJECT

public:
    explicit DetailTab(const EditedPerson& person);

    void proc_Gubun();
    /// The defaults of a new person; the deductions are emptied too.
    void proc_init();
    /// Locks or unlocks the saves, which need the person's code.
    void setSavable(bool savable);

    void proc_Load_Detail();
    void proc_Save_Detail();
    /// Deletes the focused deduction (`remove`) or saves all of them.
    void proc_Save_Charge(bool remove);

    Grid<DailyCharge>* charges() const { return CTV_WK_CHARGE; }

private:
    /// The first load fills the grid with what came; a reload after a save (`withTerms` false) replaces the grid
    /// only when it is whole.
    ListOutcome loadCharges(bool withTerms);
    /// Reads the numbers of the deductions that were sent as new without learning them. Each such row takes the
    /// new number whose values are those it was sent with, or stays to be added when the server has none; every row
    /// keeps what the user made of it. Gives the new place of each row, or nothing when the reload failed (the
    /// failure was told and the grid is as it was).
    std::optional<std::vector<int>> learnMissingNumbers();
    void fillTerms(const Row& row);
    void addCharge();
    /// Accepted, refused with the server's message, without a reply, or failed in sending.
    CheckResult func_Send_Rtn(const Request& request);
    PayTerms terms() const;

    const EditedPerson& m_person;
    /// Until a load succeeds, an existing person's terms are not theirs and must not be saved.
    bool m_loaded = false;
    /// The stored terms came in a row that could not be read whole.
    bool m_termsUnread = false;

    QButtonGroup* m_incomeKinds;
    QButtonGroup* m_payBases;
    QButtonGroup* m_payTimes;
    MoneyEdit* CCE_PA_PAYAMT = makeMoneyEdit("CCE_PA_PAYAMT");
    CodeCombo* CICB_PA_SWORK_H = makeCodeCombo("CICB_PA_SWORK_H");
    CodeCombo* CICB_PA_SWORK_M = makeCodeCombo("CICB_PA_SWORK_M");
    CodeCombo* CICB_PA_EWORK_H = makeCodeCombo("CICB_PA_EWORK_H");
    CodeCombo* CICB_PA_EWORK_M = makeCodeCombo("CICB_PA_EWORK_M");
    QLabel* CLB_MOVE_TYPE = makeLabel("CLB_MOVE_TYPE", "배송수단");
    CodeCombo* CICB_MOVE_TYPE = makeCodeCombo("CICB_MOVE_TYPE");
    CodeCombo* CICB_PA_MYBANK = makeCodeCombo("CICB_PA_MYBANK");
    TextEdit* CTE_PA_MYACCOUNT = makeEdit("CTE_PA_MYACCOUNT", {.maxLength = 20});
    TextEdit* CTE_PA_ACCOUNT_OWNER = makeEdit("CTE_PA_ACCOUNT_OWNER", {.maxLength = 50});
    QPushButton* cxButton9;
    Grid<DailyCharge>* CTV_WK_CHARGE;
    QPushButton* cxButton1 = makeButton("cxButton1", "추가", Look::Normal, "plus-lg");
    QPushButton* cxButton2 = makeButton("cxButton2", "삭제", Look::Danger, "trash");
    QPushButton* cxButton3;
    QWidget* m_chargeGroup;
};

/// Fills a combo with the common codes of a group, and selects the first.
void fillWithCodes(CodeCombo* combo, const QString& group);

/// The hours "00 시" to "23 시" or the minutes "00 분" to "59 분".
void fillWithClock(CodeCombo* combo, int count, const QString& unit);

/// hhmmhhmm of four hour and minute combos.
QString timeWindow(std::initializer_list<const CodeCombo*> combos);
void setTimeWindow(const QString& window, std::initializer_list<CodeCombo*> combos);

} // namespace staff
