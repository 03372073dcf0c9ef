/*
 * Offers the riders who can take an order and sends the dispatch for the one picked. openFor keeps
 * the order's number and status, filters MY_WORKER into the grid and shows the window only when a
 * rider is left. Clicking a name, pressing the row's button or activating a record all end in
 * dispatchTo, which relies on the number and status that openFor stored.
 */
#include "orderboard/actions/RiderPicker.h"

#include "core/Codes.h"
#include "core/Guard.h"
#include "core/Log.h"
#include "core/MessageBox.h"
#include "core/records/Organisation.h"
#include "core/request/Actions.h"
#include "core/text/Formats.h"
#include "core/text/Language.h"
#include "orderboard/actions/OrderRequests.h"
#include "platform/Clock.h"
#include "widgets/Controls.h"

#include <QPointer>

using namespace board;

namespace {

// Must stay the index of the name column in riderColumns, since a click there dispatches at once.
constexpr int NameColumn = 0;

CellValue connectionMark(const TMyWorker& rider)
{
    return rider.ConnectYN == u"Y" ? Theme::icon("wifi", Theme::Color::Success).pixmap(16) : CellValue();
}

Grid<TMyWorker>::Columns riderColumns()
{
    using enum ColumnKind;
    return {
        {{.name = "CDV_WK_NAME", .caption = "기사명", .stretch = true}, &TMyWorker::WkName},
        {{.name = "CDV_CONNECT_VIEW", .caption = "접속", .kind = Picture, .width = 52}, connectionMark},
        {{.name = "CDV_BR_NAME", .caption = "총판명", .stretch = true}, &TMyWorker::BrName},
        {{.name = "CDV_WK_TEL", .caption = "연락처", .width = 120, .alignment = Qt::AlignCenter},
         [](const TMyWorker& rider) { return FormatTelNo(rider.WkTel); }},
        {{.name = "CDV_BAECHA_START_CNT", .caption = "운행(배차+출발)", .kind = Number, .width = 120},
         [](const TMyWorker& rider) { return qint64(rider.Wk3001Cnt) + rider.Wk3003Cnt; }},
        {{.name = "CDV_SELECT_BAECHA", .caption = "지정배차", .kind = Button}, "배차지정"},
    };
}

// All three must hold: a record in normal state, a rider on duty, and a branch among those in
// GSL_SEL_BR_CODE.
bool canTakeOrders(const TMyWorker& rider)
{
    return rider.DataStatus == DataStatus::Normal && rider.WkAttendCD == Attendance::OnDuty
           && GSL_SEL_BR_CODE.contains(rider.BrCode);
}

} // namespace

TFRM_ORD_WORK::TFRM_ORD_WORK(QWidget* parent)
    : Popup("배송원 배차", parent)
    , CTV_DVRY_VIEW(makeNamed<Grid<TMyWorker>>("CTV_DVRY_VIEW", riderColumns(),
                                               GridOptions{.rowHeight = 30, .movableColumns = false}))
{
    setObjectName("FRM_ORD_WORK");
    setContent(CTV_DVRY_VIEW);
    resize(660, 460);

    connectGuarded(CTV_DVRY_VIEW, &GridView::cellClicked, this, "CTV_DVRY_VIEWCellClick", [this](const GridCell& cell) {
        if (cell.column == NameColumn)
            dispatchTo(cell.record);
    });
    connectGuarded(CTV_DVRY_VIEW, &GridView::buttonClicked, this, "CTV_DVRY_VIEWColumn5PropertiesButtonClick",
                   [this](const GridCell& cell) { dispatchTo(cell.record); });
    connectGuarded(CTV_DVRY_VIEW, &GridView::recordActivated, this, "CTV_DVRY_VIEWKeyDown", &TFRM_ORD_WORK::dispatchTo);
}

void TFRM_ORD_WORK::openFor(const Order& order)
{
    FORDER_NO = order.number();
    FORDER_STATUS_CD = order.text(OrderField::Status);
    func_GetWorkAbleList();
    if (CTV_DVRY_VIEW->recordCount() > 0) {
        popUp();
    } else {
        // The window may still be open from an earlier order, so it is hidden before the message.
        hide();
        ShowMsgBox(LAN_NO_RIDER);
    }
}

void TFRM_ORD_WORK::func_GetWorkAbleList()
{
    std::vector<TMyWorker> riders;
    std::ranges::copy_if(MY_WORKER, std::back_inserter(riders), canTakeOrders);
    CTV_DVRY_VIEW->setRecords(std::move(riders));
}

void TFRM_ORD_WORK::dispatchTo(int record)
{
    // Copied before the question: while that is open, this window can be destroyed or openFor can
    // store another order.
    const QPointer alive(this);
    const QString order = FORDER_NO;
    const QString status = FORDER_STATUS_CD;
    const QString rider = CTV_DVRY_VIEW->record(record).WkCode;
    // A dispatched or departed order needs a yes first and goes out as a change of rider; in other
    // states the first dispatch is sent without asking.
    const bool held = status == OrderStatus::Dispatched || status == OrderStatus::Departed;
    if (held && (!askYesNo("배차되어 있는 상태입니다.\r\n배송원을 변경하시겠습니까?") || !alive))
        return;

    const Request request = dispatchRequest(order, rider, held ? DispatchMode::ChangeOfRider : DispatchMode::First);
    const CheckResult result = SendAndCheck(request, LAN_DISPATCHED, OnRefusal::Show);
    if (result.ok()) {
        if (alive)
            close();
        return;
    }
    // The log takes the copies, not the members, so it needs no living window.
    WriteLog(platform::now().toString("yyyyMMdd HHmmss,zzz")
             + QString("배차실패: %1|%2|%3").arg(order, status, result.text()));
    // A refusal is left to SendAndCheck through OnRefusal::Show; only a lost reply still needs a
    // message here.
    if (result.kind == CheckResult::Kind::NoReply)
        ShowMsgBox(LAN_NET_FAIL);
}
