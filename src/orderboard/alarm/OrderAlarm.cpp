/*
 * Shows one order awaiting confirmation and sends the user's answer, or cancels the order when its
 * time runs out. proc_Load_Alam_Order resets the window, loads the order and starts the timer,
 * whose ticks update the remaining time and ring. Buttons, cancel menu and expiry meet in
 * proc_Send_Status, which does nothing unless m_orderNumber is set. Questions about cancelling and
 * requests run inside withCountdownHeld so that no tick interferes.
 */
#include "orderboard/alarm/OrderAlarm.h"

#include "core/Codes.h"
#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/request/Actions.h"
#include "core/request/ListLoad.h"
#include "core/text/Language.h"
#include "orderboard/actions/OrderRequests.h"
#include "orderboard/alarm/Countdown.h"
#include "session/CodeTables.h"
#include "session/Sounds.h"
#include "widgets/ToggleGroup.h"

#include <QMenu>
#include <QPointer>

#include <array>

using namespace board;

namespace {

// The position of a value serves as the id of its toggle: proc_Send_Status reads the choice back
// with at(checkedId()), so the buttons must be added in this order.
constexpr std::array ArrivalMinutes{30, 45, 60, 70, 80, 90, 120};
constexpr int DefaultReason = 1001;
constexpr int AutomaticCancel = 9999;

Grid<AlarmLine>::Columns goodsColumns()
{
    using enum ColumnKind;
    constexpr auto Hidden = ColumnVisibility::Hidden;
    return {
        {{.name = "CTL_GOODSColumn2", .caption = "상품명", .stretch = true},
         [](const AlarmLine& line) { return line.isAddOn ? "  └ " + line.name : line.name; }},
        {{.name = "CTL_GOODSColumn3", .caption = "단가", .kind = Amount, .visibility = Hidden}, &AlarmLine::unitPrice},
        {{.name = "CTL_GOODSColumn4", .caption = "수량", .kind = Amount, .width = 60}, &AlarmLine::quantity},
        {{.name = "CTL_GOODSColumn5", .caption = "금액", .kind = Amount, .visibility = Hidden}, &AlarmLine::amount},
    };
}

QString successText(const QString& status, int reason, const Reply& reply)
{
    if (status != OrderStatus::Cancelled)
        return LAN_SUCCEEDED;
    // SYSTEM in the reply also counts as automatic, whatever reason was sent.
    return reason == AutomaticCancel || reply.message == u"SYSTEM" ? "자동취소 되었습니다" : "주문취소 되었습니다";
}

} // namespace

TFRM_ALAM_ORDER::TFRM_ALAM_ORDER(QWidget* parent)
    : Popup("주문확인변경", parent)
    , CTL_GOODS(makeNamed<Grid<AlarmLine>>("CTL_GOODS", goodsColumns(), GridOptions{.sortable = false}))
    , m_minutes(new ToggleGroup(this, {}))
    , PPM_CANCEL(makeNamed<QMenu>("PPM_CANCEL", this))
{
    setObjectName("FRM_ALAM_ORDER");
    CMM_ADDR->setReadOnly(true);
    setLook(CTE_WAIT_TIME, Look::Figure);
    fillCancelMenu();

    QPushButton* CBT_CANCEL = makeButton("CBT_CANCEL", "주문거절(취소)", Look::Danger);
    QPushButton* confirmOnly = makeButton("cxButton1", "주문확인", Look::Secondary);
    QPushButton* btnClose = makeButton("btnClose", "닫기");
    setContent(makeColumn({makeForm({{"접수번호", CTE_ORDER_NUM, "접수시간", CTE_ACP_TIME},
                                     {"주소", CMM_ADDR},
                                     {"거리", CTE_DIS, "결제방식", CTE_PAY_GUBUN},
                                     {"주문금액", CTE_AMT,
                                      makeColumn({makeLabel("waitTimeCaption", "자동취소\n남은시간", Look::Muted)}),
                                      CTE_WAIT_TIME}}),
                           grow(CTL_GOODS), makeMinuteButtons()}),
               {CBT_CANCEL, Stretch{}, confirmOnly, CBT_CONFIRM, btnClose});
    CBT_CONFIRM->setDefault(true);
    resize(540, 540);

    onClick(confirmOnly, this, [this] { proc_Send_Status(OrderStatus::Received); });
    onClick(CBT_CONFIRM, this, [this] { proc_Send_Status(OrderStatus::Requested); });
    onClick(CBT_CANCEL, this, [this] { PPM_CANCEL->popup(QCursor::pos()); });
    onClick(btnClose, this, [this] { close(); });
    connectGuarded(&TMR_AUTO_CANCEL, &platform::Timer::timeout, this, "TMR_AUTO_CANCELTimer",
                   &TFRM_ALAM_ORDER::TMR_AUTO_CANCELTimer);
}

void TFRM_ALAM_ORDER::proc_Load_Alam_Order(const QString& orderNumber)
{
    // Clears the old order number before loading, so nothing can be sent for the previous order
    // meanwhile.
    proc_init();
    hide();
    const QPointer alive(this);
    AlarmOrder order;
    loadPackets(
        alarmOrderRequest(orderNumber), [&](const Reply& packet) { order.read(packet); }, OnNoReply::Tell);
    if (!alive || !order.header)
        return;

    m_orderNumber = orderNumber;
    showOrder(order);
    // Set before the timer starts, as the reminder rhythm of orders without a deadline counts from
    // here.
    dtShowTime = localNow();
    TMR_AUTO_CANCEL.start();
    popUp();
    CBT_CONFIRM->setFocus();
}

void TFRM_ALAM_ORDER::closeEvent(QCloseEvent* event)
{
    // Without this the timer would go on behind the closed window and could cancel the order. The
    // emptied order number also keeps withCountdownHeld from starting it again.
    proc_init();
    Popup::closeEvent(event);
}

QLayout* TFRM_ALAM_ORDER::makeMinuteButtons()
{
    LayoutItems buttons;
    for (const int minutes : ArrivalMinutes) {
        QPushButton* button = makeToggle(QString("CBT_%1").arg(minutes), QString("%1분").arg(minutes));
        m_minutes->add(button);
        // One click both chooses the minutes and confirms: Qt changes the checked state before it
        // emits clicked, so the request already carries the new choice.
        onClick(button, this, [this] { proc_Send_Status(OrderStatus::Requested); });
        buttons << button;
    }
    return makeTiles(ArrivalMinutes.size(), buttons);
}

void TFRM_ALAM_ORDER::fillCancelMenu()
{
    for (const auto& [code, name] : session::CCB_O4_1.entries()) {
        // An ampersand in a name would otherwise be taken as a menu shortcut.
        connectGuarded(PPM_CANCEL->addAction(escapeMnemonics(name)), &QAction::triggered, this, "proc_ppm_Click",
                       [this, reason = toInt(code, DefaultReason)] { proc_ppm_Click(reason); });
    }
}

void TFRM_ALAM_ORDER::proc_init()
{
    TMR_AUTO_CANCEL.stop();
    m_orderNumber.clear();
    m_answerInDoubt = false;
    showOrder({});
    CTE_WAIT_TIME->clear();
    // Back to the first choice, 30 minutes.
    m_minutes->button(0)->setChecked(true);
    PPM_CANCEL->close();
}

void TFRM_ALAM_ORDER::showOrder(const AlarmOrder& order)
{
    // Kept for the countdown and for the old status sent with an answer. Without a header it
    // becomes an empty one, which clears the fields below.
    m_header = order.header.value_or(AlarmHeader());
    const auto orderedAt = parseServerTime(m_header.orderedAt);
    CTE_ACP_TIME->setText(orderedAt ? formatTime(*orderedAt, TimeFormat::DayAndTime) : QString());
    CTE_ORDER_NUM->setText(m_header.receiptNumber);
    CMM_ADDR->setPlainText(m_header.address);
    CTE_DIS->setText(m_header.distance);
    CTE_PAY_GUBUN->setText(m_header.payText);
    CTE_AMT->setText(m_header.amount);
    CTL_GOODS->setRecords(order.lines);
}

void TFRM_ALAM_ORDER::TMR_AUTO_CANCELTimer()
{
    const CountdownTick tick = countdownTick(m_header, dtShowTime, localNow());
    CTE_WAIT_TIME->setText(tick.timeLeft);
    if (tick.rings)
        session::proc_playsound(session::Sound::NewOrder);
    if (tick.expired) {
        // Stopped first, so withCountdownHeld finds no running timer and does not restart it: a
        // refused automatic cancellation is not sent again on the next tick.
        TMR_AUTO_CANCEL.stop();
        proc_Send_Status(OrderStatus::Cancelled, AutomaticCancel);
    }
}

void TFRM_ALAM_ORDER::proc_ppm_Click(int reason)
{
    // The countdown rests while the question is open. The nested hold in proc_Send_Status finds it
    // stopped and leaves the restart to this outer one.
    withCountdownHeld([alive = QPointer(this), reason] {
        if (askYesNo("주문 취소 하시겠습니까?") && alive)
            alive->proc_Send_Status(OrderStatus::Cancelled, reason);
    });
}

void TFRM_ALAM_ORDER::proc_Send_Status(const QString& status, int reason)
{
    if (m_orderNumber.isEmpty())
        return;
    // Built from the members before anything is sent, since the window may be closed or loaded
    // with another order meanwhile.
    const StatusChange change{m_orderNumber, m_header.status, status, QString::number(reason)};
    const Request request = status == OrderStatus::Cancelled
                                ? statusRequest(change)
                                : confirmationRequest(change, ArrivalMinutes.at(m_minutes->checkedId()));

    withCountdownHeld([&, alive = QPointer(this)] {
        const Reply reply = sendOrExplain(request, LAN_FAILED + "\r\n");
        // Without a reply the server may or may not have taken the change; the flag keeps the
        // countdown from resuming until proc_init clears it.
        if (!reply.received && alive)
            alive->m_answerInDoubt = true;
        if (!reply.ok())
            return;
        ShowMsgBox(successText(status, reason, reply));
        if (alive)
            close();
    });
}

void TFRM_ALAM_ORDER::withCountdownHeld(const std::function<void()>& work)
{
    const QPointer alive(this);
    const bool wasRunning = TMR_AUTO_CANCEL.isActive();
    TMR_AUTO_CANCEL.stop();
    work();
    // Resumes only if it ran before, the window still exists with an order, and no answer is in
    // doubt. So it goes on after a refusal, but not after a success, where closing has emptied the
    // number.
    if (alive && wasRunning && !m_orderNumber.isEmpty() && !m_answerInDoubt)
        TMR_AUTO_CANCEL.start();
}
