#pragma once

#include "staff/common/Controls.h"
#include "staff/common/ExactAmountEdit.h"
#include "staff/common/RecordEditor.h"
#include "staff/deductions/Deductions.h"

/// Registers or changes a rule of a deduction group.
class TFRM_PPL_WKGRP_RULE : public staff::RecordEditor {
    Q_OBJECT

public:
    explicit TFRM_PPL_WKGRP_RULE(QWidget* parent);

    void openFor(const staff::DeductionRule& rule);

private:
    static constexpr MoneyEdit::Options NumberField{.maxDigits = 8, .allowNegative = true};

    void proc_SetChangeTitle();
    void btnWkGrpRuleSaveClick();

    QString FPPL_WK_GRP_NO;
    QString FPPL_WK_GRP_RULE_NO;
    QString FPPL_WK_GRP_TYPE;
    CodeCombo* cbDvryType = staff::makeChoice("cbDvryType", staff::AgencyKindNames);
    CodeCombo* cbChargeType = staff::makeChoice("cbChargeType", staff::ChargeKind::Names);
    CodeCombo* cbDataStatus = makeCodeCombo("cbDataStatus", {{"1", "정상"}, {"0", "삭제"}});
    staff::ExactAmountEdit* edtCharge = new staff::ExactAmountEdit("edtCharge", NumberField);
    QLabel* lbCntPayS = makeLabel("lbCntPayS", {}, Look::Muted);
    staff::ExactAmountEdit* edtCntPayS = new staff::ExactAmountEdit("edtCntPayS", NumberField);
    QLabel* lbCntPayE = makeLabel("lbCntPayE", {}, Look::Muted);
    staff::ExactAmountEdit* edtCntPayE = new staff::ExactAmountEdit("edtCntPayE", NumberField);
};
