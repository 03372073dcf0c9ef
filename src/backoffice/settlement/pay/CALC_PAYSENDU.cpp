#include "backoffice/settlement/pay/CALC_PAYSENDU.h"

#include "backoffice/settlement/Payments.h"
#include "core/request/Actions.h"
#include "core/text/Formats.h"
#include "core/ufunc.h"
#include "widgets/DisableGuard.h"

#include <QPointer>

using namespace settlement;

TFRM_CALC_PAYSEND::TFRM_CALC_PAYSEND(QWidget* parent)
    : Popup("페이송금", parent)
{
    setObjectName("FRM_CALC_PAYSEND");
    QPushButton* btnPaySendCancel = makeButton("btnPaySendCancel", "취소");
    QLayout* form = makeForm({
        {makeLabel("lbGrpNamePaySend", ownNameCaption(), Look::Muted),
         makeDisplay("edtPaySendGrpName", USER_INFO.GRP_NAME)},
        {"캐쉬잔액", edtPaySendCash},
        {"송금가능금액", edtPaySendCashAble},
        {Divider{}},
        {makeLabel({}, "송금대상", Look::Heading)},
        {"소속명", edtPaySendTargetGrpName},
        {"대상명", edtPaySendTargetName},
        {Divider{}},
        {makeLabel({}, "입력정보", Look::Heading)},
        {"PIN번호", edtPaySendPinNo},
        {"송금금액", edtPaySendSendAmt},
    });
    setContent(form, {btnPaySend, btnPaySendCancel});
    setFixedWidth(404);

    onClick(btnPaySend, this, &TFRM_CALC_PAYSEND::btnPaySendClick);
    connect(btnPaySendCancel, &QPushButton::clicked, this, &QWidget::close);
}

void TFRM_CALC_PAYSEND::openFor(const PayTarget& target)
{
    m_target = target;
    edtPaySendCash->setText(formatAmount(roundedAmount(toDouble(USER_INFO.GRP_CASH))));
    edtPaySendCashAble->setText(formatAmount(roundedAmount(sendableCash())));
    edtPaySendTargetGrpName->setText(target.group);
    edtPaySendTargetName->setText(target.name);
    edtPaySendSendAmt->setText("0");
    edtPaySendPinNo->clear();
    popUp();
    edtPaySendPinNo->setFocus();
}

void TFRM_CALC_PAYSEND::btnPaySendClick()
{
    const PayTransfer transfer{.pin = edtPaySendPinNo->text().trimmed(),
                               .targetKind = m_target.holder,
                               .targetCode = m_target.code,
                               .amount = amountIn(edtPaySendSendAmt->text()),
                               .sendable = amountIn(edtPaySendCashAble->text())};
    if (const auto problem = problemWith(transfer)) {
        ShowMsgBox(*problem);
        return;
    }

    const DisableGuard once(btnPaySend);
    const Reply reply = sendOrTell(payTransferRequest(transfer));
    if (reply.ok()) {
        // The page, and this window with it, may be gone when the box closes.
        const QPointer alive(this);
        ShowMsgBox(LAN_DONE);
        if (!alive)
            return;
        emit sent();
        close();
    } else if (reply.received) {
        ShowMsgBox(reply.code + ":" + reply.message);
        WriteLog("btnPaySendClick Result Fail - " + reply.code + ":" + reply.message);
    }
}
