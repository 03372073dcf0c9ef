/*
 * Edits one deduction group in a popup. openFor spreads the group over the controls and two hidden
 * fields, and saving gathers a group from both again, checks it and leaves the rest to saveUnless.
 * An empty number means a new group.
 */
#include "staff/deductions/PPL_WKGRPU.h"

#include "core/Guard.h"

using namespace staff;

TFRM_PPL_WKGRP::TFRM_PPL_WKGRP(QWidget* parent)
    : RecordEditor("FRM_PPL_WKGRP", "배송원 차감그룹", parent)
{
    QPushButton* btnUsrSave = makeSaveButton("btnUsrSave");
    setContent(makeForm({{"차감 그룹명", edtWkGrpName}, {"설 정 구 분", cbWkGrpType}, {"설 정 상 태", cbWkGrpStatus}}),
               {makeCloseButton("btnUsrClose"), btnUsrSave});
    onClick(btnUsrSave, this, &TFRM_PPL_WKGRP::btnUsrSaveClick);
}

void TFRM_PPL_WKGRP::openFor(const DeductionGroup& group)
{
    FPPL_WKGRP_ST_CODE = group.storeCode;
    FPPL_WKGRP_WK_GRP_NO = group.number;
    showWhole(edtWkGrpName, group.name);
    cbWkGrpType->setValue(group.kind);
    // The kind can be chosen only for a new group and the status only for an existing one, in
    // keeping with objectionTo, which accepts just the normal status for a new group.
    cbWkGrpType->setEnabled(group.number.isEmpty());
    cbWkGrpStatus->setValue(group.status);
    cbWkGrpStatus->setEnabled(!group.number.isEmpty());
    edtWkGrpName->setFocus();
    popUp();
}

void TFRM_PPL_WKGRP::btnUsrSaveClick()
{
    const DeductionGroup group{.storeCode = FPPL_WKGRP_ST_CODE,
                               .number = FPPL_WKGRP_WK_GRP_NO,
                               .name = edtWkGrpName->committedText().trimmed(),
                               .status = cbWkGrpStatus->value(),
                               .kind = cbWkGrpType->value()};
    const QString objection = objectionTo(group);
    // The focus is moved before saveUnless shows the objection, while the popup is certain to
    // exist.
    if (!objection.isEmpty())
        edtWkGrpName->setFocus();
    saveUnless(objection, saveRequest(group));
}
