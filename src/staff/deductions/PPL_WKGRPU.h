/*
 * Declares a popup that one page can open again and again, because openFor sets each control and
 * both hidden fields anew.
 */
#pragma once

#include "staff/common/Controls.h"
#include "staff/common/Person.h"
#include "staff/common/RecordEditor.h"
#include "staff/deductions/Deductions.h"

/// Registers or changes a deduction group.
class TFRM_PPL_WKGRP : public staff::RecordEditor {
    Q_OBJECT

public:
    explicit TFRM_PPL_WKGRP(QWidget* parent);

    void openFor(const staff::DeductionGroup& group);

private:
    void btnUsrSaveClick();

    // No control shows this or the number below; both go unchanged from openFor into the saved
    // group.
    QString FPPL_WKGRP_ST_CODE;
    QString FPPL_WKGRP_WK_GRP_NO;
    // Limits typing only; showWhole raises it for a longer name that was read.
    TextEdit* edtWkGrpName = makeEdit("edtWkGrpName", {.maxLength = 20});
    CodeCombo* cbWkGrpType = staff::makeChoice("cbWkGrpType", staff::GroupKind::names());
    CodeCombo* cbWkGrpStatus = staff::makeChoice("cbWkGrpStatus", staff::SettableStatuses);
};
