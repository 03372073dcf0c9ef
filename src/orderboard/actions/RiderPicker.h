#pragma once

#include "core/records/Worker.h"
#include "orderboard/order/Order.h"
#include "widgets/Popup.h"
#include "widgets/grid/Grid.h"

/// Lists the riders who can take an order now, and dispatches it to the one that is clicked.
class TFRM_ORD_WORK : public Popup {
    Q_OBJECT

public:
    explicit TFRM_ORD_WORK(QWidget* parent);

    /// Shows the riders as they are at this moment, or says that there is none.
    void openFor(const board::Order& order);

private:
    void func_GetWorkAbleList();
    void dispatchTo(int record);

    QString FORDER_NO;
    QString FORDER_STATUS_CD;
    Grid<TMyWorker>* CTV_DVRY_VIEW;
};
