/*
 * Builds an order's context menu once, then for each click shows the items that fit that order and
 * runs the chosen one. The constructor registers actions in m_items by MenuItem; offer() stores
 * the clicked order and uses that map to show or hide them. Depending on the item, a handler asks
 * the user, sends a request, opens a window or emits a signal to the listeners. The alarm,
 * dispatch and restriction windows are made when first needed and then reused.
 */
#include "orderboard/actions/RowMenu.h"

#include "core/Codes.h"
#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/Rights.h"
#include "core/records/Organisation.h"
#include "core/request/Actions.h"
#include "core/text/Language.h"
#include "orderboard/actions/OrderRequests.h"
#include "orderboard/actions/RiderLimits.h"
#include "orderboard/actions/RiderPicker.h"
#include "orderboard/alarm/OrderAlarm.h"
#include "orderboard/sync/OrderBook.h"
#include "session/CodeTables.h"

#include <QMetaMethod>
#include <QPointer>

namespace board {
namespace {

const QStringList StoreTexts{"프로그램 재실행 해주세요.",
                             "사장님 페이충전해주세요.",
                             "현재 눈/우천 지연시간입니다.",
                             "현재 눈/우천 할증적용 중 입니다.",
                             "현재 콜이 많아 배송이 지연되고 있습니다.",
                             "주소가 틀렸습니다. 배송지 주소 확인해주세요.",
                             "공지를 확인해주세요."};
const QStringList RiderTexts{"안전운행해주세요.",    "사무실로 복귀해주세요.", "프로그램 업데이트 해주세요.",
                             "공지를 확인해주세요.", "상품이 변경되었습니다.", "대기자 콜수행해주세요. "};

// Takes the pointer by reference so that the member itself is set and later calls return the same
// window.
template <class Window>
Window& madeOnFirstUse(Window*& window, QWidget* parent)
{
    if (!window)
        window = new Window(parent);
    return *window;
}

void showUnlessBlank(const QString& message)
{
    if (!message.trimmed().isEmpty())
        ShowMsgBox(message);
}

// Runs after the order itself was cancelled, so a failure is only told, with the advice to cancel
// the settlement from the edit window; the order's cancellation stands.
void cancelSettlement(const QString& orderNumber)
{
    const CheckResult result = SendAndCheck(settlementCancelRequest(orderNumber), {}, OnRefusal::Show);
    if (!result.ok())
        tellFailure(result, result.text() + "\r\n수정창을 다시 열어 정산취소 하시기 바랍니다.");
}

} // namespace

RowMenu::RowMenu(const OrderBook& orders, QWidget* board)
    : QMenu(board)
    , m_orders(orders)
{
    setObjectName("PPM_LIST");
    addStatusItems();
    addSeparator();
    addOtherWork();
    addSeparator();
    addMessageItems();
}

void RowMenu::offer(const Order& order, const QPoint& globalPosition)
{
    const auto offered = func_GetOrderPopupSet(order);
    // Without a value no menu opens, and m_clicked keeps the earlier order.
    if (!offered)
        return;
    m_clicked = order;
    // Each registered item is set again on each call, so nothing carries over from the order
    // clicked before. Actions left out of m_items, such as the status heading, stay visible.
    for (const auto& [item, action] : m_items)
        action->setVisible(offered->contains(item));
    // A message that nobody would send must not look as if it had gone.
    const bool canSend = isSignalConnected(QMetaMethod::fromSignal(&RowMenu::messagePrepared));
    using enum MenuItem;
    // at() throws for an unregistered item, so addMessageItems must have filled these four.
    for (const MenuItem item : {MessageStore, MessageRiderBranch, MessageRiderStore, MessageRider})
        m_items.at(item)->setEnabled(canSend);
    popup(globalPosition);
}

void RowMenu::addStatusItems()
{
    using enum MenuItem;
    addHeading("NStatusTitle", "---- 상태변경 -----------");
    m_items[ReOrder] = addItem(this, "NStatusReOrder", "취소건 신규접수", boundTo(this, &RowMenu::NStatusReOrderClick));
    m_items[OrderCheck] =
        addItem(this, "NStatusOrderCheck", "접수확인", boundTo(this, &RowMenu::NStatusOrderCheckClick));

    // These items differ only in the target status, captured by value because the arguments are
    // gone by the time of the click.
    const auto addChange = [this](MenuItem item, const QString& name, const QString& caption, const QString& status) {
        m_items[item] =
            addItem(this, name, caption, [=, this](const Order& order) { proc_OrderChangeStatus(order, status); });
    };
    addChange(Ready, "NStatusReady", "배달요청변경", OrderStatus::Requested);
    addChange(Start, "NStatusStart", "출발변경", OrderStatus::Departed);
    addChange(StartCancel, "NStatusStartCancel", "출발취소", OrderStatus::DepartureCancelled);
    addChange(Wait, "NStatusWait", "대기변경", OrderStatus::Waiting);
    addChange(WaitFree, "NStatusWaitFree", "대기해제", OrderStatus::Released);
    addChange(CancelDispatch, "NStatusCancelDvryReady", "배차취소 -> 배달요청으로 변경",
              OrderStatus::DispatchCancelled);
    addChange(Complete, "NStatusComplete", "완료변경", OrderStatus::Completed);

    // Both cancel submenus list the same reasons; they differ in whether the settlement is
    // cancelled too.
    const auto addCancel = [this](QMenu* reasons, Settlement settlement) {
        session::offerCancelReasons(reasons, [=, this](const session::CancelReason& reason) {
            // The temporary copy lives until proc_OrderChangeStatus returns, so an offer() that
            // replaces m_clicked meanwhile cannot change the order under its question.
            proc_OrderChangeStatus(Order(m_clicked.value()), OrderStatus::Cancelled, reason.code, settlement);
        });
    };
    addCancel(addSubMenu(Cancel, "NStatusCancel", "취소변경"), Settlement::Kept);
    addCancel(addSubMenu(CancelWithSettlement, "NStatusCancelNAcc", "취소+정산취소"), Settlement::Cancelled);
}

void RowMenu::addOtherWork()
{
    using enum MenuItem;
    // Registered, unlike the status heading, so that offer() can hide it.
    m_items[OtherWorkTitle] = addHeading("NEtcTitle", "---- 기타업무 -----------");
    m_items[Dispatch] = addItem(this, "NEtcDvry", "배송원배차", boundTo(this, &RowMenu::NEtcDvryClick));
    // Shares its handler with the item above: the rider window tells a first dispatch from a
    // change of rider by the order's status.
    m_items[DispatchAnother] = addItem(this, "NEtcDvryAnother", "타배송원배차", boundTo(this, &RowMenu::NEtcDvryClick));
    m_items[Restrict] = addItem(this, "NEtcDvryRSTR", "배송원배차제한", boundTo(this, &RowMenu::NEtcDvryRSTRClick));
}

void RowMenu::addMessageItems()
{
    using Kind = PreparedMessage;
    addTexts(addSubMenu(MenuItem::MessageStore, "NEtcStMsg", "발주가맹점에 메세지 전송"), Kind::ToStore, StoreTexts,
             Recipient::Store);
    // There are no prepared texts here, so the empty kind is never used; the free-text item is the
    // only choice.
    addTexts(addSubMenu(MenuItem::MessageRiderBranch, "NEtcWkBrMsg", "배송원 소속총판에 메세지 전송"), {}, {},
             Recipient::RiderBranch);
    addTexts(addSubMenu(MenuItem::MessageRiderStore, "NEtcWkStMsg", "배송원 소속가맹점에 메세지 전송"),
             Kind::ToRiderStore, StoreTexts, Recipient::RiderStore);

    QMenu* rider = addSubMenu(MenuItem::MessageRider, "NEtcDvryMsg", "배송원에 메세지 전송");
    // This item and the next are registered one by one so that offer() can show or hide each
    // inside the rider submenu.
    m_items[MenuItem::CallOffice] =
        addPrepared(rider, Kind::CallOffice, "제휴본사/총판으로 전화주세요.", "NEtcSubSenderTelMsg");
    m_items[MenuItem::CallStore] =
        addPrepared(rider, Kind::CallStore, "발주가맹점으로 전화주세요.", "NEtcSubOrdStTelMsg");
    addTexts(rider, Kind::ToRider, RiderTexts, Recipient::Rider);
}

QAction* RowMenu::addItem(QMenu* menu, const QString& name, const QString& caption, const Handler& handler)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    // value() throws when no order was clicked; offer() sets one before it opens the menu.
    connectGuarded(item, &QAction::triggered, this, name + "Click", [=, this] { handler(Order(m_clicked.value())); });
    return item;
}

QAction* RowMenu::addHeading(const QString& name, const QString& caption)
{
    QAction* heading = addAction(caption);
    heading->setObjectName(name);
    heading->setEnabled(false);
    return heading;
}

QMenu* RowMenu::addSubMenu(MenuItem item, const QString& name, const QString& caption)
{
    QMenu* menu = addMenu(caption);
    menu->setObjectName(name);
    // Registers the action that opens the submenu, so hiding it hides the submenu as a whole.
    m_items[item] = menu->menuAction();
    return menu;
}

QAction* RowMenu::addPrepared(QMenu* menu, PreparedMessage kind, const QString& text, const QString& name)
{
    const auto proc_Send_Msg = [=, this](const Order& order) {
        emit messagePrepared(preparedMessage(order, kind, text));
    };
    return addItem(menu, name, text, proc_Send_Msg);
}

void RowMenu::addTexts(QMenu* menu, PreparedMessage kind, const QStringList& texts, Recipient ofFreeText)
{
    for (const QString& text : texts)
        addPrepared(menu, kind, text);
    menu->addSeparator();
    addItem(menu, "NEtcSubInputMsg", "직접입력",
            [=, this](const Order& order) { emit composeRequested(messageDraft(order, ofFreeText)); });
}

void RowMenu::proc_OrderChangeStatus(const Order& order, const QString& status, const QString& cancelReason,
                                     Settlement settlement)
{
    // The order refers to a copy held by the caller, so the later steps can use it even if the
    // menu is destroyed during a message; only the signal needs alive.
    const QPointer alive(this);
    if (!askYesNo(LAN_STATUS_ASK) || !alive || order.status() == status)
        return;
    const Reply reply = sendOrExplain(
        statusRequest({order.number(), order.text(OrderField::Status), status, cancelReason}), LAN_FAILED + "\r\n");
    if (!reply.ok())
        return;

    showUnlessBlank(reply.message);
    // Reached only once the status change went through, so a refused cancellation does not touch
    // the settlement.
    if (settlement == Settlement::Cancelled)
        cancelSettlement(order.number());
    ShowMsgBox(LAN_SUCCEEDED);
    if (alive)
        emit reloadRequested();
}

void RowMenu::NStatusReOrderClick(const Order& order)
{
    const QPointer alive(this);
    if (!askYesNo(order.number() + "주문을 새로 접수하시겠습니까?") || !alive)
        return;
    const Reply reply = sendOrExplain(registerAgainRequest(order.number()), LAN_FAILED + "\r\n");
    if (!reply.ok())
        return;

    ShowMsgBox(LAN_SUCCEEDED);
    showUnlessBlank(reply.message);
    if (alive)
        emit reloadRequested();
}

void RowMenu::NStatusOrderCheckClick(const Order& order)
{
    // The clicked copy may be stale, so the book's current order decides. A number that the book
    // no longer holds gets the same message as an order that awaits no confirmation.
    const Order* latest = m_orders.find(order.number());
    if (latest && awaitsConfirmation(*latest))
        madeOnFirstUse(FRM_ALAM_ORDER, parentWidget()).proc_Load_Alam_Order(order.number());
    else
        ShowMsgBox("이미 주문을 확인하였거나 상태가 변경되었습니다.");
}

void RowMenu::NEtcDvryClick(const Order& order)
{
    // Without a selected branch nothing opens. With the order map as control type, dispatching is
    // left to whoever listens to controlMapRequested; otherwise the rider window opens.
    if (GI_SEL_BR_CNT < 1)
        ShowMsgBox("선택된 총판이 없습니다.");
    else if (USER_SET.ViewWorkControlType == ControlMapKind::OrderMap)
        emit controlMapRequested();
    else
        madeOnFirstUse(FRM_ORD_WORK, parentWidget()).openFor(order);
}

void RowMenu::NEtcDvryRSTRClick(const Order& order)
{
    if (CheckAuthGrade(3))
        madeOnFirstUse(FRM_ORD_WORK_LIMIT, parentWidget()).openFor(order);
    else
        ShowMsgBox("권한이 없습니다.");
}

} // namespace board
