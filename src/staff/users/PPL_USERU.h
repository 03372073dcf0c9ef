#pragma once

#include "staff/common/Controls.h"
#include "staff/common/Person.h"
#include "staff/common/RecordEditor.h"

/// Registers or changes a user of the program.
class TFRM_PPL_USER : public staff::RecordEditor {
    Q_OBJECT

public:
    explicit TFRM_PPL_USER(QWidget* parent);

    /// Both are empty for a new user.
    void openFor(const QString& serial, const QString& id);

private:
    void proc_GetUserCheck();
    void proc_Clear();
    void proc_Load_User();
    void edtUsrUsrTelExit();
    void checkId();
    void save();

    QString FSUSR_USRSEQ;
    QString FSUSR_ID_CHECK;
    TextEdit* edtUsrUsrID = makeEdit("edtUsrUsrID", {.maxLength = 20});
    QPushButton* btnUsrIdCheck = makeButton("btnUsrIdCheck", "중복확인", Look::Secondary);
    TextEdit* edtUsrUsrPW = makePasswordEdit("edtUsrUsrPW", {.maxLength = 20});
    TextEdit* edtUsrUsrName = makeEdit("edtUsrUsrName", {.maxLength = 32});
    CodeCombo* cbUsrUsrStatus = staff::makeChoice("cbUsrUsrStatus", staff::SettableStatuses);
    CodeCombo* cbUsrUsrType = makeCodeCombo("cbUsrUsrType");
    TextEdit* edtUsrUsrTel = makeEdit("edtUsrUsrTel", {.maxLength = 30});
    MemoEdit* edtUsrMemo = makeMemo("edtUsrMemo", 200);
    QPushButton* btnUsrSave = staff::makeSaveButton("btnUsrSave");
};
