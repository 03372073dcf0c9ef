#pragma once

#include "core/records/Message.h"
#include "dispatchmap/common/ControlWindow.h"
#include "dispatchmap/rider/RequestedOrders.h"
#include "orderboard/actions/OrderMessages.h"
#include "orderboard/order/OrderOpening.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QMenu;
class QPushButton;

namespace dispatchmap {

/// One rider as the rider list shows it.
struct RiderRow {
    QString CTV_DVRY_WK_NAME;
    QString CTV_DVRY_BR_NAME;
    QString CTV_DVRY_CONN;
    QString CTV_DVRY_GPS;
    QString CTV_DVRY_ATTEND_VIEW;
    int CTV_DVRY_STATUS_3001 = 0;
    int CTV_DVRY_STATUS_3003 = 0;
    int CTV_DVRY_STATUS_4001 = 0;
    QString CTV_DVRY_BIZ_NUM;
    QString CTV_DVRY_WK_CODE;
    QString CTV_DVRY_ATTEND;
    QString CTV_DVRY_BR_CODE;
};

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

/// What a message item of the order menu adds to the message: nothing, or a number for the rider to call.
enum class RiderMessageKind { Plain = 3, CallHeadOffice = 4, CallStore = 5 };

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
    void proc_WorkReadInfo() override;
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
    using RequestedOrder = dispatchmap::RequestedOrder;
    using WorkOrder = dispatchmap::WorkOrder;
    using MapPage = dispatchmap::MapPage;

    static Setup setup(TFRM_WORK_CONTROL* self);
    void layOut();
    void connectControls();
    void proc_SetCodeItems();

    // The rider list
    void writeRiderRow(const TMyWorker& rider);
    void proc_WorkChangeCount() override;
    void riderClicked(int record, Qt::MouseButton button);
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
    QString orderViewDocument(const WorkOrder& order, dispatchmap::DocumentParts& parts);
    void proc_MakeWkOrderPins(dispatchmap::DocumentParts& parts);
    void proc_LoadMap(MapPage* page, const QString& document, const dispatchmap::DocumentParts& parts, bool load);
    void loadRiderView();
    void proc_SetMapInfoView(dispatchmap::InfoKind kind) override;
    void proc_ChangeWkPin(const TMyWorker& rider);
    void addStorePin(MapPage* page, const QString& storeCode, const dispatchmap::MapPoint& fallback,
                     const QString& fallbackName);
    void SetDrawMapOrdBaeChaAdd(const dispatchmap::OrderOnMap& order, dispatchmap::DrawChange change);
    void SetDrawMapOrdReadyAdd(const dispatchmap::OrderOnMap& order, dispatchmap::DrawChange change);
    void SetDrawMapOrdDelete(const QString& storeCode, const QString& sequence);
    bool func_CheckMapInStoreYN(const QString& storeCode, const QString& sequence) const;
    void proc_ReadyOrderCheckDraw(const board::Order& order, bool ticked);
    void mapAlert(const QString& text);

    // Dispatch, the order menu and off duty
    void btnWorkMultiBaechaClick();
    void dispatchFromMap(int sequence);
    void openOrderMenu(int record, const QPoint& position);
    void proc_WorkChkAddMenuList(QMenu* menu, const QString& orderRider, const QString& itemPrefix);
    void changeRider(const QString& riderCode);
    void changeRiderOfTicked(const QString& riderCode);
    void proc_ChangeStatus(const QString& status, const QString& reason);
    void NEtcOrderModifyClick();
    void proc_Send_Msg(dispatchmap::RiderMessageKind kind, const QString& caption);
    void directMessage();
    void btnLeaveClick();

    Grid<dispatchmap::RiderRow>* CTV_DVRY;
    QPushButton* CBT_DVRY_WA1;
    QPushButton* CBT_DVRY_WA3;
    QPushButton* CBT_DVRY_WA2;
    QPushButton* btnWorkAllView;
    QPushButton* btnLeave;
    QCheckBox* chkReadyDraw;

    dispatchmap::RequestedOrders* m_requests;
    Grid<RequestedOrder>* cxGridDvryMultiOrder;
    QFrame* pnlReadyOrder;
    QFrame* pnlReadyOrderTop;
    QPushButton* btnWorkMultiBaecha;
    QPushButton* btnWorkMultiBaecha2;

    QMenu* PPM_LIST;
    QMenu* NEtcOrderCancel;

    dispatchmap::RequestsPlace m_layout;
    QString FLastOrdNo;
    QString FLastStatusCD;
    bool FWkAll = false;
    bool FWkDetail = false;
    bool FB_READY_DRAW = false;

    // The order last right-clicked in the rider's list.
    QString FORDER_NO;
    QString FSTATUS_CD;
    QString FTODAY_ALL_NO;
    QString FWORK_CODE;
    QString FORD_TYPE_CD;
    QString FORD_ST_CODE;
};
