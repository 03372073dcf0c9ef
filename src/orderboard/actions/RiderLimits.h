#pragma once

#include "core/request/RowGrid.h"
#include "orderboard/order/Order.h"
#include "widgets/Controls.h"
#include "widgets/Popup.h"

struct Reply;

/// Shows and changes how far one rider is restricted at one store, above the history of that.
class TFRM_ORD_WORK_LIMIT : public Popup {
    Q_OBJECT

public:
    explicit TFRM_ORD_WORK_LIMIT(QWidget* parent);

    /// For the order's rider at the order's store. It opens only when their restriction could be loaded.
    void openFor(const board::Order& order);

private:
    bool func_GetWkRSTRInfo();
    void showPacket(const Reply& packet);
    void proc_Clear_Info();
    void apply();

    QString FS_WK_RSTR_ST_CODE;
    QString FS_WK_RSTR_WK_CODE;
    QLabel* lbWkName = makeLabel("lbWkName", {}, Look::Heading);
    QLabel* lbWkGrpName = makeLabel("lbWkGrpName");
    QLabel* lbWkBrName = makeLabel("lbWkBrName");
    QLabel* lbStName = makeLabel("lbStName", {}, Look::Heading);
    Combo* cbRSTRBef;
    Combo* cbRSTRAft;
    MemoEdit* mmRSTRReason = makeMemo("mmRSTRReason");
    RowGrid* cxGridWkLimit;
};
