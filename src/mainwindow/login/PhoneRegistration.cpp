#include "mainwindow/login/PhoneRegistration.h"

#include "core/MessageBox.h"
#include "core/records/User.h"

TFRM_AUTH_PHONE::TFRM_AUTH_PHONE(QWidget* parent)
    : RegistrationDialog({.title = "인증용 휴대전화번호 등록", .cancelName = "CBTN_CANCLE", .codeLength = 5}, parent)
{
    setObjectName("FRM_AUTH_PHONE");
    layOut({"1. 인증용으로 사용할 휴대전화번호를 입력합니다.", "2.‘인증번호 요청’버튼을 누르면 인증번호가 전송됩니다.",
            "3. 문자로 전송받은 인증번호를 인증번호 입력란에 입력합니다.",
            "4.‘등록’버튼을 눌러 인증용 휴대전화번호를 등록합니다."},
           {{"휴대전화", makeRow({grow(CTE_AUTH_PHONE), CBTN_REQ_AUTH_NUM})}, {"인증번호", makeCodeRow()}});
    connect(CTE_AUTH_PHONE, &QLineEdit::returnPressed, CBTN_REQ_AUTH_NUM, &QPushButton::click);
}

void TFRM_AUTH_PHONE::proc_ReqAuthNum()
{
    if (!mayRequestCode())
        return;
    // Kept even when refused, so that "등록" then speaks of the time rather than of a missing request.
    FSAuthPhone = OnlyDigits(CTE_AUTH_PHONE->text());
    if (FSAuthPhone.size() < 10 || FSAuthPhone.size() > 11) {
        ShowMsgBox("휴대전화번호를 정확히 입력하세요");
        CTE_AUTH_PHONE->setFocus();
        return;
    }
    requestCode(shell::phoneCodeRequest(FSAuthPhone));
}

void TFRM_AUTH_PHONE::proc_RegAuthPhone()
{
    if (FSAuthPhone.isEmpty()) {
        ShowMsgBox("인증요청을 해야합니다.");
    } else if (!isCodePending()) {
        ShowMsgBox("인증확인 시간이 초과하였습니다.");
    } else if (submit(&shell::phoneRegistrationRequest, FSAuthPhone)) {
        USER_INFO.AUTH_TEL = FSAuthPhone;
        accept();
    }
}
