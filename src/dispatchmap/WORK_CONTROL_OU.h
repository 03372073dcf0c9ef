#pragma once

#include "dispatchmap/common/ControlMap.h"
#include "dispatchmap/common/Riders.h"
#include "dispatchmap/common/WorkOrders.h"
#include "dispatchmap/map/MapPage.h"
#include "dispatchmap/order/CardBoard.h"
#include "platform/Clock.h"
#include "widgets/grid/Grid.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace board {
class BoardFeed;
class BranchSelector;
} // namespace board

/// The order control window: orders picked on the board are handed to a rider with one click on the rider's card.
/// Beside the riders' cards stand the picked orders, the selected rider's orders and the map of them all.
///
/// It polls nothing: the board's feed keeps it current for as long as it lives, shown or not.
class TFRM_WORK_CONTROL_O : public QWidget, public dispatchmap::ControlMap {
    Q_OBJECT

public:
    explicit TFRM_WORK_CONTROL_O(board::BoardFeed& feed, QWidget* parent = nullptr);
    ~TFRM_WORK_CONTROL_O() override;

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
    void proc_WorkChangeInfo() override;
    void proc_SetWorkPosotionChange() override;
    void applyOrderChange(const board::OrderChange& change) override;
    void forgetVanishedOrders() override;
    void branchesChanged() override;
    bool refreshesAfterOrders() const override;

    void GetReloadAllWokerMap();
    void proc_wk_filter();
    void proc_Readycall_filter();

signals:
    /// The order went to a rider, so the board may untick it.
    void dispatched(const QString& orderNumber);

private:
    using RequestedOrder = dispatchmap::RequestedOrder;
    using WorkOrder = dispatchmap::WorkOrder;
    using MapPage = dispatchmap::MapPage;
    using CardRider = dispatchmap::CardRider;

    void layOut();
    void connectControls();

    // The riders
    void fillRider(int index, const TMyWorker& rider);
    void proc_SetCardEAddr(CardRider& row, const TMyWorker& rider) const;
    void proc_WorkChangeCount();
    void proc_WorkEAddrChange();
    void showCounters();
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
    void proc_LoadMap(MapPage* page, const QString& document, const dispatchmap::DocumentParts& parts);
    void btnAllWorkerViewClick();
    void proc_SetMapInfoView(const QString& kind);
    void proc_GetWorkOrder(const QString& riderCode, bool keep);
    void proc_GetWorkOrderJsonParse(const board::Order& order, const QString& riderCode);
    void removeWorkOrder(const QString& orderNumber);
    void setWorkPanelHeight();
    void SetDrawMapOrdBaeChaAdd(const board::Order& order, const board::Order* before);
    void SetDrawMapOrdDelete(const QString& storeCode, const QString& sequence);
    void mapAlert(const QString& text);

    board::BoardFeed& m_feed;
    std::vector<CardRider> m_riders; ///< In the order of FS_WK_LIST; rows are only appended.

    board::BranchSelector* cccbBrName;
    QCheckBox* chk3001;
    QCheckBox* chk3003;
    QCheckBox* chk4001;
    QRadioButton* radBlock;
    QRadioButton* radList;
    QComboBox* cbWkEAddrCnt;
    QLineEdit* edtWorkControlWkName;
    QPushButton* btnWkControlWkNameSearch;
    QPushButton* cxButton2;
    QStackedWidget* m_views;
    dispatchmap::CardBoard* CTV_DVRY_CARD;
    Grid<CardRider>* CTV_DVRY;
    dispatchmap::StatusButtons* m_status;
    dispatchmap::RiderCounters* m_counters;

    QPushButton* btnAllWorkerView;
    QCheckBox* chkMapInfoWK;
    QCheckBox* chkMapInfoST;
    QCheckBox* chkMapInfoCU;
    QFrame* pnlReadyOrder;
    QPushButton* btnWorkMultiBaecha;
    QPushButton* btnSelectOrdDel;
    Grid<RequestedOrder>* cxGridDvryMultiOrder;
    QFrame* pnlWorkBaecha;
    Grid<WorkOrder>* CTV_WK_ORD;
    QStackedWidget* m_maps;
    MapPage* Chromium1;
    MapPage* Chromium2;
    platform::Timer Timer1{std::chrono::milliseconds(300), platform::Timer::Mode::SingleShot};
    platform::Timer Timer2{std::chrono::milliseconds(300), platform::Timer::Mode::SingleShot};

    QString FLastWkCode;
    QString FS_WININFO_WK;
    QString FS_WININFO_ST;
    QString FS_WININFO_CU;
    QString FSWkAllCenterX;
    QString FSWkAllCenterY;
    int FMapCenterCount = 999;
};
