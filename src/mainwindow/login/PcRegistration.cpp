#include "mainwindow/login/PcRegistration.h"

#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/records/User.h"
#include "mainwindow/login/Separator.h"

namespace {

QString usualPcName()
{
    return "관리자PC_" + USER_INFO.NM;
}

} // namespace

TFRM_REG_DEVICE::TFRM_REG_DEVICE(QWidget* parent)
    : RegistrationDialog({.title = "접속가능 PC등록", .cancelName = "CBTN_CANCEL", .codeLength = 13}, parent)
{
    setObjectName("FRM_REG_DEVICE");
    CTE_ALIAS_NAME->setText(usualPcName());
    layOut({"1.‘인증번호 요청’버튼을 누르면 인증용 휴대전화번호로 \n    인증번호가 전송됩니다.",
            "2. 문자로 전송받은 인증번호를 인증번호 입력란에 입력합니다.",
            "3. 나중에 구별할 수 있도록 별명을 입력합니다(선택사항).",
            "4.‘등록’버튼을 눌러 접속가능한 PC로 등록합니다."},
           {{"인증번호", makeRow({grow(makeCodeRow()), CBTN_REQ_AUTH_NUM})}, {"별명", CTE_ALIAS_NAME}});
}

void TFRM_REG_DEVICE::proc_ReqAuthNum()
{
    if (!mayRequestCode())
        return;
    logErrorAs("LN00_03_V01 : proc_Req_Auth_Phone:", [this] {
        if (const auto reply = requestCode(shell::pcCodeRequest()))
            ShowMsgBox(reply->message);
    });
}

void TFRM_REG_DEVICE::proc_RegDevice()
{
    commitInput();
    if (shell::refuseSeparator(CTE_ALIAS_NAME))
        return;
    const QString name = CTE_ALIAS_NAME->committedText().trimmed();
    if (submit(&shell::pcRegistrationRequest, name.isEmpty() ? usualPcName() : name))
        accept();
}
