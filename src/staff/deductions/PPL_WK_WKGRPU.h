#pragma once

#include "staff/deductions/GroupChooser.h"
#include "widgets/Popup.h"

/// Assigns riders to a deduction group.
class TFRM_PPL_WK_WKGRP : public Popup {
    Q_OBJECT

public:
    explicit TFRM_PPL_WK_WKGRP(QWidget* parent);

    void openFor(const QString& storeCode, const QStringList& riderCodes);

signals:
    void saved();

private:
    void assign();

    QStringList FSLWK_CODE_LIST;
    staff::GroupChooser* m_chooser = new staff::GroupChooser("cbWkGrpNo", "cxGridWkGrpRule");
};
