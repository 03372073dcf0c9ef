#pragma once

#include "backoffice/settlement/Controls.h"
#include "backoffice/settlement/pay/PayTarget.h"
#include "widgets/Layouts.h"
#include "widgets/grid/Grid.h"

class TFRM_CALC_PAYSEND;

namespace settlement {

/// "페이송금": lists those of one kind whom the user can send pay, and opens the transfer for the one in focus.
class PaySendTab : public QWidget {
public:
    PaySendTab();

private:
    /// A choice of "대상구분".
    struct TargetKind {
        QString caption;
        QString holder;
        Request request;
    };

    static QList<TargetKind> kindsForUser();
    LayoutItems makeKindButtons();

    void proc_Load_PaySendTarget();
    void proc_FilterPaySendTarget();
    void showFocusedTarget();
    void btnPaySendClick();

    const QList<TargetKind> m_kinds = kindsForUser();
    qsizetype m_chosenKind = 0;
    TextEdit* edtTargetSearchWord = makeEdit("edtTargetSearchWord");
    TextEdit* edtPaySendTargetNM = makeDisplay("edtPaySendTargetNM");
    Grid<PayTarget>* cxGridPaySendTarget;
    TFRM_CALC_PAYSEND* FRM_CALC_PAYSEND = nullptr;
};

} // namespace settlement
