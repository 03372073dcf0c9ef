#pragma once

#include "backoffice/settlement/Controls.h"
#include "backoffice/settlement/pay/PayTarget.h"
#include "widgets/Popup.h"

/// Takes the amount and the PIN of a pay transfer and sends it.
class TFRM_CALC_PAYSEND : public Popup {
    Q_OBJECT

public:
    explicit TFRM_CALC_PAYSEND(QWidget* parent);

    /// Starts afresh for the target, whatever the list behind it does later.
    void openFor(const settlement::PayTarget& target);

signals:
    void sent();

private:
    void btnPaySendClick();

    TextEdit* edtPaySendCash = settlement::makeDisplay("edtPaySendCash");
    TextEdit* edtPaySendCashAble = settlement::makeMaskedDisplay("edtPaySendCashAble");
    TextEdit* edtPaySendTargetGrpName = settlement::makeMaskedDisplay("edtPaySendTargetGrpName");
    TextEdit* edtPaySendTargetName = settlement::makeMaskedDisplay("edtPaySendTargetName");
    TextEdit* edtPaySendPinNo = settlement::makePinEdit("edtPaySendPinNo");
    TextEdit* edtPaySendSendAmt = settlement::makeMaskedAmountEdit("edtPaySendSendAmt");
    QPushButton* btnPaySend = makeButton("btnPaySend", "송금", Look::Primary);
    settlement::PayTarget m_target;
};
