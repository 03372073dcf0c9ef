#include "staff/deductions/PPL_WK_WKGRPU.h"

#include "core/request/RequestLog.h"
#include "core/uTcpClient.h"
#include "core/ufunc.h"
#include "staff/common/Controls.h"

#include <QPointer>

using namespace staff;

TFRM_PPL_WK_WKGRP::TFRM_PPL_WK_WKGRP(QWidget* parent)
    : Popup("배송원 차감그룹 설정", parent)
{
    setObjectName("FRM_PPL_WK_WKGRP");
    QPushButton* saveButton = makeSaveButton("cxButton12");
    setContent(m_chooser, {makeCloseButton("btnClose"), saveButton});
    resize(680, 420);
    onClick(saveButton, this, &TFRM_PPL_WK_WKGRP::assign);
}

void TFRM_PPL_WK_WKGRP::openFor(const QString& storeCode, const QStringList& riderCodes)
{
    FSLWK_CODE_LIST = riderCodes;
    const QPointer alive(this);
    m_chooser->proc_GetComboWkGrpInfo(storeCode);
    if (alive)
        popUp();
}

void TFRM_PPL_WK_WKGRP::assign()
{
    const Request request = assignmentRequest(FSLWK_CODE_LIST, m_chooser->groupNumber());
    const Reply reply = SendRequest(request);
    if (!reply.received) {
        logNoReply(describeRequest(request));
        ShowMsgBox(LAN_NET_FAIL);
    } else if (!reply.ok()) {
        ShowMsgBox(LAN_FAILED + "\r\n" + reply.code + ":" + reply.message);
    } else if (tellAndStay(this, "정상적으로 처리되었습니다.")) {
        close();
        emit saved();
    }
}
