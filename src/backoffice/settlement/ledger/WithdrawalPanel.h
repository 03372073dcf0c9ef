#pragma once

#include "backoffice/settlement/Controls.h"
#include "core/request/Row.h"
#include "widgets/FloatingPanel.h"

namespace settlement {

/// Withdraws cash to the bank account that the server holds for the user.
class WithdrawalPanel : public FloatingPanel {
public:
    explicit WithdrawalPanel(QWidget* host);

    /// Reads the account and, when there is one, appears in the middle of the host.
    void open();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showAccount(const Row& account);
    Withdrawal entries() const;
    void withdraw();

    TextEdit* CTE_NOW_CASH1 = makeDisplay("CTE_NOW_CASH1");
    TextEdit* CTE_NOW_CASH2 = makeMaskedDisplay("CTE_NOW_CASH2");
    CodeCombo* CICB_BANK = makeCodeCombo("CICB_BANK");
    TextEdit* CTE_BANK_ACC = makeDisplay("CTE_BANK_ACC");
    TextEdit* CTE_ACCOUNT_OWNER = makeMaskedDisplay("CTE_ACCOUNT_OWNER");
    TextEdit* CTE_WITHDRAWAL_PINNO = makePinEdit("CTE_WITHDRAWAL_PINNO");
    TextEdit* CTE_WITHDRAWAL_AMT = makeMaskedAmountEdit("CTE_WITHDRAWAL_AMT");
    QPushButton* CBT_PAY_WITHDRAWAL = makeButton("CBT_PAY_WITHDRAWAL", "출금", Look::Primary);
};

} // namespace settlement
