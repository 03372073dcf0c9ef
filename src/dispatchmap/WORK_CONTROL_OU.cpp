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
                 .keepsPin = [self](const QString& sequence) { return self->m_picked->holdsSequence(sequence); },
                 .needsStore = [self](const QString& storeCode) { return self->m_picked->storeIsPicked(storeCode); },
                 .addStorePin = [self](const board::Order& order, const MapPoint&) { self->addStorePin(order); }},
        .openFlag = &GB_WORK_CONTROL_O_OPEN,
        // A rider whose name, work or branch changed may be shown or hidden now, or stand elsewhere.
        .refiltersRiders = true,
    };
}

TFRM_WORK_CONTROL_O::TFRM_WORK_CONTROL_O(board::BoardFeed& feed, QWidget* parent)
    : ControlWindow(feed, setup(this), parent)
    , m_cards(new RiderCards(feed.changeLists(), this))
    , m_picked(new PickedOrders(feed.orders(), *Chromium1, *Chromium2, *m_held, *m_info, this))
    , btnAllWorkerView(makeButton("btnAllWorkerView", "전체배송원보기", Look::Secondary, "globe"))
{
    setObjectName("FRM_WORK_CONTROL_O");
    setWindowTitle("배송원관제(주문관제)");
    orderWindowLevels();
    layOut();
    connectControls();
    m_cards->showViews();
    m_picked->pnlReadyOrder->hide(); // until an order is picked
    m_held->setWorkPanelHeight();
    finishOpening();
}

void TFRM_WORK_CONTROL_O::layOut()
{
    QWidget* left = makePanel(
        "pnlRiders",
        makeColumn({makeRow({"총판명", grow(cccbBrName)}),
                    makeRow({m_cards->chk3001, m_cards->chk3003, m_cards->chk4001, Gap{}, "배송원 뷰 방식",
                             m_cards->radBlock, m_cards->radList, Stretch{}, "주소", m_cards->cbWkEAddrCnt}),
                    makeRow({grow(edtWorkControlWkName), m_search->search, m_search->reset}), grow(m_cards->m_views),
                    makeCard("배송원 운행현황", m_counters), makeCard("배송원 현황", m_status)}));
    left->setMinimumWidth(530);

    QWidget* right =
        makePanel("pnlMapSide", makeColumn({makeBar({btnAllWorkerView, Gap{}, m_info->chkMapInfoWK,
                                                     m_info->chkMapInfoST, m_info->chkMapInfoCU, Stretch{}}),
                                            m_picked->pnlReadyOrder, pnlWorkBaecha, grow(m_maps)}));
    right->setMinimumWidth(450);
    fill(this, makeSplitter(Qt::Horizontal, {left, grow(right)}), Spacing);
}

void TFRM_WORK_CONTROL_O::connectControls()
{
    connect(m_cards, &RiderCards::riderClicked, this, [this](int index) { riderClicked(index); });
    connect(m_cards, &RiderCards::dispatchClicked, m_picked, &PickedOrders::proc_DispatchChecked);
    connect(m_picked, &PickedOrders::dispatched, this, &TFRM_WORK_CONTROL_O::dispatched);
    onClick(m_picked->btnWorkMultiBaecha, this, [this] { m_picked->proc_DispatchChecked(FLastWkCode); });
    onClick(btnAllWorkerView, this, [this] { btnAllWorkerViewClick(); });

    connectGuarded(Chromium2, &BrowserView::loadFinished, this, "Chromium2LoadEnd", [this] { Timer2.start(); });
    connect(&Timer2, &platform::Timer::timeout, this, [this] { Timer2.stop(); });
    connectGuarded(Chromium1, &BrowserView::alertReceived, this, "Chromium1JsdialogHandler",
                   [this](const QString& text) { mapAlert(text); });
}

void TFRM_WORK_CONTROL_O::proc_AllWorkFirstRead()
{
    guarded("proc_WorkReadInfo", [this] { m_cards->fillAll(); });
    m_feed.changeLists().GSL_WK_UPDATED.clear();
    proc_wk_filter();
    showCounters();
}

void TFRM_WORK_CONTROL_O::riderUpdated(TMyWorker& rider)
{
    m_cards->update(rider, true);
}

void TFRM_WORK_CONTROL_O::riderCountsChanged(TMyWorker& rider)
{
    m_cards->update(rider, false);
}

void TFRM_WORK_CONTROL_O::proc_wk_filter()
{
    m_cards->proc_wk_filter(m_search->filter(false));
}

void TFRM_WORK_CONTROL_O::riderClicked(int index)
{
    Chromium2->forgetAll();
    if (index < 0)
        return;
    const CardRider& row = m_cards->rider(index);
    if (row.CTV_DVRY_ATTEND != Attendance::OnDuty) {
        ShowMsgBox("출근된 기사가 아닙니다.");
        m_cards->focusRider(FLastWkCode);
        return;
    }
    FMapCenterCount = 0;
    FLastWkCode = row.CTV_DVRY_WK_CODE;
    m_cards->CTV_DVRY_CARD->focusRider(index);
    proc_GetWorkOrder(FLastWkCode, false);
    dispatchmap::DocumentParts parts;
    const QString document = riderDocument(parts);
    m_maps->proc_LoadMap(Chromium2, document, parts);
}

bool TFRM_WORK_CONTROL_O::refreshesAfterOrders() const
{
    return USER_INFO.BR_DVRY_YN == u"Y" || USER_INFO.userType() == UserType::HeadOffice;
}
