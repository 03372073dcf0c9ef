#include "dispatchmap/WORK_CONTROL_OU.h"

#include "core/Codes.h"
#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/SessionState.h"
#include "core/records/Organisation.h"
#include "core/records/User.h"
#include "core/text/Times.h"
#include "orderboard/grid/StatusColors.h"
#include "orderboard/panels/BranchSelector.h"
#include "orderboard/sync/BoardFeed.h"
#include "session/CodeTables.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/ScreenFit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>

using namespace dispatchmap;
using enum board::OrderField;

namespace {

Grid<CardRider>::Columns riderColumns()
{
    using enum ColumnKind;
    using enum ColumnVisibility;
    return {
        {{.name = "CTV_DVRY_WK_NAME", .caption = "배송원명", .width = 90}, &CardRider::CTV_DVRY_WK_NAME},
        {{.name = "CTV_DVRY_BIZ_NUM", .caption = "사번", .visibility = Hidden}, &CardRider::CTV_DVRY_BIZ_NUM},
        {{.name = "CTV_DVRY_ATTEND_VIEW", .caption = "근무", .width = 48}, &CardRider::CTV_DVRY_ATTEND_VIEW},
        {{.name = "CTV_DVRY_STATUS_3001", .caption = "배차", .kind = Number, .width = 40},
         &CardRider::CTV_DVRY_STATUS_3001},
        {{.name = "CTV_DVRY_STATUS_3003", .caption = "출발", .kind = Number, .width = 40},
         &CardRider::CTV_DVRY_STATUS_3003},
        {{.name = "CTV_DVRY_STATUS_4001", .caption = "완료", .kind = Number, .width = 40},
         &CardRider::CTV_DVRY_STATUS_4001},
        {{.name = "CTV_DVRY_WK_CODE", .caption = "기사코드", .visibility = Hidden}, &CardRider::CTV_DVRY_WK_CODE},
        {{.name = "CTV_DVRY_ATTEND", .visibility = Never}, &CardRider::CTV_DVRY_ATTEND},
        {{.name = "CTV_DVRY_LAST_ADDR", .caption = "최근주소", .width = 140, .stretch = true},
         &CardRider::CTV_DVRY_LAST_ADDR},
        {{.name = "CTV_DVRY_WK_BAECHA", .kind = Button, .width = 56}, "배차"},
        {{.name = "CTV_DVRY_BR_CODE", .visibility = Never}, &CardRider::CTV_DVRY_BR_CODE},
    };
}

Grid<RequestedOrder>::Columns pickedColumns()
{
    using enum ColumnKind;
    using enum ColumnVisibility;
    return {
        {{.name = "DMO_ORD_CHK", .kind = Check, .width = 28, .editable = true}, &RequestedOrder::DMO_ORD_CHK},
        {{.name = "DMO_ORD_TODAY_ALL_NO", .caption = "순번", .width = 44}, &RequestedOrder::DMO_ORD_TODAY_ALL_NO},
        {{.name = "DMO_ORD_STATUS", .caption = "주문상태", .kind = Code, .width = 60}, &RequestedOrder::DMO_ORD_STATUS},
        {{.name = "DMO_ST_NAME", .caption = "가맹점명", .width = 110}, &RequestedOrder::DMO_ST_NAME},
        {{.name = "DMO_CU_ADDR", .caption = "고객주소", .width = 150, .stretch = true}, &RequestedOrder::DMO_CU_ADDR},
        {{.name = "DMO_ORD_AMT", .caption = "주문금액", .visibility = Hidden}, &RequestedOrder::DMO_ORD_AMT},
        {{.name = "DMO_DVRY_AMT", .caption = "배달대행료", .width = 68, .alignment = Qt::AlignRight},
         &RequestedOrder::DMO_DVRY_AMT},
        {{.name = "DMO_EX_CHARGE", .caption = "할증요금", .kind = Amount, .width = 60}, &RequestedOrder::DMO_EX_CHARGE},
        {{.name = "DMO_ST_CODE", .visibility = Never}, &RequestedOrder::DMO_ST_CODE},
        {{.name = "DMO_ORD_NO", .visibility = Never}, &RequestedOrder::DMO_ORD_NO},
        {{.name = "DMO_CTH_WK_CODE", .visibility = Never}, &RequestedOrder::DMO_CTH_WK_CODE},
        {{.name = "DMO_ORD_BR_CODE", .visibility = Never}, &RequestedOrder::DMO_ORD_BR_CODE},
    };
}

Grid<WorkOrder>::Columns stripColumns()
{
    using enum ColumnKind;
    return {
        {{.name = "CTV_WK_ORD_TODAY_ALL_NO", .caption = "순번", .width = 44}, &WorkOrder::CTV_WK_ORD_TODAY_ALL_NO},
        {{.name = "CTV_WK_ORD_STATUS_CD", .caption = "상태", .kind = Code, .width = 56},
         &WorkOrder::CTV_WK_ORD_STATUS_CD},
        {{.name = "CTV_WK_ORD_ORD_ST_NAME", .caption = "발주가맹점", .width = 130}, &WorkOrder::CTV_WK_ORD_ORD_ST_NAME},
        {{.name = "CTV_WK_ORD_ADDR4", .caption = "도착지", .stretch = true}, &WorkOrder::CTV_WK_ORD_ADDR4},
        {{.name = "CTV_WK_ORD_ORD_NO", .visibility = ColumnVisibility::Never}, &WorkOrder::CTV_WK_ORD_ORD_NO},
    };
}

QString countsOfAll(const TMyWorker& rider)
{
    return rider.WkCntMsgAll;
}

} // namespace

ControlWindow::Setup TFRM_WORK_CONTROL_O::setup(TFRM_WORK_CONTROL_O* self)
{
    return {
        .flags = Qt::Window | Qt::WindowStaysOnTopHint,
        .searchName = "btnWkControlWkNameSearch",
        .resetName = "cxButton2",
        .allRidersLog = "Map(O)",
        .selectedRiderLog = "Map(O Worker)",
        .pins = {.selectedNeedsPicture = false, .newPinInfo = countsOfAll},
        .held = {.columns = stripColumns(),
                 .headerHeight = 0,
                 .keepsPin =
                     [self](const QString& sequence) {
                         return std::ranges::any_of(
                             self->cxGridDvryMultiOrder->records(),
                             [&](const RequestedOrder& picked) { return picked.DMO_ORD_TODAY_ALL_NO == sequence; });
                     },
                 .needsStore = [self](const QString& storeCode) { return self->storeIsPicked(storeCode); },
                 .addStorePin = [self](const board::Order& order, const MapPoint&) { self->addStorePin(order); }},
        .openFlag = &GB_WORK_CONTROL_O_OPEN,
    };
}

TFRM_WORK_CONTROL_O::TFRM_WORK_CONTROL_O(board::BoardFeed& feed, QWidget* parent)
    : ControlWindow(feed, setup(this), parent)
    , chk3001(makeCheckBox("chk3001", "배차", Qt::Checked))
    , chk3003(makeCheckBox("chk3003", "출발", Qt::Checked))
    , chk4001(makeCheckBox("chk4001", "완료"))
    , radBlock(makeRadio("radBlock", "배차판", Qt::Checked))
    , radList(makeRadio("radList", "목록"))
    , cbWkEAddrCnt(makeCombo("cbWkEAddrCnt", {"2", "3", "4", "5", "6", "7", "8", "9"}))
    , m_views(new QStackedWidget)
    , CTV_DVRY_CARD(makeNamed<CardBoard>("CTV_DVRY_CARD", m_riders))
    , CTV_DVRY(makeNamed<Grid<CardRider>>("CTV_DVRY", riderColumns(), GridOptions{.rowHeight = 25}))
    , btnAllWorkerView(makeButton("btnAllWorkerView", "전체배송원보기", Look::Secondary, "globe"))
    , btnWorkMultiBaecha(makeButton("btnWorkMultiBaecha", "배차\r\n버튼", Look::Primary))
    , btnSelectOrdDel(makeButton("btnSelectOrdDel", "선택\r\n삭제", Look::Danger))
    , cxGridDvryMultiOrder(makeNamed<Grid<RequestedOrder>>("cxGridDvryMultiOrder", pickedColumns(),
                                                           GridOptions{.rowHeight = 25, .headerHeight = 0}))
{
    setObjectName("FRM_WORK_CONTROL_O");
    setWindowTitle("배송원관제(주문관제)");
    orderWindowLevels();
    cbWkEAddrCnt->setCurrentText("3");
    layOut();

    CTV_DVRY->setKey([](const CardRider& rider) { return rider.CTV_DVRY_WK_CODE; });
    CTV_DVRY->sortBy({"CTV_DVRY_ATTEND"}, {"CTV_DVRY_WK_NAME"});
    cxGridDvryMultiOrder->setKey([](const RequestedOrder& order) { return order.DMO_ORD_NO; });
    cxGridDvryMultiOrder->setCodes("DMO_ORD_STATUS", session::CCB_O2);
    CTV_DVRY_CARD->slotColour = [](const QString& status) {
        using board::StatusKind;
        const int code = status.isEmpty() ? 1001 : status.toInt();
        if (code == 3001)
            return board::statusColors().of(StatusKind::Dispatched);
        if (code == 3003)
            return board::statusColors().of(StatusKind::Departed);
        if (code == 4001)
            return board::statusColors().of(StatusKind::Completed);
        return QColor();
    };

    connectControls();
    showViews();
    pnlReadyOrder->hide(); // until an order is picked
    m_held->setWorkPanelHeight();
    finishOpening();
}

void TFRM_WORK_CONTROL_O::layOut()
{
    m_views->addWidget(CTV_DVRY_CARD);
    m_views->addWidget(CTV_DVRY);

    QWidget* left =
        makePanel("pnlRiders",
                  makeColumn({makeRow({"총판명", grow(cccbBrName)}),
                              makeRow({chk3001, chk3003, chk4001, Gap{}, "배송원 뷰 방식", radBlock, radList, Stretch{},
                                       "주소", cbWkEAddrCnt}),
                              makeRow({grow(edtWorkControlWkName), m_search->search, m_search->reset}), grow(m_views),
                              makeCard("배송원 운행현황", m_counters), makeCard("배송원 현황", m_status)}));
    left->setMinimumWidth(530);

    pnlReadyOrder = makePanel("pnlReadyOrder", makeRow({withWidth(btnWorkMultiBaecha, 64), grow(cxGridDvryMultiOrder),
                                                        withWidth(btnSelectOrdDel, 64)}));
    QWidget* right =
        makePanel("pnlMapSide", makeColumn({makeBar({btnAllWorkerView, Gap{}, m_info->chkMapInfoWK,
                                                     m_info->chkMapInfoST, m_info->chkMapInfoCU, Stretch{}}),
                                            pnlReadyOrder, pnlWorkBaecha, grow(m_maps)}));
    right->setMinimumWidth(450);
    fill(this, makeSplitter(Qt::Horizontal, {left, grow(right)}), Spacing);
}

void TFRM_WORK_CONTROL_O::connectControls()
{
    for (QRadioButton* view : {radBlock, radList})
        connectGuarded(view, &QRadioButton::toggled, this, "radBlockClick", [this] { showViews(); });
    connectGuarded(cbWkEAddrCnt, &QComboBox::currentIndexChanged, this, "cbWkEAddrCntPropertiesChange",
                   [this] { CTV_DVRY_CARD->setSlotCount(cbWkEAddrCnt->currentText().toInt()); });
    for (QCheckBox* box : {chk3001, chk3003, chk4001})
        connectGuarded(box, &QCheckBox::clicked, this, "chk3001Click", [this] { proc_WorkEAddrChange(); });

    connectGuarded(CTV_DVRY_CARD, &CardBoard::cardClicked, this, "CTV_DVRY_CARDCellClick",
                   [this](int index) { riderClicked(index); });
    connectGuarded(CTV_DVRY_CARD, &CardBoard::dispatchClicked, this, "CTV_DVRY_CARD_BAECHA_BTNClick",
                   [this](int index) { proc_DispatchChecked(m_riders.at(index).CTV_DVRY_WK_CODE); });
    connectGuarded(CTV_DVRY, &GridView::cellClicked, this, "CTV_DVRYCellClick", [this](const GridCell& cell) {
        riderClicked(riderIndexOf(CTV_DVRY->record(cell.record).CTV_DVRY_WK_CODE));
    });
    connectGuarded(CTV_DVRY, &GridView::buttonClicked, this, "CTV_DVRY_WK_BAECHAClick", [this](const GridCell& cell) {
        proc_DispatchChecked(CTV_DVRY->record(cell.record).CTV_DVRY_WK_CODE);
    });
    onClick(btnWorkMultiBaecha, this, [this] { proc_DispatchChecked(FLastWkCode); });
    onClick(btnSelectOrdDel, this, [this] { btnSelectOrdDelClick(); });
    onClick(btnAllWorkerView, this, [this] { btnAllWorkerViewClick(); });

    connectGuarded(Chromium2, &BrowserView::loadFinished, this, "Chromium2LoadEnd", [this] { Timer2.start(); });
    connect(&Timer2, &platform::Timer::timeout, this, [this] { Timer2.stop(); });
    connectGuarded(Chromium1, &BrowserView::alertReceived, this, "Chromium1JsdialogHandler",
                   [this](const QString& text) { mapAlert(text); });
}

void TFRM_WORK_CONTROL_O::showViews()
{
    const bool cards = radBlock->isChecked();
    const QString focused = focusedRider() >= 0 ? m_riders.at(focusedRider()).CTV_DVRY_WK_CODE : QString();
    m_views->setCurrentWidget(cards ? static_cast<QWidget*>(CTV_DVRY_CARD) : CTV_DVRY);
    for (QWidget* control : std::initializer_list<QWidget*>{chk3001, chk3003, chk4001, cbWkEAddrCnt})
        control->setVisible(cards);
    if (const int index = riderIndexOf(focused); index >= 0) {
        CTV_DVRY_CARD->focusRider(index);
        CTV_DVRY->focusRecord(CTV_DVRY->indexOf(focused));
    }
}

int TFRM_WORK_CONTROL_O::focusedRider() const
{
    if (radBlock->isChecked())
        return CTV_DVRY_CARD->focusedRider();
    const CardRider* rider = CTV_DVRY->focusedRecord();
    return rider ? riderIndexOf(rider->CTV_DVRY_WK_CODE) : -1;
}

int TFRM_WORK_CONTROL_O::riderIndexOf(const QString& code) const
{
    const auto found = std::ranges::find(m_riders, code, &CardRider::CTV_DVRY_WK_CODE);
    return found == m_riders.end() ? -1 : static_cast<int>(found - m_riders.begin());
}

void TFRM_WORK_CONTROL_O::proc_AllWorkFirstRead()
{
    guarded("proc_WorkReadInfo", [this] {
        m_riders.clear();
        m_riders.reserve(MY_WORKER.size());
        std::vector<CardRider> rows;
        for (TMyWorker& rider : MY_WORKER) {
            m_riders.push_back({.CTV_DVRY_WK_CODE = rider.WkCode});
            fillRider(static_cast<int>(m_riders.size()) - 1, rider);
            rows.push_back(m_riders.back());
        }
        CTV_DVRY->setRecords(std::move(rows));
    });
    m_feed.changeLists().GSL_WK_UPDATED.clear();
    proc_wk_filter();
    showCounters();
}

void TFRM_WORK_CONTROL_O::fillRider(int index, const TMyWorker& rider)
{
    CardRider& row = m_riders.at(index);
    row.CTV_DVRY_WK_NAME = rider.WkName;
    row.CTV_DVRY_BIZ_NUM = rider.WkBizNum;
    row.CTV_DVRY_BR_CODE = rider.BrCode;
    row.CTV_DVRY_ATTEND_VIEW = workText(rider);
    row.CTV_DVRY_ATTEND = rider.WkAttendCD;
    row.CTV_DVRY_STATUS_3001 = rider.Wk3001Cnt;
    row.CTV_DVRY_STATUS_3003 = rider.Wk3003Cnt;
    row.CTV_DVRY_STATUS_4001 = rider.Wk4001Cnt;
    row.CTV_DVRY_LAST_ADDR =
        rider.WkOrders.size() > 0 ? rider.WkOrders[rider.WkOrders.size() - 1].WkOrderEAddr : QString();
    updateCountsText(*MY_WORKER.find(rider.WkCode), m_feed.changeLists());
    row.CTV_DVRY_CARD_DVRY_CNT = rider.WkCntMsg;
    proc_SetCardEAddr(row, rider);
    const int record = CTV_DVRY->indexOf(rider.WkCode);
    if (record >= 0)
        CTV_DVRY->replace(record, row);
}

void TFRM_WORK_CONTROL_O::proc_SetCardEAddr(CardRider& row, const TMyWorker& rider) const
{
    int slot = 0;
    const auto take = [&](const QString& status) {
        for (int index = rider.WkOrders.size() - 1; index >= 0 && slot < 9; --index) {
            const WorkerOrder& order = rider.WkOrders[index];
            if (order.WkOrderStatusCD != status)
                continue;
            const bool timed = !order.WkOrderReadyChangeDate.isEmpty() && status != OrderStatus::Completed;
            row.addresses.at(slot++) = {timed ? GetPassMin(order.WkOrderReadyChangeDate, ManyMinutes::Plus) : QString(),
                                        order.WkOrderEAddr, status};
        }
    };
    if (chk3001->isChecked())
        take(OrderStatus::Dispatched);
    if (chk3003->isChecked())
        take(OrderStatus::Departed);
    if (chk4001->isChecked())
        take(OrderStatus::Completed);
    for (; slot < 9; ++slot)
        row.addresses.at(slot) = {};
}

void TFRM_WORK_CONTROL_O::proc_WorkReadInfo()
{
    board::ChangeLists& changes = m_feed.changeLists();
    guarded("proc_WorkReadInfo", [&] {
        for (const QString& code : changes.GSL_WK_UPDATED) {
            const TMyWorker* rider = MY_WORKER.find(code);
            if (!rider)
                continue;
            int index = riderIndexOf(code);
            if (index < 0) {
                m_riders.push_back({.CTV_DVRY_WK_CODE = code});
                CTV_DVRY->append(m_riders.back());
                index = static_cast<int>(m_riders.size()) - 1;
            }
            fillRider(index, *rider);
        }
    });
    changes.GSL_WK_UPDATED.clear();
    // A rider whose name, work or branch changed may be shown or hidden now, or stand elsewhere.
    proc_wk_filter();
    showCounters();
}

void TFRM_WORK_CONTROL_O::proc_WorkChangeCount()
{
    board::ChangeLists& changes = m_feed.changeLists();
    guarded("proc_WorkChangeCount", [&] {
        m_counters->showOrders(m_feed.riderCounts());
        for (const auto& [code, order] : changes.GSL_WK_CNT_CHANGED) {
            const TMyWorker* rider = MY_WORKER.find(code);
            const int index = riderIndexOf(code);
            if (rider && index >= 0)
                fillRider(index, *rider);
        }
    });
    proc_wk_filter();
    showCounters();
}

void TFRM_WORK_CONTROL_O::proc_WorkEAddrChange()
{
    guarded("proc_WorkEAddrChange", [this] {
        for (int index = 0; index < std::ssize(m_riders); ++index) {
            if (const TMyWorker* rider = MY_WORKER.find(m_riders[index].CTV_DVRY_WK_CODE))
                fillRider(index, *rider);
        }
    });
    CTV_DVRY_CARD->viewport()->update();
}

void TFRM_WORK_CONTROL_O::proc_wk_filter()
{
    const RiderFilter filter = m_search->filter(false);
    const auto accepts = [filter](const CardRider& row) {
        return filter.accepts(row.CTV_DVRY_ATTEND_VIEW, row.CTV_DVRY_ATTEND, row.CTV_DVRY_WK_NAME,
                              row.CTV_DVRY_BR_CODE);
    };
    CTV_DVRY->setRecordFilter(accepts);
    std::vector<int> shown;
    for (int index = 0; index < std::ssize(m_riders); ++index) {
        if (accepts(m_riders[index]))
            shown.push_back(index);
    }
    std::ranges::stable_sort(shown, [this](int left, int right) {
        const CardRider& a = m_riders[left];
        const CardRider& b = m_riders[right];
        return std::tie(a.CTV_DVRY_ATTEND, a.CTV_DVRY_WK_NAME) < std::tie(b.CTV_DVRY_ATTEND, b.CTV_DVRY_WK_NAME);
    });
    CTV_DVRY_CARD->setShown(std::move(shown));
}

void TFRM_WORK_CONTROL_O::riderClicked(int index)
{
    Chromium2->forgetAll();
    if (index < 0)
        return;
    const CardRider& row = m_riders.at(index);
    if (row.CTV_DVRY_ATTEND != Attendance::OnDuty) {
        ShowMsgBox("출근된 기사가 아닙니다.");
        const int previous = riderIndexOf(FLastWkCode);
        CTV_DVRY_CARD->focusRider(previous);
        if (previous >= 0)
            CTV_DVRY->focusRecord(CTV_DVRY->indexOf(FLastWkCode));
        return;
    }
    FMapCenterCount = 0;
    FLastWkCode = row.CTV_DVRY_WK_CODE;
    CTV_DVRY_CARD->focusRider(index);
    proc_GetWorkOrder(FLastWkCode, false);
    dispatchmap::DocumentParts parts;
    const QString document = riderDocument(parts);
    m_maps->proc_LoadMap(Chromium2, document, parts);
}

bool TFRM_WORK_CONTROL_O::refreshesAfterOrders() const
{
    return USER_INFO.BR_DVRY_YN == u"Y" || USER_INFO.userType() == UserType::HeadOffice;
}
