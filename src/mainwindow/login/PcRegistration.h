#pragma once

#include "mainwindow/login/RegistrationDialog.h"

/// Registers this PC as one from which the user may log in.
class TFRM_REG_DEVICE : public shell::RegistrationDialog {
public:
    explicit TFRM_REG_DEVICE(QWidget* parent);

private:
    void proc_ReqAuthNum() override;
    void proc_RegDevice();
    void registerWithCode() override { proc_RegDevice(); }

    TextEdit* CTE_ALIAS_NAME =
        makeEdit("CTE_ALIAS_NAME", {.placeholder = "(선택사항)별명을 입력하세요", .maxLength = 33});
};
