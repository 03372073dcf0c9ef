#pragma once

#include "mainwindow/login/RegistrationDialog.h"

/// Registers the phone to which the user's codes are texted.
class TFRM_AUTH_PHONE : public shell::RegistrationDialog {
public:
    explicit TFRM_AUTH_PHONE(QWidget* parent);

private:
    void proc_ReqAuthNum() override;
    void proc_RegAuthPhone();
    void registerWithCode() override { proc_RegAuthPhone(); }
    void codeExpired() override { FSAuthPhone.clear(); }

    TextEdit* CTE_AUTH_PHONE =
        makeEdit("CTE_AUTH_PHONE", {.placeholder = "휴대전화번호를 입력하세요", .maxLength = 13});

    /// The number typed at the last request for a code, sent or refused; empty once that code has expired.
    QString FSAuthPhone;
};
