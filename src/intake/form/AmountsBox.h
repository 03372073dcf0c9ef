#pragma once

#include "intake/order/OrderDraft.h"
#include "intake/order/OrderPaths.h"
#include "widgets/Controls.h"

#include <QWidget>

class ToggleGroup;

namespace intake {

/// The amounts of an order and its payment buttons. What is typed goes straight into the draft, which must outlive it.
class AmountsBox : public QWidget {
    Q_OBJECT

public:
    explicit AmountsBox(OrderDraft& draft, QWidget* parent = nullptr);

    /// Shows the draft's amounts and payment again.
    void refresh();
    /// Disables the buttons of the other way of paying when the order's path rules that out.
    void limitPayments(AllowedPayments allowed);
    void setPaymentsVisible(bool visible);
    /// What the discount is made of; empty for none.
    void showDiscounts(const QString& discounts);
    /// Any field but an amount is passed over.
    void focusField(InputProblem::Field field);

signals:
    void amountsEdited();
    /// Enter was pressed on the amount paid from the customer's balance.
    void payConfirmed();

private:
    void connectFields();

    OrderDraft& m_draft;
    qint64 m_toCollectBeforeTyping = 0;
    bool m_typing = false;
    MoneyEdit* CCR_GOODS_AMT = makeMoneyEdit("CCR_GOODS_AMT", {.maxDigits = GoodsAmountDigits});
    QLabel* m_discountCaption = makeLabel("cxLabel12", "할인금액", Look::Muted);
    MoneyEdit* CCR_DOWN_AMT = makeMoneyEdit("CCR_DOWN_AMT", {.maxDigits = AdjustmentDigits});
    MoneyEdit* CCR_SRV_AMT = makeMoneyEdit("CCR_SRV_AMT", {.maxDigits = AdjustmentDigits});
    MoneyEdit* CCR_PRE_AMT = makeMoneyEdit("CCR_PRE_AMT", {.readOnly = true});
    MoneyEdit* CCR_AMOUNT = makeMoneyEdit("CCR_AMOUNT", {.readOnly = true});
    QPushButton* btnCardPayed = makeToggle("btnCardPayed", "카드");
    QPushButton* btnCashPayed = makeToggle("btnCashPayed", "현금");
    QPushButton* btnPrePayed = makeToggle("btnPrePayed", "선결제");
    ToggleGroup* m_payments;
};

} // namespace intake
