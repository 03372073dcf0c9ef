#include "staff/users/PPL_USERU.h"

#include "core/Rights.h"
#include "core/request/Actions.h"
#include "core/ufunc.h"
#include "platform/Cp949.h"
#include "session/CodeTables.h"
#include "staff/users/Users.h"

#include <QPointer>
#include <QRegularExpressionValidator>

using namespace staff;

TFRM_PPL_USER::TFRM_PPL_USER(QWidget* parent)
    : RecordEditor("FRM_PPL_USER", "사용자", parent)
{
    edtUsrUsrID->setValidator(new QRegularExpressionValidator(QRegularExpression("[A-Za-z0-9_]*"), this));
    for (const auto& [code, name] : session::CCB_UT.entries()) {
        if (code.left(1) == USER_INFO.userType())
            cbUsrUsrType->addCode(code, name);
    }
    setContent(makeForm({{"사 용 자 ID", makeRow({grow(edtUsrUsrID), btnUsrIdCheck})},
                         {"비 밀 번 호", edtUsrUsrPW},
                         {"사 용 자 명", edtUsrUsrName},
                         {"상       태", cbUsrUsrStatus},
                         {"사용자 구분", cbUsrUsrType},
                         {"전 화 번 호", edtUsrUsrTel},
                         {"메       모", edtUsrMemo}}),
               {makeCloseButton("btnUsrClose"), btnUsrSave});

    onClick(btnUsrIdCheck, this, &TFRM_PPL_USER::checkId);
    onClick(btnUsrSave, this, &TFRM_PPL_USER::save);
    // Queued, since a box must not open in the middle of a change of focus.
    connect(edtUsrUsrTel, &QLineEdit::editingFinished, this, &TFRM_PPL_USER::edtUsrUsrTelExit, Qt::QueuedConnection);
}

void TFRM_PPL_USER::openFor(const QString& serial, const QString& id)
{
    const bool ownRecordOfMaster = CheckAuthGrade(0) && id == USER_INFO.ID;
    cbUsrUsrStatus->setEnabled(!ownRecordOfMaster);
    FSUSR_USRSEQ = serial;
    const QPointer alive(this);
    proc_GetUserCheck();
    if (alive)
        popUp();
}

void TFRM_PPL_USER::proc_GetUserCheck()
{
    proc_Clear();
    const bool isNew = FSUSR_USRSEQ.isEmpty();
    edtUsrUsrID->setEnabled(isNew);
    btnUsrIdCheck->setEnabled(isNew);
    edtUsrUsrPW->setEnabled(isNew);
    cbUsrUsrType->setEnabled(isNew || CheckAuthGrade(0));
    btnUsrSave->setEnabled(!isNew);
    (isNew ? edtUsrUsrID : edtUsrUsrName)->setFocus();
    if (!isNew)
        proc_Load_User();
}

void TFRM_PPL_USER::proc_Clear()
{
    FSUSR_ID_CHECK.clear();
    // Unlike clear(), this cannot be undone into the last user's data.
    for (TextEdit* edit : {edtUsrUsrID, edtUsrUsrPW, edtUsrUsrName, edtUsrUsrTel})
        showWhole(edit, {});
    edtUsrMemo->clear();
    cbUsrUsrStatus->setValue(DataStatus::Normal);
    if (USER_INFO.isOfficeUser())
        cbUsrUsrType->setValue(USER_INFO.userType() + "004");
}

void TFRM_PPL_USER::proc_Load_User()
{
    constexpr qsizetype FewestFields = 10;
    const Reply reply = sendOrExplain(userRequest(FSUSR_USRSEQ), LAN_FAILED + "\r\n");
    if (!reply.ok())
        return;
    const std::optional<Row> read =
        reply.rows.empty() ? std::nullopt : userLayout().read(userRequest(FSUSR_USRSEQ).id, reply.rows.front());
    if (!read || read->size() < FewestFields) {
        ShowMsgBox(LAN_FAILED + "\r\n" + reply.message);
        return;
    }
    const Row& user = *read;
    showWhole(edtUsrUsrID, user.value(UserField::Id));
    showWhole(edtUsrUsrPW, user.value(UserField::Password));
    edtUsrUsrPW->setEnabled(true);
    showWhole(edtUsrUsrName, user.value(UserField::Name));
    showWhole(edtUsrUsrTel, user.value(UserField::Phone));
    edtUsrMemo->setPlainText(user.value(UserField::Memo));
    cbUsrUsrStatus->setValue(user.value(UserField::Status));
    cbUsrUsrType->setValue(user.value(UserField::Kind));
}

void TFRM_PPL_USER::edtUsrUsrTelExit()
{
    const QString phone = RemoveDash(edtUsrUsrTel->text());
    if (phone.toUtf8().size() < 16) {
        edtUsrUsrTel->setText(FormatTelNo(phone));
    } else if (isVisible()) {
        edtUsrUsrTel->setFocus();
        ShowMsgBox("전화번호 길이가 너무 깁니다.", MsgKind::Error);
    }
}

void TFRM_PPL_USER::checkId()
{
    const QString id = edtUsrUsrID->committedText().trimmed();
    const QPointer alive(this);
    const Reply reply = sendOrExplain(idCheckRequest(id), {});
    if (!alive || !reply.received)
        return;
    FSUSR_ID_CHECK = reply.ok() ? id : QString();
    btnUsrSave->setEnabled(reply.ok());
    if (reply.ok())
        ShowMsgBox(reply.message);
}

void TFRM_PPL_USER::save()
{
    const UserAccount user{.serial = FSUSR_USRSEQ,
                           .id = edtUsrUsrID->committedText().trimmed(),
                           .password = edtUsrUsrPW->committedText().trimmed(),
                           .name = edtUsrUsrName->committedText().trimmed(),
                           .status = cbUsrUsrStatus->value(),
                           .kind = cbUsrUsrType->value(),
                           .phone = RemoveDash(edtUsrUsrTel->committedText().trimmed()),
                           .memo = platform::fromCp949(platform::toCp949(edtUsrMemo->committedText())).trimmed()};
    saveUnless(objectionTo(user, FSUSR_ID_CHECK), saveRequest(user));
}
