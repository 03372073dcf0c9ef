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

const QString NameHint = "배 송 원 명";
const QString AddressHint = "도   착   지";
const QString StoreHint = "가 맹 점 명";

Grid<RiderRow>::Columns riderColumns()
{
    using enum ColumnKind;
    using enum ColumnVisibility;
    return {
        {{.name = "CTV_DVRY_WK_NAME", .caption = "배송원명", .width = 78, .stretch = true},
         &RiderRow::CTV_DVRY_WK_NAME},
        {{.name = "CTV_DVRY_BR_NAME", .caption = "총판명", .width = 70}, &RiderRow::CTV_DVRY_BR_NAME},
        {{.name = "CTV_DVRY_CONN", .caption = "접속", .width = 40, .alignment = Qt::AlignCenter},
         [](const RiderRow& row) { return row.CTV_DVRY_CONN == u"Y" ? QString("●") : QString("○"); }},
        {{.name = "CTV_DVRY_GPS", .caption = "GPS", .width = 40, .alignment = Qt::AlignCenter},
         [](const RiderRow& row) { return row.CTV_DVRY_GPS == u"Y" ? QString("◎") : QString(); }},
        {{.name = "CTV_DVRY_ATTEND_VIEW", .caption = "근무", .width = 48}, &RiderRow::CTV_DVRY_ATTEND_VIEW},
        {{.name = "CTV_DVRY_STATUS_3001", .caption = "배차", .kind = Number, .width = 40},
         &RiderRow::CTV_DVRY_STATUS_3001},
        {{.name = "CTV_DVRY_STATUS_3003", .caption = "출발", .kind = Number, .width = 40},
         &RiderRow::CTV_DVRY_STATUS_3003},
        {{.name = "CTV_DVRY_STATUS_4001", .caption = "완료", .kind = Number, .width = 40},
         &RiderRow::CTV_DVRY_STATUS_4001},
        {{.name = "CTV_DVRY_BIZ_NUM", .caption = "사번", .visibility = Hidden}, &RiderRow::CTV_DVRY_BIZ_NUM},
        {{.name = "CTV_DVRY_WK_CODE", .caption = "기사코드", .visibility = Hidden}, &RiderRow::CTV_DVRY_WK_CODE},
        {{.name = "CTV_DVRY_ATTEND", .visibility = Never}, &RiderRow::CTV_DVRY_ATTEND},
        {{.name = "CTV_DVRY_BR_CODE", .caption = "총판코드", .visibility = Hidden}, &RiderRow::CTV_DVRY_BR_CODE},
    };
}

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

Grid<RequestedOrder>::Columns requestColumns()
{
    using enum ColumnKind;
    using enum ColumnVisibility;
    return {
        {{.name = "DMO_ORD_CHK", .kind = Check, .width = 28, .editable = true}, &RequestedOrder::DMO_ORD_CHK},
        {{.name = "DMO_ORD_TODAY_ALL_NO", .caption = "순번", .width = 44}, &RequestedOrder::DMO_ORD_TODAY_ALL_NO},
        {{.name = "DMO_ADD_TIME", .caption = "경과시간", .kind = Number, .width = 70}, &RequestedOrder::DMO_ADD_TIME},
        {{.name = "DMO_READY_TIME", .caption = "조리시간", .width = 56, .alignment = Qt::AlignRight},
         &RequestedOrder::DMO_READY_TIME},
        {{.name = "DMO_ST_NAME", .caption = "가맹점명", .width = 110}, &RequestedOrder::DMO_ST_NAME},
        {{.name = "DMO_CU_ADDR", .caption = "고객주소", .width = 120, .stretch = true}, &RequestedOrder::DMO_CU_ADDR},
        {{.name = "DMO_DVRY_AMT", .caption = "배달대행료", .width = 68, .alignment = Qt::AlignRight},
         &RequestedOrder::DMO_DVRY_AMT},
        {{.name = "DMO_READY_CHANGE_DATE_VIEW", .caption = "요청변경시간", .width = 80, .alignment = Qt::AlignCenter},
         &RequestedOrder::DMO_READY_CHANGE_DATE_VIEW},
        {{.name = "DMO_ORD_AMT", .caption = "주문금액", .width = 68, .alignment = Qt::AlignRight},
         &RequestedOrder::DMO_ORD_AMT},
        {{.name = "DMO_ST_CODE", .visibility = Never}, &RequestedOrder::DMO_ST_CODE},
        {{.name = "DMO_ORD_STATUS", .visibility = Never}, &RequestedOrder::DMO_ORD_STATUS},
        {{.name = "DMO_ORD_NO", .visibility = Never}, &RequestedOrder::DMO_ORD_NO},
        {{.name = "DMO_CLICK_SORT", .kind = Number, .visibility = Never}, &RequestedOrder::DMO_CLICK_SORT},
        {{.name = "DMO_READY_CHANGE_DATE", .visibility = Never}, &RequestedOrder::DMO_READY_CHANGE_DATE},
        {{.name = "DMO_DVRY_TYPE_CD", .visibility = Never}, &RequestedOrder::DMO_DVRY_TYPE_CD},
        {{.name = "DMO_ORD_BR_CODE", .visibility = Never}, &RequestedOrder::DMO_ORD_BR_CODE},
    };
}

/// Read anew each time, as the settings window may have changed it.
QColor settingsColour(const QString& key)
{
    return platform::parseColorText(ENV_INI->readString("Status", key)).value_or(Qt::white);
}

} // namespace

TFRM_WORK_CONTROL::TFRM_WORK_CONTROL(board::BoardFeed& feed, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_feed(feed)
    , cccbBrName(makeNamed<board::BranchSelector>("cccbBrName", feed))
    , CTV_DVRY(makeNamed<Grid<RiderRow>>("CTV_DVRY", riderColumns(), GridOptions{.rowHeight = 25}))
    , CBT_DVRY_WA1(makeToggle("CBT_DVRY_WA1", "배차", Qt::Checked))
    , CBT_DVRY_WA3(makeToggle("CBT_DVRY_WA3", "출발", Qt::Checked))
    , CBT_DVRY_WA2(makeToggle("CBT_DVRY_WA2", "완료", Qt::Checked))
    , btnWorkAllView(makeButton("btnWorkAllView", "총판 배송원 전체 관제", Look::Primary, "globe"))
    , edtWorkControlWkName(makeEdit("edtWorkControlWkName", {.icon = "search"}))
    , btnWkNameSearch(makeButton("btnWkNameSearch", "검색"))
    , btnWkNameReset(makeButton("btnWkNameReset", "초기화"))
    , m_status(new StatusButtons)
    , m_counters(new RiderCounters)
    , btnLeave(makeButton("btnLeave", "강제\n퇴근", Look::Danger))
    , CTV_WK_ORD(makeNamed<Grid<WorkOrder>>("CTV_WK_ORD", workOrderColumns(), GridOptions{.rowHeight = 27}))
    , chkMapInfoWK(makeCheckBox("chkMapInfoWK", "배송원", Qt::Checked))
    , chkMapInfoST(makeCheckBox("chkMapInfoST", "출발지"))
    , chkMapInfoCU(makeCheckBox("chkMapInfoCU", "도착지"))
    , chkReadyDraw(makeCheckBox("chkReadyDraw", "체크배달요청지도표시", Qt::Checked))
    , cbDvryShareCall(makeCombo("cbDvryShareCall", {"전체", "내그룹", "공유그룹"}))
    , btnWorkMultiBaecha(makeButton("btnWorkMultiBaecha", "배차버튼", Look::Primary))
    , btnWorkMultiBaecha2(makeButton("btnWorkMultiBaecha2", "배차버튼", Look::Primary))
    , cxGridDvryMultiOrder(
          makeNamed<Grid<RequestedOrder>>("cxGridDvryMultiOrder", requestColumns(), GridOptions{.rowHeight = 25}))
    , edtWorkControlEaAddr(makeEdit("edtWorkControlEaAddr"))
    , edtWorkControlStName(makeEdit("edtWorkControlStName"))
    , btnReadySearch(makeButton("btnReadySearch", "검색"))
    , btnReadyReset(makeButton("btnReadyReset", "초기화"))
    , m_maps(new QStackedWidget)
    , Chromium1(makeNamed<MapPage>("Chromium1", "Map"))
    , Chromium2(makeNamed<MapPage>("Chromium2", "Map(Worker)"))
    , PPM_LIST(new QMenu(this))
    , NEtcOrderCancel(new QMenu("주문취소", this))
{
    setObjectName("FRM_WORK_CONTROL");
    setWindowTitle("배송원관제");
    m_layout = USER_SET.WorkWkControlView == 2 ? 2 : 1;
    FLastWkCode.clear();
    keepHint(edtWorkControlWkName, NameHint);
    keepHint(edtWorkControlEaAddr, AddressHint);
    keepHint(edtWorkControlStName, StoreHint);
    layOut();
    proc_SetCodeItems();

    CTV_DVRY->setKey([](const RiderRow& row) { return row.CTV_DVRY_WK_CODE; });
    CTV_DVRY->sortBy("CTV_DVRY_ATTEND");
    CTV_DVRY->setRowStyle([this](const RiderRow& row) {
        CellStyle style;
        if (row.CTV_DVRY_ATTEND != Attendance::OnDuty)
            style.background = QColor(192, 192, 192);
        else if (row.CTV_DVRY_STATUS_3001 + row.CTV_DVRY_STATUS_3003 > 0)
            style.background = QColor(149, 237, 110);
        return style;
    });
    CTV_WK_ORD->setKey([](const WorkOrder& order) { return order.CTV_WK_ORD_ORD_NO; });
    CTV_WK_ORD->setCodes("CTV_WK_ORD_STATUS_CD", session::CCB_O2);
    CTV_WK_ORD->setRowStyle([](const WorkOrder& order) {
        CellStyle style;
        if (order.CTV_WK_ORD_STATUS_CD == OrderStatus::Dispatched)
            style.background = settingsColour("CB_3001");
        else if (order.CTV_WK_ORD_STATUS_CD == OrderStatus::Departed)
            style.background = settingsColour("CB_3003");
        return style;
    });
    cxGridDvryMultiOrder->setKey([](const RequestedOrder& order) { return order.DMO_ORD_NO; });
    cxGridDvryMultiOrder->sortBy({"DMO_CLICK_SORT", Qt::DescendingOrder}, {"DMO_ADD_TIME", Qt::DescendingOrder});

    FS_WININFO_WK = chkMapInfoWK->isChecked() ? "Y" : "N";
    FS_WININFO_ST = chkMapInfoST->isChecked() ? "Y" : "N";
    FS_WININFO_CU = chkMapInfoCU->isChecked() ? "Y" : "N";
    pnlReadyOrder->setVisible(CheckAuthGrade(4));
    cbDvryShareCall->setEnabled(USER_INFO.userType() == UserType::Branch);
    riderWindowLevels();

    FWkAll = true;
    FWkDetail = true;
    FMapCenterCount = 999;
    m_feed.proc_Dvry_List();
    connectControls();
    followBoard(m_feed, this, *this);

    FB_READY_DRAW = chkReadyDraw->isChecked();
    setWorkPanelHeight();
    m_status->release(m_status->btnWkStatusOut);
    GB_WORK_CONTROL_OPEN = true;
    openWithinScreen(*this, {1400, 860});
}

TFRM_WORK_CONTROL::~TFRM_WORK_CONTROL()
{
    GB_WORK_CONTROL_OPEN = false;
}

void TFRM_WORK_CONTROL::layOut()
{
    m_maps->addWidget(Chromium1);
    m_maps->addWidget(Chromium2);
    btnLeave->hide();

    QWidget* riderSide = makePanel(
        "ATP_WORK_CONTROL",
        makeColumn({makeRow({"총판", grow(cccbBrName)}), btnWorkAllView,
                    makeRow({grow(edtWorkControlWkName), btnWkNameSearch, btnWkNameReset}), m_status, grow(CTV_DVRY),
                    makeRow({CBT_DVRY_WA1, CBT_DVRY_WA3, CBT_DVRY_WA2, Stretch{}, btnLeave}), m_counters}),
        Look::Normal);
    // Room for every shown column of the rider list, its "완료" too, beside the scroll bar.
    riderSide->setMinimumWidth(440);

    pnlWorkBaecha = makePanel("pnlWorkBaecha", makeCard("배차/출발 현황", CTV_WK_ORD));
    pnlReadyOrderTop = makePanel("pnlReadyOrderTop", makeRow({grow(edtWorkControlEaAddr), grow(edtWorkControlStName),
                                                              btnReadySearch, btnWorkMultiBaecha2, btnReadyReset}));
    pnlReadyOrder = makePanel("pnlReadyOrder",
                              makeCard(makeColumn({pnlReadyOrderTop, grow(makeRow({withWidth(btnWorkMultiBaecha, 72),
                                                                                   grow(cxGridDvryMultiOrder)}))})));
    QWidget* tools = makeBar(
        {chkMapInfoWK, chkMapInfoST, chkMapInfoCU, Gap{}, chkReadyDraw, Stretch{}, "요청 보기", cbDvryShareCall});

    QWidget* right = nullptr;
    if (m_layout == 2) {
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

void TFRM_WORK_CONTROL::proc_SetCodeItems()
{
    PPM_LIST->setObjectName("PPM_LIST");
    NEtcOrderCancel->setObjectName("NEtcOrderCancel");
    session::offerCancelReasons(NEtcOrderCancel, [this](const session::CancelReason& reason) {
        proc_ChangeStatus(OrderStatus::Cancelled, reason.code);
    });
}

void TFRM_WORK_CONTROL::connectControls()
{
    connect(m_status, &StatusButtons::changed, this,
            [this] { guarded("proc_wk_filter", [this] { proc_wk_filter(); }); });
    onClick(btnWkNameSearch, this, [this] { proc_wk_filter(); });
    connect(edtWorkControlWkName, &QLineEdit::returnPressed, this,
            [this] { guarded("proc_wk_filter", [this] { proc_wk_filter(); }); });
    onClick(btnWkNameReset, this, [this] {
        edtWorkControlWkName->setText(NameHint);
        proc_wk_filter();
    });
    onClick(btnReadySearch, this, [this] { proc_Readycall_filter(); });
    for (QLineEdit* edit : {edtWorkControlEaAddr, edtWorkControlStName})
        connect(edit, &QLineEdit::returnPressed, this,
                [this] { guarded("proc_Readycall_filter", [this] { proc_Readycall_filter(); }); });
    onClick(btnReadyReset, this, [this] {
        edtWorkControlEaAddr->setText(AddressHint);
        edtWorkControlStName->setText(StoreHint);
        proc_Readycall_filter();
    });
    connectGuarded(cbDvryShareCall, &QComboBox::currentIndexChanged, this, "cbDvryShareCallChange",
                   [this] { proc_Readycall_filter(); });
    onClick(btnWorkAllView, this, [this] { btnWorkAllViewClick(); });
    onClick(btnWorkMultiBaecha, this, [this] { btnWorkMultiBaechaClick(); });
    onClick(btnWorkMultiBaecha2, this, [this] { btnWorkMultiBaechaClick(); });
    onClick(btnLeave, this, [this] { btnLeaveClick(); });
    // The three order counts carry no action: their buttons stay down.
    for (QPushButton* button : {CBT_DVRY_WA1, CBT_DVRY_WA3, CBT_DVRY_WA2})
        connect(button, &QPushButton::clicked, button, [button] { button->setChecked(true); });

    connectGuarded(CTV_DVRY, &GridView::cellClicked, this, "CTV_DVRYCellClick",
                   [this](const GridCell& cell) { riderClicked(cell.record, Qt::LeftButton); });
    connectGuarded(CTV_DVRY, &GridView::cellRightClicked, this, "CTV_DVRYCellClick",
                   [this](const GridCell& cell) { riderClicked(cell.record, Qt::RightButton); });
    connectGuarded(CTV_WK_ORD, &GridView::cellClicked, this, "CTV_WK_ORDCellClick", [this](const GridCell& cell) {
        if (!CheckAuthGrade(4))
            return;
        const WorkOrder order = CTV_WK_ORD->record(cell.record);
        DocumentParts parts;
        const QString document = orderViewDocument(order, parts);
        proc_LoadMap(Chromium2, document, parts, true);
    });
    connectGuarded(CTV_WK_ORD, &GridView::cellRightClicked, this, "CTV_WK_ORDMouseDown",
                   [this](const GridCell& cell, const QPoint& position) { openOrderMenu(cell.record, position); });
    connectGuarded(cxGridDvryMultiOrder, &GridView::cellEdited, this, "DMO_ORD_CHKPropertiesEditValueChanged",
                   [this](const GridCell& cell) {
                       const RequestedOrder& order = cxGridDvryMultiOrder->record(cell.record);
                       requestTickChanged(order.DMO_ORD_NO, order.isTicked());
                   });

    const auto infoBox = [this](QCheckBox* box, QString& flag, const QString& kind) {
        connectGuarded(box, &QCheckBox::clicked, this, "chkMapInfoClick", [this, box, &flag, kind] {
            flag = box->isChecked() ? "Y" : "N";
            proc_SetMapInfoView(kind);
        });
    };
    infoBox(chkMapInfoWK, FS_WININFO_WK, "W");
    infoBox(chkMapInfoST, FS_WININFO_ST, "S");
    infoBox(chkMapInfoCU, FS_WININFO_CU, "C");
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

    connectGuarded(Chromium1, &BrowserView::loadFinished, this, "Chromium1LoadEnd", [this] {
        if (!FSWkAllCenterX.isEmpty())
            Timer1.start();
    });
    connect(&Timer1, &platform::Timer::timeout, this,
            [this] { guarded("moveAllRidersMapToCentre", [this] { moveAllRidersMapToCentre(); }); });
    connectGuarded(Chromium2, &BrowserView::alertReceived, this, "Chromium2JsdialogHandler",
                   [this](const QString& text) { mapAlert(text); });
}

void TFRM_WORK_CONTROL::proc_AllWorkFirstRead()
{
    guarded("proc_AllWorkFirstRead", [this] {
        CTV_DVRY->clear();
        std::vector<RiderRow> rows;
        rows.reserve(MY_WORKER.size());
        for (TMyWorker& rider : MY_WORKER) {
            rider.WkCntMsg = countsText(rider);
            rows.push_back({});
        }
        CTV_DVRY->setRecords(std::move(rows));
        int index = 0;
        for (const TMyWorker& rider : MY_WORKER)
            CTV_DVRY->modify(index++, [&](RiderRow& row) { row.CTV_DVRY_WK_CODE = rider.WkCode; });
        for (const TMyWorker& rider : MY_WORKER)
            writeRiderRow(rider);
        m_feed.changeLists().GSL_WK_UPDATED.clear();
        showCounters();
        m_counters->showOrders(m_feed.riderCounts());
    });
    proc_wk_filter();
}

void TFRM_WORK_CONTROL::writeRiderRow(const TMyWorker& rider)
{
    int record = CTV_DVRY->indexOf(rider.WkCode);
    if (record < 0)
        record = CTV_DVRY->append({.CTV_DVRY_WK_CODE = rider.WkCode});
    CTV_DVRY->replace(record, {.CTV_DVRY_WK_NAME = rider.WkName,
                               .CTV_DVRY_BR_NAME = rider.BrName,
                               .CTV_DVRY_CONN = rider.ConnectYN,
                               .CTV_DVRY_GPS = rider.GPSUseYN,
                               .CTV_DVRY_ATTEND_VIEW = workText(rider),
                               .CTV_DVRY_STATUS_3001 = rider.Wk3001Cnt,
                               .CTV_DVRY_STATUS_3003 = rider.Wk3003Cnt,
                               .CTV_DVRY_STATUS_4001 = rider.Wk4001Cnt,
                               .CTV_DVRY_BIZ_NUM = rider.WkBizNum,
                               .CTV_DVRY_WK_CODE = rider.WkCode,
                               .CTV_DVRY_ATTEND = rider.WkAttendCD,
                               .CTV_DVRY_BR_CODE = rider.BrCode});
}

void TFRM_WORK_CONTROL::proc_WorkReadInfo()
{
    board::ChangeLists& changes = m_feed.changeLists();
    guarded("proc_WorkReadInfo", [&] {
        for (const QString& code : changes.GSL_WK_UPDATED) {
            if (TMyWorker* rider = MY_WORKER.find(code)) {
                writeRiderRow(*rider);
                updateCountsText(*rider, changes);
            }
        }
    });
    changes.GSL_WK_UPDATED.clear();
    showCounters();
}

void TFRM_WORK_CONTROL::showCounters()
{
    m_counters->showRiders(m_feed.riderCounts());
}

void TFRM_WORK_CONTROL::proc_WorkChangeCount()
{
    board::ChangeLists& changes = m_feed.changeLists();
    guarded("proc_WorkChangeCount", [&] {
        m_counters->showOrders(m_feed.riderCounts());
        for (const auto& [code, order] : changes.GSL_WK_CNT_CHANGED) {
            TMyWorker* rider = MY_WORKER.find(code);
            if (!rider || CTV_DVRY->indexOf(code) < 0)
                continue;
            writeRiderRow(*rider);
            updateCountsText(*rider, changes);
            if (code == FLastWkCode)
                proc_ChangeWkPin(*rider);
        }
    });
    showCounters();
}

void TFRM_WORK_CONTROL::proc_WorkChangeInfo()
{
    board::ChangeLists& changes = m_feed.changeLists();
    if (FMapCenterCount++ == 1) {
        if (const TMyWorker* rider = MY_WORKER.find(FLastWkCode))
            Chromium2->proc_MoveMap(rider->WkLanX, rider->WkLatY);
    }
    if (!changes.GSL_WK_CNT_CHANGED.empty()) {
        proc_WorkChangeCount();
        changes.GSL_WK_CNT_CHANGED.clear();
    }
    proc_GetWorkOrder(FLastWkCode, true);
}

void TFRM_WORK_CONTROL::proc_OrderChangeMultiInfo()
{
    if (!guarded("proc_GetWorkOrder", [this] { proc_SetReadyPanelHeight(); }))
        pnlWorkBaecha->setFixedHeight(1);
    m_feed.changeLists().GSL_ORD_CHANGED.clear();
}

void TFRM_WORK_CONTROL::proc_SetReadyPanelHeight()
{
    if (m_layout != 1)
        return;
    const int records = cxGridDvryMultiOrder->recordCount();
    const bool shown = !FLastWkCode.isEmpty() && records > 0;
    pnlReadyOrder->setVisible(shown && CheckAuthGrade(4));
    cxGridDvryMultiOrder->setFixedHeight(shown ? 25 * std::min(records, 7) + 34 : 0);
}

void TFRM_WORK_CONTROL::setWorkPanelHeight()
{
    const int records = CTV_WK_ORD->recordCount();
    const int header = 30;
    pnlWorkBaecha->setVisible(records > 0 && !FLastWkCode.isEmpty());
    CTV_WK_ORD->setFixedHeight(records == 0 ? 1 : 27 * std::min(records, 6) + 2 + header);
}

void TFRM_WORK_CONTROL::proc_GetWorkOrder(const QString& riderCode, bool keep)
{
    const bool ok = guarded("proc_GetWorkOrder", [&] {
        btnLeave->hide();
        if (!keep)
            CTV_WK_ORD->clear();
        if (riderCode.isEmpty()) {
            setWorkPanelHeight();
            return;
        }
        const TMyWorker* rider = MY_WORKER.find(riderCode);
        if (rider && rider->WkAttendCD == Attendance::OnDuty && rider->ConnectYN.trimmed() == u"N")
            btnLeave->show();

        // An order that has left the rider goes from the list, with its pin and line.
        for (const QString& number : ordersLeftRider(CTV_WK_ORD->records(), m_feed.orders(), riderCode))
            removeWorkOrder(number);
        if (!rider)
            return;
        for (const WorkerOrder& held : rider->WkOrders) {
            if (const Order* order = m_feed.orders().find(held.WkOrderNo))
                proc_GetWorkOrderJsonParse(*order, order->text(RiderCode) == riderCode ? riderCode : QString());
        }
        setWorkPanelHeight();
    });
    if (!ok)
        pnlWorkBaecha->setFixedHeight(1);
}

void TFRM_WORK_CONTROL::riderClicked(int record, Qt::MouseButton button)
{
    Chromium2->forgetAll();
    if (button != Qt::LeftButton)
        return;
    const RiderRow row = CTV_DVRY->record(record);
    if (row.CTV_DVRY_ATTEND != Attendance::OnDuty) {
        ShowMsgBox("출근된 기사가 아닙니다.");
        if (const int previous = CTV_DVRY->indexOf(FLastWkCode); previous >= 0)
            CTV_DVRY->focusRecord(previous);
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

void TFRM_WORK_CONTROL::branchesChanged()
{
    GetReloadAllWokerMap();
    proc_wk_filter();
    proc_Readycall_filter();
    proc_WorkReadInfo();
}

void TFRM_WORK_CONTROL::proc_wk_filter()
{
    RiderFilter filter{
        .states = m_status->chosen(), .name = searchText(edtWorkControlWkName, NameHint), .restByAttendance = true};
    CTV_DVRY->setRecordFilter([filter](const RiderRow& row) {
        return filter.accepts(row.CTV_DVRY_ATTEND_VIEW, row.CTV_DVRY_ATTEND, row.CTV_DVRY_WK_NAME,
                              row.CTV_DVRY_BR_CODE);
    });
}

void TFRM_WORK_CONTROL::proc_Readycall_filter()
{
    const QString address = searchText(edtWorkControlEaAddr, AddressHint);
    const QString store = searchText(edtWorkControlStName, StoreHint);
    const bool branchUser = USER_INFO.userType() == UserType::Branch;
    const int share = cbDvryShareCall->currentIndex();
    const QString ownGroup = GSL_SEL_DVRY_TYPE.value(0);
    const QStringList branches = GSL_SEL_BR_CODE;
    cxGridDvryMultiOrder->setRecordFilter([=](const RequestedOrder& order) {
        if (branchUser) {
            if (share == 1 && order.DMO_DVRY_TYPE_CD != ownGroup)
                return false;
            if (share == 2 && order.DMO_DVRY_TYPE_CD == ownGroup)
                return false;
        } else if (!branches.isEmpty() && !branches.contains(order.DMO_ORD_BR_CODE)) {
            return false;
        }
        // The two searches are alternatives: a request shows when either finds it.
        if (address.isEmpty() && store.isEmpty())
            return true;
        return (!address.isEmpty() && order.DMO_CU_ADDR.contains(address))
               || (!store.isEmpty() && order.DMO_ST_NAME.contains(store));
    });
    if (!FLastWkCode.isEmpty())
        loadRiderView();
    else
        proc_LoadMap(Chromium1, {}, {}, false);
}

void TFRM_WORK_CONTROL::waitingTimesDue()
{
    for (int record = 0; record < cxGridDvryMultiOrder->recordCount(); ++record) {
        const QString since = cxGridDvryMultiOrder->record(record).DMO_READY_CHANGE_DATE;
        cxGridDvryMultiOrder->modify(record, [&](RequestedOrder& order) { order.DMO_ADD_TIME = minutesSince(since); });
    }
}

void TFRM_WORK_CONTROL::SetWorkControlFirstReadyData()
{
    for (const Order& order : m_feed.orders().shownRequests()) {
        int record = requestRecordOf(order.number());
        if (record < 0) {
            record = cxGridDvryMultiOrder->append({.DMO_ORD_NO = order.number()});
            SetReadyCallUpdate(record, order);
            SetDrawMapOrdReadyAdd(OrderOnMap::of(order), 1);
        } else {
            SetReadyCallUpdate(record, order);
        }
    }
}

void TFRM_WORK_CONTROL::SetReadyCallUpdate(int record, const Order& order)
{
    cxGridDvryMultiOrder->modify(record, [&](RequestedOrder& row) {
        const QString since = order.text(RequestedAt);
        row.DMO_CLICK_SORT = 100000;
        row.DMO_ORD_CHK = "N";
        row.DMO_CU_ADDR = order.address();
        row.DMO_ORD_TODAY_ALL_NO = order.text(DailySerial);
        row.DMO_ST_NAME = order.text(StoreName);
        row.DMO_ST_CODE = order.text(StoreCode);
        row.DMO_ST_LNG_X = order.text(StartLongitude);
        row.DMO_ST_LAT_Y = order.text(StartLatitude);
        row.DMO_ORD_NO = order.number();
        row.DMO_CU_LNG_X = order.text(DestinationLongitude);
        row.DMO_CU_LAT_Y = order.text(DestinationLatitude);
        row.DMO_ORD_STATUS = order.text(Status);
        row.DMO_ORD_AMT = amountText(order.view(GoodsAmount));
        row.DMO_DVRY_AMT = amountText(order.view(DeliveryFee));
        row.DMO_ORD_DATE = order.text(OrderedAt);
        row.DMO_READY_CHANGE_DATE = since;
        row.DMO_DVRY_TYPE_CD = order.text(Group);
        row.DMO_ORD_BR_CODE = order.text(Branch);
        row.DMO_ADD_TIME = row.DMO_ORD_DATE.isEmpty() ? 0 : minutesSince(since);
        const std::optional<LocalTime> requested = parseServerTime(since);
        row.DMO_READY_CHANGE_DATE_VIEW = requested ? formatTime(*requested, TimeFormat::HourMinute) : QString();
        row.DMO_READY_TIME = readyTimeText(order, USER_SET.COOK_VIEW_TYPE);
    });
}

int TFRM_WORK_CONTROL::requestRecordOf(const QString& orderNumber) const
{
    return cxGridDvryMultiOrder->indexOf(orderNumber);
}

int TFRM_WORK_CONTROL::requestRecordBySequence(int sequence) const
{
    const auto& records = cxGridDvryMultiOrder->records();
    for (int record = 0; record < std::ssize(records); ++record) {
        if (records[record].DMO_ORD_TODAY_ALL_NO.toInt() == sequence)
            return record;
    }
    return -1;
}

bool TFRM_WORK_CONTROL::func_CheckShareGroup(const QString& branch) const
{
    const QString type = USER_INFO.userType();
    if (type == UserType::Branch) {
        const int share = cbDvryShareCall->currentIndex();
        if (share == 1 && !GSL_SEL_BR_CODE.contains(branch))
            return false;
        if (share == 2 && GSL_SEL_BR_CODE.contains(branch))
            return false;
    }
    if (type == UserType::HeadOffice)
        return GSL_SEL_BR_CODE.contains(branch);
    return true;
}

void TFRM_WORK_CONTROL::applyOrderChange(const board::OrderChange& change)
{
    const Order& order = change.order;
    const QString number = order.number();
    const QString status = order.text(Status);
    const bool shown = change.place == board::Place::Live;
    const int record = requestRecordOf(number);

    if (shown && OrderStatus::isRequested(status)) {
        if (record < 0) {
            SetReadyCallUpdate(cxGridDvryMultiOrder->append({.DMO_ORD_NO = number}), order);
            SetDrawMapOrdReadyAdd(OrderOnMap::of(order), 1);
            return;
        }
        const RequestedOrder before = cxGridDvryMultiOrder->record(record);
        const QString ticked = before.DMO_ORD_CHK;
        const int sort = before.DMO_CLICK_SORT;
        SetReadyCallUpdate(record, order);
        cxGridDvryMultiOrder->modify(record, [&](RequestedOrder& row) {
            row.DMO_ORD_CHK = ticked;
            row.DMO_CLICK_SORT = sort;
        });
        // A corrected address may move the customer north or south only.
        if (before.DMO_CU_LNG_X != order.text(DestinationLongitude)
            || before.DMO_CU_LAT_Y != order.text(DestinationLatitude)) {
            OrderOnMap moved = OrderOnMap::of(order);
            moved.oldCustomer = before.customer();
            SetDrawMapOrdReadyAdd(moved, 2);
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
        SetDrawMapOrdBaeChaAdd(held, change.before ? 2 : 1);
    } else {
        SetDrawMapOrdDelete(onMap.AOrdStCode, onMap.ATodayAllNo);
    }
}

void TFRM_WORK_CONTROL::forgetVanishedOrders()
{
    QStringList vanished;
    for (const RequestedOrder& order : cxGridDvryMultiOrder->records()) {
        if (!m_feed.orders().find(order.DMO_ORD_NO))
            vanished << order.DMO_ORD_NO;
    }
    for (const QString& number : vanished) {
        const int record = requestRecordOf(number);
        const RequestedOrder order = cxGridDvryMultiOrder->record(record);
        cxGridDvryMultiOrder->remove(record);
        SetDrawMapOrdDelete(order.DMO_ST_CODE, order.DMO_ORD_TODAY_ALL_NO);
    }
}

void TFRM_WORK_CONTROL::tickRequest(const QString& orderNumber)
{
    const int record = requestRecordOf(orderNumber);
    if (record < 0)
        return;
    const bool ticking = !cxGridDvryMultiOrder->record(record).isTicked();
    int top = 0;
    for (int index = 0; index < cxGridDvryMultiOrder->recordCount(); ++index) {
        if (cxGridDvryMultiOrder->isRecordShown(index))
            top = std::max(top, cxGridDvryMultiOrder->record(index).DMO_CLICK_SORT);
    }
    cxGridDvryMultiOrder->modify(record, [&](RequestedOrder& order) {
        order.DMO_ORD_CHK = ticking ? "Y" : "N";
        if (ticking)
            order.DMO_CLICK_SORT = top + 1;
    });
    // Its pin stays: only a tick given in the list draws a request or takes it away.
}

void TFRM_WORK_CONTROL::requestTickChanged(const QString& orderNumber, bool ticked)
{
    const Order* order = m_feed.orders().find(orderNumber);
    if (order && FB_READY_DRAW)
        proc_ReadyOrderCheckDraw(*order, ticked);
}
