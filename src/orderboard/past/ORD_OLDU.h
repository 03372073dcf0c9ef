#pragma once

#include "core/request/ListLoad.h"
#include "orderboard/order/Order.h"
#include "orderboard/order/OrderOpening.h"

#include <QWidget>

#include <optional>

class QMenu;
class QPushButton;
class TFRM_ORD_WORK_LIMIT;

namespace board {
class OrderGrid;
class PastFilterPanel;
class PastPeriod;
} // namespace board

/// The orders of earlier days: searched on the server, then filtered and counted here. It is made after the login.
class TFRM_ORD_OLD : public QWidget {
    Q_OBJECT

public:
    TFRM_ORD_OLD();
    ~TFRM_ORD_OLD() override;

    /// Lists the orders of the accepted packets. Without any packet the rows stay.
    ListOutcome showOrders(const Replies& replies);

    std::optional<board::Order> selectedOrder() const;

    board::OrderGrid& grid() const { return *CTV_MAIN; }

    /// Applies the saved layout and the columns switched off in the settings.
    void proc_Load_Grid();

signals:
    void modifyRequested(const board::OrderOpening& opening);

    /// The user moved a column of the grid.
    void columnMoved();

private:
    /// Reads each packet's orders as it comes, so that no packet is held after its rows are taken out.
    using OrdersLoad = std::function<ListOutcome(const PacketReader&)>;
    ListOutcome showOrders(const OrdersLoad& load);

protected:
    /// Takes on the layout that it shares with the live grid.
    void showEvent(QShowEvent* event) override;

private:
    void connectGrid();
    void proc_CS01_01_V01();
    void proc_Filter();
    void proc_Chk_Cnt();
    void btnOrdOldExcelSaveClick();

    std::optional<board::Order> m_clicked;
    board::PastPeriod* m_period;
    QPushButton* CBT_SEARCH;
    QPushButton* btnOrdOldExcelSave;
    board::PastFilterPanel* m_filters;
    board::OrderGrid* CTV_MAIN;
    QMenu* PPM_LIST;
    TFRM_ORD_WORK_LIMIT* FRM_ORD_WORK_LIMIT;
};
