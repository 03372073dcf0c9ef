#pragma once

#include "dispatchmap/common/ControlWindow.h"
#include "dispatchmap/order/CardBoard.h"
#include "platform/Clock.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QPushButton;
class QRadioButton;
class QStackedWidget;

/// The order control window: orders picked on the board are handed to a rider with one click on the rider's card.
/// Beside the riders' cards stand the picked orders, the selected rider's orders and the map of them all.
class TFRM_WORK_CONTROL_O : public dispatchmap::ControlWindow {
    Q_OBJECT

public:
    explicit TFRM_WORK_CONTROL_O(board::BoardFeed& feed, QWidget* parent = nullptr);

    void proc_AllWorkFirstRead();

    /// What a call of proc_OrderAddDelInMap does with the order.
    enum class PickChange {
        Toggle = 1,  ///< picks the order or lets it go
        Refresh = 2, ///< follows its new state
        Remove = 3   ///< lets it go
    };
    void proc_OrderAddDelInMap(const QString& orderNumber, PickChange change);
    bool isPicked(const QString& orderNumber) const;

    // ControlMap
    void proc_WorkReadInfo() override;
    void proc_OrderChangeMultiInfo() override;
    void applyOrderChange(const board::OrderChange& change) override;
    void forgetVanishedOrders() override;
    bool refreshesAfterOrders() const override;

    void GetReloadAllWokerMap() override;
    void proc_wk_filter() override;
    void proc_Readycall_filter() override;

signals:
    /// The order went to a rider, so the board may untick it.
    void dispatched(const QString& orderNumber);

private:
    using RequestedOrder = dispatchmap::RequestedOrder;
    using WorkOrder = dispatchmap::WorkOrder;
    using MapPage = dispatchmap::MapPage;
    using CardRider = dispatchmap::CardRider;

    static Setup setup(TFRM_WORK_CONTROL_O* self);
    void layOut();
    void connectControls();

    // The riders
    void fillRider(int index, const TMyWorker& rider);
    void proc_SetCardEAddr(CardRider& row, const TMyWorker& rider) const;
    void proc_WorkChangeCount() override;
    void proc_WorkEAddrChange();
    void riderClicked(int index);
    int riderIndexOf(const QString& code) const;
    void showViews();
    int focusedRider() const;

    // The picked orders and their dispatch
    void proc_SetReadyPanelHeight();
    void dropPicked(int record);
    bool storeIsPicked(const QString& storeCode) const;
    bool storeIsHeld(const QString& storeCode) const;
    void proc_DispatchChecked(const QString& riderCode);
    void btnSelectOrdDelClick();

    // The maps and the rider's orders
    QString allRidersDocument(dispatchmap::DocumentParts& parts);
    QString riderDocument(dispatchmap::DocumentParts& parts);
    void proc_MakeReadyStorePins(dispatchmap::DocumentParts& parts);
    void proc_MakeWkOrderPins(dispatchmap::DocumentParts& parts);
    void btnAllWorkerViewClick();
    void proc_SetMapInfoView(dispatchmap::InfoKind kind) override;
    void addStorePin(const board::Order& order);
    void SetDrawMapOrdBaeChaAdd(const board::Order& order, const board::Order* before);
    void SetDrawMapOrdDelete(const QString& storeCode, const QString& sequence);
    void mapAlert(const QString& text);

    std::vector<CardRider> m_riders; ///< In the order of FS_WK_LIST; rows are only appended.

    QCheckBox* chk3001;
    QCheckBox* chk3003;
    QCheckBox* chk4001;
    QRadioButton* radBlock;
    QRadioButton* radList;
    QComboBox* cbWkEAddrCnt;
    QStackedWidget* m_views;
    dispatchmap::CardBoard* CTV_DVRY_CARD;
    Grid<CardRider>* CTV_DVRY;

    QPushButton* btnAllWorkerView;
    QFrame* pnlReadyOrder;
    QPushButton* btnWorkMultiBaecha;
    QPushButton* btnSelectOrdDel;
    Grid<RequestedOrder>* cxGridDvryMultiOrder;
    platform::Timer Timer2{std::chrono::milliseconds(300), platform::Timer::Mode::SingleShot};
};
