/*
 * Edits one deduction rule in a popup whose band means counts or fees, depending on the kind of
 * the group. openFor fills the controls and sets the matching titles. Saving first refuses boxes
 * that hold no number, then gathers the rule, leaves its ranges to objectionTo and the sending to
 * saveUnless.
 */
#include "staff/deductions/PPL_WKGRP_RULEU.h"

#include "core/ufunc.h"

using namespace staff;

TFRM_PPL_WKGRP_RULE::TFRM_PPL_WKGRP_RULE(QWidget* parent)
    : RecordEditor("FRM_PPL_WKGRP_RULE", "배송원 차감그룹", parent)
{
    QPushButton* btnWkGrpRuleSave = makeSaveButton("btnWkGrpRuleSave");
    setContent(makeForm({{"배달대행구분", cbDvryType},
                         {"수수료 구분", cbChargeType},
                         {"설 정 상 태", cbDataStatus},
                         {"차감수수료", edtCharge},
                         {lbCntPayS, edtCntPayS},
                         {lbCntPayE, edtCntPayE}}),
               {makeCloseButton("btnWkGrpRuleClose"), btnWkGrpRuleSave});
    onClick(btnWkGrpRuleSave, this, &TFRM_PPL_WKGRP_RULE::btnWkGrpRuleSaveClick);
}

void TFRM_PPL_WKGRP_RULE::openFor(const DeductionRule& rule)
{
    FPPL_WK_GRP_NO = rule.groupNumber;
    FPPL_WK_GRP_RULE_NO = rule.number;
    FPPL_WK_GRP_TYPE = rule.groupKind;
    cbDvryType->setValue(rule.agencyKind);
    // The agency kind is fixed once the rule exists, while the status can be changed only from
    // then on; a new rule is saved with the status it was opened with.
    cbDvryType->setEnabled(rule.number.isEmpty());
    cbChargeType->setValue(rule.chargeKind);
    cbDataStatus->setValue(rule.status);
    cbDataStatus->setEnabled(!rule.number.isEmpty());
    // The boxes show whole numbers but keep the fraction: a charge of 3.5 is saved as 3.5 again
    // unless the user edits the box.
    edtCharge->setAmount(rule.charge);
    edtCntPayS->setAmount(rule.from);
    edtCntPayE->setAmount(rule.to);
    // Reads the group's kind, so it must follow the assignment above. It runs at each opening,
    // because the same popup serves groups of different kinds.
    proc_SetChangeTitle();
    popUp();
}

void TFRM_PPL_WKGRP_RULE::proc_SetChangeTitle()
{
    const bool byFee = FPPL_WK_GRP_TYPE == GroupKind::ByFee;
    // The titles call both ends inclusive, which fits objectionTo: a band from 5 to 5 is accepted
    // and means exactly 5.
    lbCntPayS->setText(byFee ? "요금시작구간(이상)" : "횟수시작구간(이상)");
    lbCntPayE->setText(byFee ? "요금종료구간(이하)" : "횟수종료구간(이하)");
}

void TFRM_PPL_WKGRP_RULE::btnWkGrpRuleSaveClick()
{
    // Catches a lone minus sign. This has to come before the rule is built, since amount() returns
    // a plain number and could not report it.
    if (!edtCntPayS->holdsNumber() || !edtCntPayE->holdsNumber() || !edtCharge->holdsNumber()) {
        WriteLog("btnWkGrpRuleSaveClick 숫자 변환 오류");
        ShowMsgBox("시작구간 또는 수수료에 잘못된 숫자를 입력하셨습니다.");
        return;
    }
    const DeductionRule rule{.groupNumber = FPPL_WK_GRP_NO,
                             .groupKind = FPPL_WK_GRP_TYPE,
                             .number = FPPL_WK_GRP_RULE_NO,
                             .status = cbDataStatus->value(),
                             .agencyKind = cbDvryType->value(),
                             .chargeKind = cbChargeType->value(),
                             .from = edtCntPayS->amount(),
                             .to = edtCntPayE->amount(),
                             .charge = edtCharge->amount()};
    saveUnless(objectionTo(rule), saveRequest(rule));
}
