#include "dispatchmap/WORK_CONTROLU.h"

#include "core/Codes.h"
#include "core/Guard.h"
#include "core/Installation.h"
#include "core/Log.h"
#include "core/MessageBox.h"
#include "core/Rights.h"
#include "core/SessionState.h"
#include "core/records/Organisation.h"
#include "core/records/User.h"
#include "core/request/Actions.h"
#include "core/text/Times.h"
#include "orderboard/panels/BranchSelector.h"
#include "orderboard/sync/BoardFeed.h"
#include "platform/ColorText.h"
#include "session/CodeTables.h"
#include "session/Settings.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/ScreenFit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QStackedWidget>

using namespace dispatchmap;
using board::Order;
using enum board::OrderField;

namespace {

Grid<WorkOrder>::Columns workOrderColumns()
{
    using enum ColumnKind;
    return {
        {{.name = "CTV_WK_ORD_CHK", .caption = "서비스", .kind = Check, .width = 48, .editable = true},
         &WorkOrder::CTV_WK_ORD_CHK},
        {{.name = "CTV_WK_ORD_TODAY_ALL_NO", .caption = "순번", .width = 48}, &WorkOrder::CTV_WK_ORD_TODAY_ALL_NO},
        {{.name = "CTV_WK_ORD_STATUS_CD", .caption = "상태", .kind = Code, .width = 56},
         &WorkOrder::CTV_WK_ORD_STATUS_CD},
        {{.name = "CTV_WK_ORD_ORD_ST_NAME", .caption = "발주가맹점", .width = 130}, &WorkOrder::CTV_WK_ORD_ORD_ST_NAME},
        {{.name = "CTV_WK_ORD_ADDR4", .caption = "도착지", .stretch = true}, &WorkOrder::CTV_WK_ORD_ADDR4},
        {{.name = "CTV_WK_ORD_ORD_NO", .caption = "주문번호", .visibility = ColumnVisibility::Never},
         &WorkOrder::CTV_WK_ORD_ORD_NO},
    };
}

/// Read anew each time, as the settings window may have changed it.
QColor settingsColour(const QString& key)
{
    return platform::parseColorText(ENV_INI->readString("Status", key)).value_or(Qt::white);
}

} // namespace

ControlWindow::Setup TFRM_WORK_CONTROL::setup(TFRM_WORK_CONTROL* self)
{
    return {
        .flags = Qt::Window,
        .searchName = "btnWkNameSearch",
        .resetName = "btnWkNameReset",
        .allRidersLog = "Map",
        .selectedRiderLog = "Map(Worker)",
        .pins = {.selectedNeedsPicture = true, .newPinInfo = func_WkPinInfo},
        .held = {.columns = workOrderColumns(),
                 .headerHeight = GridOptions{}.headerHeight,
                 .riderSelected = [self] { return !self->FLastWkCode.isEmpty(); },
                 .unknownRiderKeepsHeight = true,
                 .failureShrinksPanel = true,
                 // A request of the same order keeps its pin and line wherever it stands among the requests.
                 .keepsPin = [self](const QString& sequence) { return self->m_requests->holdsSequence(sequence); },
                 .needsStore = [self](const QString& storeCode) { return self->m_requests->holdsStore(storeCode); },
                 .storePinFirst = true,
                 .addStorePin =
                     [self](const Order& order, const MapPoint& store) {
                         const QString code = order.text(StoreCode);
                         if (!self->m_held->holdsStore(code) && !self->m_requests->holdsStore(code))
                             self->addStorePin(self->Chromium2, code, store, order.text(StoreName));
                     },
                 .loading =
                     [self](const TMyWorker* rider) {
                         self->btnLeave->setVisible(rider && rider->WkAttendCD == Attendance::OnDuty
                                                    && rider->ConnectYN.trimmed() == u"N");
                     }},
        .openFlag = &GB_WORK_CONTROL_OPEN,
    };
}

TFRM_WORK_CONTROL::TFRM_WORK_CONTROL(board::BoardFeed& feed, QWidget* parent)
    : ControlWindow(feed, setup(this), parent)
    , m_riders(new RiderList(this))
    , btnWorkAllView(makeButton("btnWorkAllView", "총판 배송원 전체 관제", Look::Primary, "globe"))
    , btnLeave(makeButton("btnLeave", "강제\n퇴근", Look::Danger))
    , chkReadyDraw(makeCheckBox("chkReadyDraw", "체크배달요청지도표시", Qt::Checked))
    , m_requests(new RequestedOrders(this))
    , cxGridDvryMultiOrder(m_requests->cxGridDvryMultiOrder)
    , btnWorkMultiBaecha(makeButton("btnWorkMultiBaecha", "배차버튼", Look::Primary))
    , btnWorkMultiBaecha2(makeButton("btnWorkMultiBaecha2", "배차버튼", Look::Primary))
    , m_menu(new OrderMenu(feed.orders(), *m_held, this))
    , m_layout(USER_SET.WorkWkControlView == 2 ? RequestsPlace::LeftOfMap : RequestsPlace::AboveRiderOrders)
{
    setObjectName("FRM_WORK_CONTROL");
    setWindowTitle("배송원관제");
    FLastWkCode.clear();
    layOut();

    CTV_WK_ORD->setRowStyle([](const WorkOrder& order) {
        CellStyle style;
        if (order.CTV_WK_ORD_STATUS_CD == OrderStatus::Dispatched)
            style.background = settingsColour("CB_3001");
        else if (order.CTV_WK_ORD_STATUS_CD == OrderStatus::Departed)
            style.background = settingsColour("CB_3003");
        return style;
    });

    pnlReadyOrder->setVisible(CheckAuthGrade(4));
    riderWindowLevels();

    FWkAll = true;
    FWkDetail = true;
    FMapCenterCount = 999;
    m_feed.proc_Dvry_List();
    connectControls();

    FB_READY_DRAW = chkReadyDraw->isChecked();
    m_held->setWorkPanelHeight();
    finishOpening();
}

void TFRM_WORK_CONTROL::layOut()
{
    btnLeave->hide();

    QWidget* riderSide = makePanel("ATP_WORK_CONTROL",
                                   makeColumn({makeRow({"총판", grow(cccbBrName)}), btnWorkAllView,
                                               makeRow({grow(edtWorkControlWkName), m_search->search, m_search->reset}),
                                               m_status, grow(m_riders->CTV_DVRY),
                                               makeRow({m_riders->CBT_DVRY_WA1, m_riders->CBT_DVRY_WA3,
                                                        m_riders->CBT_DVRY_WA2, Stretch{}, btnLeave}),
                                               m_counters}),
                                   Look::Normal);
    // Room for every shown column of the rider list, its "완료" too, beside the scroll bar.
    riderSide->setMinimumWidth(440);

    pnlReadyOrderTop = makePanel(
        "pnlReadyOrderTop", makeRow({grow(m_requests->edtWorkControlEaAddr), grow(m_requests->edtWorkControlStName),
                                     m_requests->btnReadySearch, btnWorkMultiBaecha2, m_requests->btnReadyReset}));
    pnlReadyOrder = makePanel("pnlReadyOrder",
                              makeCard(makeColumn({pnlReadyOrderTop, grow(makeRow({withWidth(btnWorkMultiBaecha, 76),
                                                                                   grow(cxGridDvryMultiOrder)}))})));
    QWidget* tools = makeBar({m_info->chkMapInfoWK, m_info->chkMapInfoST, m_info->chkMapInfoCU, Gap{}, chkReadyDraw,
                              Stretch{}, "요청 보기", m_requests->cbDvryShareCall});

    QWidget* right = nullptr;
    if (m_layout == RequestsPlace::LeftOfMap) {
        btnWorkMultiBaecha->hide();
        QWidget* mapArea = makePanel("pnlMapArea", makeColumn({pnlWorkBaecha, grow(m_maps)}));
        // The requests start 420 wide; the splitter at their right edge lets the operator give them more or less.
        QSplitter* splitter = makeSplitter(Qt::Horizontal, {pnlReadyOrder, grow(mapArea)});
        pnlReadyOrder->setMinimumWidth(240);
        splitter->setSizes({420, QWIDGETSIZE_MAX});
        right = makePanel("pnlMapSide", makeColumn({tools, grow(splitter)}));
    } else {
        pnlReadyOrderTop->hide();
        cxGridDvryMultiOrder->setHeaderHeight(0);
        right = makePanel("pnlMapSide", makeColumn({tools, pnlReadyOrder, pnlWorkBaecha, grow(m_maps)}));
    }
    fill(this, makeSplitter(Qt::Horizontal, {riderSide, grow(right)}), Spacing);
}

void TFRM_WORK_CONTROL::connectControls()
{
    connect(m_requests, &RequestedOrders::searched, this,
            [this] { guarded("proc_Readycall_filter", [this] { proc_Readycall_filter(); }); });
    onClick(btnWorkAllView, this, [this] { btnWorkAllViewClick(); });
    onClick(btnWorkMultiBaecha, this, [this] { btnWorkMultiBaechaClick(); });
    onClick(btnWorkMultiBaecha2, this, [this] { btnWorkMultiBaechaClick(); });
    onClick(btnLeave, this, [this] { btnLeaveClick(); });
    connect(m_riders, &RiderList::riderClicked, this, &TFRM_WORK_CONTROL::riderClicked);
    connect(m_menu, &OrderMenu::modifyRequested, this, &TFRM_WORK_CONTROL::modifyRequested);
    connect(m_menu, &OrderMenu::messagePrepared, this, &TFRM_WORK_CONTROL::messagePrepared);
    connect(m_menu, &OrderMenu::composeRequested, this, &TFRM_WORK_CONTROL::composeRequested);
    connectGuarded(CTV_WK_ORD, &GridView::cellClicked, this, "CTV_WK_ORDCellClick", [this](const GridCell& cell) {
        if (!CheckAuthGrade(4))
            return;
        const WorkOrder order = CTV_WK_ORD->record(cell.record);
        DocumentParts parts;
        const QString document = orderViewDocument(order, parts);
        proc_LoadMap(Chromium2, document, parts, true);
    });
    connectGuarded(CTV_WK_ORD, &GridView::cellRightClicked, this, "CTV_WK_ORDMouseDown",
                   [this](const GridCell& cell, const QPoint& position) {
                       m_menu->openOrderMenu(CTV_WK_ORD->record(cell.record), position);
                   });
    connectGuarded(cxGridDvryMultiOrder, &GridView::cellEdited, this, "DMO_ORD_CHKPropertiesEditValueChanged",
                   [this](const GridCell& cell) {
                       const RequestedOrder& order = cxGridDvryMultiOrder->record(cell.record);
                       requestTickChanged(order.DMO_ORD_NO, order.isTicked());
                   });

    connectGuarded(chkReadyDraw, &QCheckBox::clicked, this, "chkReadyDrawClick", [this] {
        FB_READY_DRAW = chkReadyDraw->isChecked();
        if (FLastWkCode.isEmpty())
            return;
        Chromium2->forgetAll();
        FMapCenterCount = 0;
        proc_GetWorkOrder(FLastWkCode, false);
        loadRiderView();
        proc_SetReadyPanelHeight();
        proc_WorkChangeInfo();
    });

    connectGuarded(Chromium2, &BrowserView::alertReceived, this, "Chromium2JsdialogHandler",
                   [this](const QString& text) { mapAlert(text); });
}

void TFRM_WORK_CONTROL::proc_AllWorkFirstRead()
{
    guarded("proc_AllWorkFirstRead", [this] {
        m_riders->proc_AllWorkFirstRead();
        m_feed.changeLists().GSL_WK_UPDATED.clear();
        showCounters();
        m_counters->showOrders(m_feed.riderCounts());
    });
    proc_wk_filter();
}

void TFRM_WORK_CONTROL::riderUpdated(TMyWorker& rider)
{
    m_riders->writeRiderRow(rider);
    updateCountsText(rider, m_feed.changeLists());
}

void TFRM_WORK_CONTROL::riderCountsChanged(TMyWorker& rider)
{
    if (!m_riders->holdsRider(rider.WkCode))
        return;
    riderUpdated(rider);
    if (rider.WkCode == FLastWkCode)
        proc_ChangeWkPin(rider);
}

void TFRM_WORK_CONTROL::proc_OrderChangeMultiInfo()
{
    if (!guarded("proc_GetWorkOrder", [this] { proc_SetReadyPanelHeight(); }))
        pnlWorkBaecha->setFixedHeight(1);
    m_feed.changeLists().GSL_ORD_CHANGED.clear();
}

void TFRM_WORK_CONTROL::proc_SetReadyPanelHeight()
{
    if (m_layout != RequestsPlace::AboveRiderOrders)
        return;
    const int records = cxGridDvryMultiOrder->recordCount();
    const bool shown = !FLastWkCode.isEmpty() && records > 0;
    pnlReadyOrder->setVisible(shown && CheckAuthGrade(4));
    cxGridDvryMultiOrder->setFixedHeight(shown ? 25 * std::min(records, 7) + 34 : 0);
}

void TFRM_WORK_CONTROL::riderClicked(const RiderRow& row, Qt::MouseButton button)
{
    Chromium2->forgetAll();
    if (button != Qt::LeftButton)
        return;
    if (row.CTV_DVRY_ATTEND != Attendance::OnDuty) {
        ShowMsgBox("출근된 기사가 아닙니다.");
        m_riders->focusRider(FLastWkCode);
        return;
    }
    selectRider(row.CTV_DVRY_WK_CODE);
}

void TFRM_WORK_CONTROL::selectRider(const QString& code)
{
    FMapCenterCount = 0;
    FLastWkCode = code;
    proc_GetWorkOrder(FLastWkCode, false);
    loadRiderView();
    proc_SetReadyPanelHeight();
    proc_WorkChangeInfo();
}

void TFRM_WORK_CONTROL::btnWorkAllViewClick()
{
    proc_GetWorkOrder({}, false);
    DocumentParts parts;
    const QString document = func_MakeMapJson({}, {}, {}, {}, {}, {}, parts);
    proc_LoadMap(Chromium1, document, parts, FWkAll);
    proc_SetReadyPanelHeight();
}

void TFRM_WORK_CONTROL::GetReloadAllWokerMap()
{
    FWkAll = true;
    DocumentParts parts;
    const QString document = func_MakeMapJson({}, {}, {}, {}, {}, {}, parts);
    proc_LoadMap(Chromium1, document, parts, true);
    FWkAll = false;
    proc_GetWorkOrder({}, false);
    proc_SetReadyPanelHeight();
}

void TFRM_WORK_CONTROL::proc_wk_filter()
{
    m_riders->proc_wk_filter(m_search->filter(true));
}

void TFRM_WORK_CONTROL::proc_Readycall_filter()
{
    m_requests->proc_Readycall_filter();
    if (!FLastWkCode.isEmpty())
        loadRiderView();
    else
        proc_LoadMap(Chromium1, {}, {}, false);
}

void TFRM_WORK_CONTROL::waitingTimesDue()
{
    m_requests->waitingTimesDue();
}

void TFRM_WORK_CONTROL::SetWorkControlFirstReadyData()
{
    for (const Order& order : m_feed.orders().shownRequests()) {
        int record = m_requests->requestRecordOf(order.number());
        if (record < 0) {
            record = cxGridDvryMultiOrder->append({.DMO_ORD_NO = order.number()});
            m_requests->SetReadyCallUpdate(record, order);
            SetDrawMapOrdReadyAdd(OrderOnMap::of(order), DrawChange::Added);
        } else {
            m_requests->SetReadyCallUpdate(record, order);
        }
    }
}

void TFRM_WORK_CONTROL::applyOrderChange(const board::OrderChange& change)
{
    const Order& order = change.order;
    const QString number = order.number();
    const QString status = order.text(Status);
    const bool shown = change.place == board::Place::Live;
    const int record = m_requests->requestRecordOf(number);

    if (shown && OrderStatus::isRequested(status)) {
        if (record < 0) {
            m_requests->SetReadyCallUpdate(cxGridDvryMultiOrder->append({.DMO_ORD_NO = number}), order);
            SetDrawMapOrdReadyAdd(OrderOnMap::of(order), DrawChange::Added);
            return;
        }
        const RequestedOrder before = cxGridDvryMultiOrder->record(record);
        const bool ticked = before.DMO_ORD_CHK;
        const int sort = before.DMO_CLICK_SORT;
        m_requests->SetReadyCallUpdate(record, order);
        cxGridDvryMultiOrder->modify(record, [&](RequestedOrder& row) {
            row.DMO_ORD_CHK = ticked;
            row.DMO_CLICK_SORT = sort;
        });
        // A corrected address may move the customer north or south only.
        if (before.DMO_CU_LNG_X != order.text(DestinationLongitude)
            || before.DMO_CU_LAT_Y != order.text(DestinationLatitude)) {
            OrderOnMap moved = OrderOnMap::of(order);
            moved.oldCustomer = before.customer();
            SetDrawMapOrdReadyAdd(moved, DrawChange::Changed);
        }
        return;
    }

    const OrderOnMap onMap = OrderOnMap::of(order);
    if (record >= 0) {
        cxGridDvryMultiOrder->remove(record);
        if (status == OrderStatus::Dispatched || status == OrderStatus::Departed)
            SetDrawMapOrdDelete(onMap.AOrdStCode, onMap.ATodayAllNo);
    }
    // An order taken from the selected rider leaves the rider's list with its pin and line.
    if (change.before && change.before->text(RiderCode) == FLastWkCode && onMap.AWkCode != FLastWkCode)
        removeWorkOrder(number);
    if (shown && (status == OrderStatus::Dispatched || status == OrderStatus::Departed)) {
        OrderOnMap held = onMap;
        if (change.before)
            held.oldCustomer = customerOf(*change.before);
        SetDrawMapOrdBaeChaAdd(held, change.before ? DrawChange::Changed : DrawChange::Added);
    } else {
        SetDrawMapOrdDelete(onMap.AOrdStCode, onMap.ATodayAllNo);
    }
}

void TFRM_WORK_CONTROL::forgetVanishedOrders()
{
    for (const QString& number : m_requests->vanished(m_feed.orders())) {
        const int record = m_requests->requestRecordOf(number);
        const RequestedOrder order = cxGridDvryMultiOrder->record(record);
        cxGridDvryMultiOrder->remove(record);
        SetDrawMapOrdDelete(order.DMO_ST_CODE, order.DMO_ORD_TODAY_ALL_NO);
    }
}

void TFRM_WORK_CONTROL::requestTickChanged(const QString& orderNumber, bool ticked)
{
    const Order* order = m_feed.orders().find(orderNumber);
    if (order && FB_READY_DRAW)
        proc_ReadyOrderCheckDraw(*order, ticked);
}
