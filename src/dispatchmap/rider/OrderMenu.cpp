/*
 * Builds the context menu for one order of the held list and carries out what is chosen there.
 * openOrderMenu copies the order's fields into the F members, fills the menu to suit the order and
 * the user, and pops it up; the handlers run later and work from those members. Changes of rider
 * and status go out as requests through SendAndCheck, and a change of rider that succeeds takes
 * the order off the held list. Messages and the editing of an order are only prepared here and
 * handed on by signals.
 */
#include "dispatchmap/rider/OrderMenu.h"

#include "core/Codes.h"
#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/Rights.h"
#include "core/SessionState.h"
#include "core/records/Organisation.h"
#include "core/records/Store.h"
#include "core/records/User.h"
#include "core/records/Worker.h"
#include "core/request/Actions.h"
#include "core/text/Language.h"
#include "dispatchmap/common/HeldOrders.h"
#include "orderboard/actions/OrderRequests.h"
#include "orderboard/sync/OrderBook.h"
#include "session/CodeTables.h"

#include <QMenu>

namespace dispatchmap {

using board::Order;

// NEtcOrderCancel is built once, with its reasons, and put into the menu again at each opening.
// Its parent is the widget and not PPM_LIST, so clearing PPM_LIST only takes it out. The reasons
// read FORDER_NO when clicked, so they act on the order of the latest opening.
OrderMenu::OrderMenu(const board::OrderBook& book, HeldOrders& held, QWidget* parent)
    : QObject(parent)
    , PPM_LIST(new QMenu(parent))
    , NEtcOrderCancel(new QMenu("주문취소", parent))
    , m_book(book)
    , m_held(held)
{
    PPM_LIST->setObjectName("PPM_LIST");
    NEtcOrderCancel->setObjectName("NEtcOrderCancel");
    session::offerCancelReasons(NEtcOrderCancel, [this](const session::CancelReason& reason) {
        proc_ChangeStatus(OrderStatus::Cancelled, reason.code);
    });
}

void OrderMenu::openOrderMenu(const WorkOrder& order, const QPoint& position)
{
    // Its actions change orders, as the dispatch does, and are the same users' to take.
    if (!CheckAuthGrade(4))
        return;
    // popup() returns at once and the actions fire after this method has ended, so the handlers
    // cannot use the order reference and need these copies.
    FORDER_NO = order.CTV_WK_ORD_ORD_NO;
    FSTATUS_CD = order.CTV_WK_ORD_STATUS_CD;
    FTODAY_ALL_NO = order.CTV_WK_ORD_TODAY_ALL_NO;
    FWORK_CODE = order.CTV_WK_ORD_CTH_WK_CODE;
    FORD_TYPE_CD = order.CTV_WK_ORD_TYPE_CD;
    FORD_ST_CODE = order.CTV_WK_ORD_ORD_ST_CODE;
    // Changing, cancelling and editing the single order are offered only if the user's branch has
    // the "Y" flag and the order's delivery type equals the user's own. Otherwise the ticked
    // orders' submenu and the messages are what can remain below the title.
    const bool managed = USER_INFO.BR_DVRY_YN == u"Y" && order.CTV_WK_ORD_DRVY_TYPE_CD == USER_INFO.MNG_DVRY_TYPE_CD;
    const bool departed = FSTATUS_CD == OrderStatus::Departed;

    PPM_LIST->clear();
    QAction* title = PPM_LIST->addAction("---- 관제업무 -----------");
    title->setObjectName("NStatusTitle");
    title->setEnabled(false);

    // Two ticked orders are the least for the shared change of rider; with one ticked the submenu
    // is left out.
    const int ticked = static_cast<int>(std::ranges::count_if(m_held.CTV_WK_ORD->records(), &WorkOrder::isTicked));
    if (ticked > 1) {
        QMenu* checked = PPM_LIST->addMenu("체크주문배송원변경");
        checked->setObjectName("NEtcChkChgDvry");
        proc_WorkChkAddMenuList(checked, FWORK_CODE, "NChkChgDvry");
        for (QAction* action : checked->actions())
            connectGuarded(action, &QAction::triggered, this, "NChkChgDvryClick",
                           [this, code = action->data().toString()] { changeRiderOfTicked(code); });
    }
    if (managed && !departed && USER_INFO.userType() == UserType::Branch) {
        QMenu* change = PPM_LIST->addMenu("배송원변경");
        change->setObjectName("NEtcChgDvry");
        proc_WorkChkAddMenuList(change, FWORK_CODE, "NChgDvry");
        // Narrows the list made by proc_WorkChkAddMenuList: an item hidden there stays hidden, and
        // a visible one stays so only if its rider belongs to a selected branch. The submenu for
        // ticked orders has no such limit.
        for (QAction* action : change->actions()) {
            const TMyWorker* rider = MY_WORKER.find(action->data().toString());
            action->setVisible(action->isVisible() && rider && GSL_SEL_BR_CODE.contains(rider->BrCode));
            connectGuarded(action, &QAction::triggered, this, "NChgDvryClick",
                           [this, code = action->data().toString()] { changeRider(code); });
        }
    }
    // Once the rider has departed, neither the rider nor the dispatch can be changed from here,
    // while cancelling and editing the order remain.
    if (managed && !departed) {
        QAction* cancel = PPM_LIST->addAction("배차취소");
        cancel->setObjectName("NEtcDvryCancel");
        connectGuarded(cancel, &QAction::triggered, this, "NEtcDvryCancelClick",
                       [this] { proc_ChangeStatus(OrderStatus::DispatchCancelled, {}); });
    }
    if (managed) {
        PPM_LIST->addMenu(NEtcOrderCancel);
        QAction* modify = PPM_LIST->addAction("주문수정");
        modify->setObjectName("NEtcOrderModify");
        connectGuarded(modify, &QAction::triggered, this, "NEtcOrderModifyClick", [this] { NEtcOrderModifyClick(); });
    }
    addMessages();
    PPM_LIST->popup(position);
}

void OrderMenu::addMessages()
{
    QMenu* messages = PPM_LIST->addMenu("배송원메세지");
    messages->setObjectName("NEtcDvryMsg");
    using enum RiderMessageKind;
    const QList<std::pair<QString, RiderMessageKind>> items{{"제휴본사/총판으로 전화주세요.", CallHeadOffice},
                                                            {"발주가맹점으로 전화주세요.", CallStore},
                                                            {"안전운행해주세요.", Plain},
                                                            {"사무실로 복귀해주세요.", Plain},
                                                            {"프로그램 업데이트 해주세요.", Plain},
                                                            {"공지를 확인해주세요.", Plain},
                                                            {"상품이 변경되었습니다.", Plain},
                                                            {"대기자 콜수행해주세요.", Plain}};
    // The eight captions become N1 to N8, and the separator and the free text item follow as N9
    // and N10. Another caption would take the name N9, so those two would have to move on.
    int index = 1;
    for (const auto& [caption, kind] : items) {
        QAction* item = messages->addAction(caption);
        item->setObjectName("N" + QString::number(index++));
        // Kind and caption are captured by value, because the list is gone by the time an item is
        // clicked.
        connectGuarded(item, &QAction::triggered, this, "proc_Send_Msg",
                       [this, kind, caption] { proc_Send_Msg(kind, caption); });
    }
    messages->addSeparator()->setObjectName("N9");
    QAction* direct = messages->addAction("직접입력");
    direct->setObjectName("N10");
    connectGuarded(direct, &QAction::triggered, this, "directMessage", [this] { directMessage(); });
}

// Riders who cannot take the order are added but hidden: those not on duty, those with an empty
// WkLanX and the one who has the order. The item's data holds the rider code that openOrderMenu
// reads back for its handlers.
void OrderMenu::proc_WorkChkAddMenuList(QMenu* menu, const QString& orderRider, const QString& itemPrefix)
{
    menu->clear();
    for (const TMyWorker& rider : MY_WORKER) {
        QAction* item = menu->addAction(rider.WkName);
        item->setObjectName(itemPrefix + rider.WkCode);
        item->setData(rider.WkCode);
        item->setVisible(rider.WkAttendCD == Attendance::OnDuty && !rider.WkLanX.isEmpty()
                         && rider.WkCode != orderRider);
    }
}

void OrderMenu::changeRider(const QString& riderCode)
{
    // Copied so that the order taken off the list is the one that was sent, even if the menu is
    // opened for another order in the meantime.
    const QString number = FORDER_NO;
    const CheckResult result = SendAndCheck(
        board::dispatchRequest(number, riderCode, board::DispatchMode::ChangeOfRider), LAN_DISPATCHED, OnRefusal::Show);
    // An unconfirmed request ends quietly; another failure is shown. In both cases the order stays
    // on the held list.
    if (!result.ok()) {
        if (result.kind != CheckResult::Kind::NotConfirmed)
            ShowMsgBox(result.text());
        return;
    }
    m_held.removeWorkOrder(number);
}

void OrderMenu::changeRiderOfTicked(const QString& riderCode)
{
    // The numbers are gathered before sending, because removeWorkOrder changes the records walked
    // here. Prepending sends the last ticked row first.
    QStringList numbers;
    for (const WorkOrder& order : m_held.CTV_WK_ORD->records()) {
        if (order.isTicked() && !order.CTV_WK_ORD_ORD_NO.isEmpty())
            numbers.prepend(order.CTV_WK_ORD_ORD_NO);
    }
    for (const QString& number : numbers) {
        const CheckResult result = SendAndCheck(
            board::dispatchRequest(number, riderCode, board::DispatchMode::ChangeOfRider), {}, OnRefusal::Show);
        // Each order stands alone: a refusal is told with its order number, and the loop goes on
        // to the next.
        if (result.ok())
            m_held.removeWorkOrder(number);
        else if (result.kind != CheckResult::Kind::NotConfirmed)
            tellFailure(result, number + " 주문 배차에 실패하였습니다.");
    }
}

// Serves both the cancelled dispatch, which has no reason, and the cancelled order, which carries
// the chosen reason's code. The held list is not touched here, unlike after a change of rider.
void OrderMenu::proc_ChangeStatus(const QString& status, const QString& reason)
{
    // The change is put together before the question, so what is sent matches the order for which
    // it was asked, even if the F members change while the box is open.
    const board::StatusChange change{
        .orderNumber = FORDER_NO, .from = FSTATUS_CD, .to = status, .cancelReason = reason};
    // The question comes first, so a change to the status that the order already has is dropped
    // even after a yes.
    if (!askYesNo(LAN_STATUS_ASK) || change.to == change.from)
        return;
    const CheckResult result = SendAndCheck(board::statusRequest(change), LAN_SUCCEEDED, OnRefusal::Show);
    if (!result.ok())
        ShowMsgBox(result.text());
}

// Quick orders ask for the Quick window and delivery orders keep the default one of OrderOpening;
// for an order of neither kind no signal is sent.
void OrderMenu::NEtcOrderModifyClick()
{
    board::OrderOpening opening{.orderNumber = FORDER_NO, .status = FSTATUS_CD, .dailySerial = FTODAY_ALL_NO};
    if (OrderType::isQuickKind(FORD_TYPE_CD))
        opening.window = board::OrderOpening::Window::Quick;
    else if (!OrderType::isDeliveryKind(FORD_TYPE_CD))
        return;
    emit modifyRequested(opening);
}

// The order must still be in the book, otherwise nothing is sent. The receiver is the rider noted
// when the menu opened. A Plain message keeps its prepared title, while the two call messages get
// their own title and a telephone number in ADD_VALUE_1.
void OrderMenu::proc_Send_Msg(RiderMessageKind kind, const QString& caption)
{
    const Order* order = m_book.find(FORDER_NO);
    if (!order)
        return;
    TMSG_LIST message = board::preparedMessage(*order, board::PreparedMessage::ToRider, caption);
    message.RCV_GRP_CODE = FWORK_CODE;
    if (kind == RiderMessageKind::CallHeadOffice) {
        message.MSG_TITLE = "[제휴본사/총판으로 전화주세요.]";
        message.ADD_VALUE_1 = USER_INFO.AUTH_TEL;
    } else if (kind == RiderMessageKind::CallStore) {
        const WorkOrder* focused = m_held.CTV_WK_ORD->focusedRecord();
        const TST_LIST* store = focused ? ST_LIST.find(focused->CTV_WK_ORD_ORD_ST_CODE) : nullptr;
        // Without a number the rider could not make the call, so no message goes out.
        if (!store || store->ST_TEL.trimmed().isEmpty())
            return;
        message.MSG_TITLE = "[가맹점으로 전화주세요.]";
        message.ADD_VALUE_1 = store->ST_TEL;
    }
    emit messagePrepared(message);
}

// Hands on a draft for the user to write, instead of a finished message. As in proc_Send_Msg, the
// order must be in the book and the receiver is the rider noted at the opening.
void OrderMenu::directMessage()
{
    const Order* order = m_book.find(FORDER_NO);
    if (!order)
        return;
    board::MessageDraft draft = board::messageDraft(*order, board::Recipient::Rider);
    draft.gMsg.RCV_GRP_CODE = FWORK_CODE;
    emit composeRequested(draft);
}

} // namespace dispatchmap
