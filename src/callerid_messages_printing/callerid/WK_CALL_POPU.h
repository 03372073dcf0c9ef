#pragma once

#include "widgets/Controls.h"
#include "widgets/Popup.h"

namespace callerid {

/// A rider who calls: name, branch, phone and the day's orders.
class TFRM_WK_CALL_POP : public Popup {
    Q_OBJECT

public:
    explicit TFRM_WK_CALL_POP(QWidget* parent = nullptr);

    void proc_ClearEdit();
    /// Fills the fields from the server; a failure is only logged, and the fields keep what they had.
    void proc_GetWkCallInfo(const QString& riderCode);

private:
    TextEdit* edtWkName;
    TextEdit* edtBrName;
    TextEdit* edtWkTel;
    TextEdit* edtWkStatusCnt;
};

} // namespace callerid
