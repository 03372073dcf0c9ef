#pragma once

#include "dispatchmap/common/ControlWindow.h"
#include "dispatchmap/rider/OrderMenu.h"
#include "dispatchmap/rider/RequestedOrders.h"
#include "dispatchmap/rider/RiderList.h"

class QCheckBox;
class QFrame;
class QPushButton;

namespace dispatchmap {

/// A dispatched, departed or requested order on the selected rider's map, as the board reports it.
struct OrderOnMap {
    QString AAddr;
    QString ATodayAllNo;
    MapPoint store;
    MapPoint customer;
    QString AChangeReadyDate;
    QString AWkCode;
    QString AOrdStCode;
    QString AOrdStName;
    QString AOrdBrCode;
    MapPoint oldCustomer;
    QString AStatusCD;

    static OrderOnMap of(const board::Order& order);
};

/// What a call that draws an order on the rider's map does: puts up an order new on the board, or follows its change.
enum class DrawChange { Added = 1, Changed = 2 };

/// Where the requests stand, by the option WorkWkControlView.
enum class RequestsPlace { AboveRiderOrders = 1, LeftOfMap = 2 };

} // namespace dispatchmap

/// The rider control window: the riders of the ticked branches, the orders of one of them, the requests that wait for
/// a rider, and the map of them all. A request is dispatched to the selected rider by a click on the map.
class TFRM_WORK_CONTROL : public dispatchmap::ControlWindow {
    Q_OBJECT

public:
    explicit TFRM_WORK_CONTROL(board::BoardFeed& feed, QWidget* parent = nullptr);

    /// The first fill of the rider list, once the window is made.
    void proc_AllWorkFirstRead();
    /// Puts the board's requests into the list and on the map.
    void SetWorkControlFirstReadyData();

    // ControlMap
    void proc_OrderChangeMultiInfo() override;
    void applyOrderChange(const board::OrderChange& change) override;
    void forgetVanishedOrders() override;
    void waitingTimesDue() override;

    void GetReloadAllWokerMap() override;
    void proc_wk_filter() override;
    void proc_Readycall_filter() override;

signals:
    void modifyRequested(const board::OrderOpening& opening);
    /// A message to the order's rider, ready to be sent.
    void messagePrepared(const TMSG_LIST& message);
    /// The operator writes a message to the order's rider.
    void composeRequested(const board::MessageDraft& draft);

private:
    static Setup setup(TFRM_WORK_CONTROL* self);
    void layOut();
    void connectControls();

    // The rider list
    void riderUpdated(TMyWorker& rider) override;
    void riderCountsChanged(TMyWorker& rider) override;
    void riderClicked(const dispatchmap::RiderRow& row, Qt::MouseButton button);
    void btnWorkAllViewClick();
    void selectRider(const QString& code);

    // The requests
    void proc_SetReadyPanelHeight();
    void requestTickChanged(const QString& orderNumber, bool ticked);

    // The maps
    QString func_MakeMapJson(const QString& riderCode, const QString& sequence, const QString& status,
                             const QString& orderNumber, const QString& since, const QString& storeCode,
                             dispatchmap::DocumentParts& parts);
    QString allRidersDocument(dispatchmap::DocumentParts& parts);
    QString riderViewDocument(const QString& riderCode, dispatchmap::DocumentParts& parts);
    QString orderViewDocument(const dispatchmap::WorkOrder& order, dispatchmap::DocumentParts& parts);
    void proc_MakeWkOrderPins(dispatchmap::DocumentParts& parts);
    void proc_LoadMap(dispatchmap::MapPage* page, const QString& document, const dispatchmap::DocumentParts& parts,
                      bool load);
    void loadRiderView();
    void proc_SetMapInfoView(dispatchmap::InfoKind kind) override;
    void proc_ChangeWkPin(const TMyWorker& rider);
    void addStorePin(dispatchmap::MapPage* page, const QString& storeCode, const dispatchmap::MapPoint& fallback,
                     const QString& fallbackName);
    void SetDrawMapOrdBaeChaAdd(const dispatchmap::OrderOnMap& order, dispatchmap::DrawChange change);
    void SetDrawMapOrdReadyAdd(const dispatchmap::OrderOnMap& order, dispatchmap::DrawChange change);
    void SetDrawMapOrdDelete(const QString& storeCode, const QString& sequence);
    bool func_CheckMapInStoreYN(const QString& storeCode, const QString& sequence) const;
    void proc_ReadyOrderCheckDraw(const board::Order& order, bool ticked);
    void mapAlert(const QString& text);

    // Dispatch and off duty
    void btnWorkMultiBaechaClick();
    void dispatchFromMap(int sequence);
    void btnLeaveClick();

    dispatchmap::RiderList* m_riders;
    QPushButton* btnWorkAllView;
    QPushButton* btnLeave;
    QCheckBox* chkReadyDraw;

    dispatchmap::RequestedOrders* m_requests;
    Grid<dispatchmap::RequestedOrder>* cxGridDvryMultiOrder;
    QFrame* pnlReadyOrder;
    QFrame* pnlReadyOrderTop;
    QPushButton* btnWorkMultiBaecha;
    QPushButton* btnWorkMultiBaecha2;

    dispatchmap::OrderMenu* m_menu;

    dispatchmap::RequestsPlace m_layout;
    QString FLastOrdNo;
    QString FLastStatusCD;
    bool FWkAll = false;
    bool FWkDetail = false;
    bool FB_READY_DRAW = false;
};
