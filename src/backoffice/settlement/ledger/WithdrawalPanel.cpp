#include "backoffice/settlement/ledger/WithdrawalPanel.h"

#include "backoffice/settlement/Payments.h"
#include "core/fillers/ComboFillers.h"
#include "core/request/Actions.h"
#include "core/request/RequestLog.h"
#include "core/text/Formats.h"
#include "core/ufunc.h"
#include "widgets/DisableGuard.h"

#include <QKeyEvent>
#include <QPointer>

namespace settlement {

WithdrawalPanel::WithdrawalPanel(QWidget* host)
    : FloatingPanel("CGB_WITHDRAWAL", host)
{
    FillCodeCombo(CICB_BANK, "BT");
    CICB_BANK->setEnabled(false);

    QPushButton* CBT_PAY_CANCEL = makeButton("CBT_PAY_CANCEL", "취소");
    QLayout* form = makeForm({
        {makeLabel({}, "내계좌 정보", Look::Heading)},
        {makeLabel("lbGrpNameCashOut", ownNameCaption(), Look::Muted),
         makeDisplay("CTE_STOCK_NAME1", USER_INFO.GRP_NAME)},
        {"캐쉬잔액", CTE_NOW_CASH1},
        {"출금가능금액", CTE_NOW_CASH2},
        {"은행명", CICB_BANK},
        {"계좌번호", CTE_BANK_ACC},
        {"예금주", CTE_ACCOUNT_OWNER},
        {Divider{}},
        {makeLabel({}, "출금 정보", Look::Heading)},
        {"PIN번호", CTE_WITHDRAWAL_PINNO},
        {"출금금액", CTE_WITHDRAWAL_AMT},
    });
    setContent("캐쉬 출금", makeColumn({form, makeButtonRow({CBT_PAY_WITHDRAWAL, CBT_PAY_CANCEL})}, 2 * Spacing));
    setFixedWidth(360);

    onClick(CBT_PAY_WITHDRAWAL, this, &WithdrawalPanel::withdraw);
    connect(CBT_PAY_CANCEL, &QPushButton::clicked, this, &QWidget::hide);
}

void WithdrawalPanel::open()
{
    const Request request = withdrawalAccountRequest();
    const Reply reply = sendOrTell(request);
    if (reply.received && !reply.ok()) {
        logRefusal(request.id, reply);
        ShowMsgBox(reply.code + ":" + reply.message);
    }
    if (!reply.ok())
        return;

    hide();
    CTE_WITHDRAWAL_AMT->setText("0");
    CTE_WITHDRAWAL_PINNO->clear();
    if (reply.rows.empty() || !guarded(request.id, [&] { showAccount(reply.rows.front()); }))
        return;

    adjustSize();
    const QPoint corner = parentWidget()->rect().center() - rect().center();
    move(corner.x(), std::max(0, corner.y()));
    show();
    raise();
    CTE_WITHDRAWAL_PINNO->setFocus();
}

void WithdrawalPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel))
        hide();
    else
        FloatingPanel::keyPressEvent(event);
}

void WithdrawalPanel::showAccount(const Row& account)
{
    CTE_NOW_CASH1->setText(formatAmount(roundedAmount(amountIn(account[AccountField::Balance]))));
    CTE_NOW_CASH2->setText(account[AccountField::Withdrawable]);
    CICB_BANK->setValue(account[AccountField::Bank]);
    CTE_BANK_ACC->setText(account[AccountField::Number]);
    CTE_ACCOUNT_OWNER->setText(account[AccountField::Owner]);
}

Withdrawal WithdrawalPanel::entries() const
{
    return {.pin = CTE_WITHDRAWAL_PINNO->text().trimmed(),
            .amount = CTE_WITHDRAWAL_AMT->text().trimmed(),
            .withdrawable = CTE_NOW_CASH2->text(),
            .bankCode = CICB_BANK->value(),
            .bankName = CICB_BANK->currentText().trimmed(),
            .accountNumber = CTE_BANK_ACC->text().trimmed(),
            .owner = CTE_ACCOUNT_OWNER->text().trimmed()};
}

void WithdrawalPanel::withdraw()
{
    const Withdrawal withdrawal = entries();
    if (const auto problem = problemWith(withdrawal)) {
        ShowMsgBox(*problem);
        return;
    }
    if (Holder::ofUser().isEmpty())
        return;

    const DisableGuard once(CBT_PAY_WITHDRAWAL);
    // The page, and this panel with it, may be gone when the box of the outcome closes.
    const QPointer alive(this);
    const CheckResult result = SendAndCheck(withdrawalRequest(withdrawal), LAN_SUCCEEDED, OnRefusal::Show);
    if (result.ok() && alive)
        hide();
    else if (result.kind == CheckResult::Kind::NoReply)
        ShowMsgBox(LAN_NET_FAIL);
}

} // namespace settlement
