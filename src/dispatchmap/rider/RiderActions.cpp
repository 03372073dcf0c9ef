// What the rider control window changes on the server: dispatches, the menu of the rider's orders, and off duty.

#include "dispatchmap/WORK_CONTROLU.h"

#include "core/Codes.h"
#include "core/Guard.h"
#include "core/Log.h"
#include "core/MessageBox.h"
#include "core/Rights.h"
#include "core/records/Organisation.h"
#include "core/records/Store.h"
#include "core/records/User.h"
#include "core/text/Language.h"
#include "dispatchmap/common/Dispatch.h"
#include "orderboard/actions/OrderRequests.h"
#include "orderboard/sync/BoardFeed.h"

#include <QMenu>
#include <QPointer>
#include <QPushButton>

using namespace dispatchmap;
using board::Order;

void TFRM_WORK_CONTROL::btnWorkMultiBaechaClick()
{
    if (FLastWkCode.isEmpty()) {
        ShowMsgBox("선택된 기사가 없습니다.");
        return;
    }
    // The polls go on under the boxes, so the orders are taken by number before the first request.
    const QString rider = FLastWkCode;
    std::vector<RequestedOrder> ticked;
    for (const RequestedOrder& order : cxGridDvryMultiOrder->records()) {
        if (order.isTicked())
            ticked.push_back(order);
    }
    if (ticked.empty())
        return;
    QString stamp;
    QString failures;
    for (const RequestedOrder& order : ticked) {
        stamp = failureStamp();
        const CheckResult result = func_SendDispatch(order.DMO_ORD_NO, rider);
        if (!result.ok())
            failures += failureLine(order.DMO_ORD_TODAY_ALL_NO, result);
    }
    if (failures.isEmpty()) {
        ShowMsgBox(LAN_SUCCEEDED);
        return;
    }
    const RequestedOrder& last = ticked.back();
    WriteLog(stamp + "배차실패: " + last.DMO_ORD_NO + "|" + last.DMO_ORD_STATUS + "|" + last.DMO_ORD_TODAY_ALL_NO + "|"
             + failures);
    ShowMsgBox(failures);
}

void TFRM_WORK_CONTROL::dispatchFromMap(int sequence)
{
    const int record = m_requests->requestRecordBySequence(sequence);
    if (record < 0)
        return;
    const QString number = cxGridDvryMultiOrder->record(record).DMO_ORD_NO;
    const CheckResult result = func_SendDispatch(number, FLastWkCode);
    if (result.ok()) {
        ShowMsgBox(LAN_DISPATCHED);
        return;
    }
    const QString text = failureText(result);
    WriteLog(failureStamp() + "배차실패: " + number + "|" + text);
    if (result.kind != CheckResult::Kind::NotConfirmed)
        ShowMsgBox(text);
}

void TFRM_WORK_CONTROL::openOrderMenu(int record, const QPoint& position)
{
    // Its actions change orders, as the dispatch does, and are the same users' to take.
    if (!CheckAuthGrade(4))
        return;
    const WorkOrder order = CTV_WK_ORD->record(record);
    FORDER_NO = order.CTV_WK_ORD_ORD_NO;
    FSTATUS_CD = order.CTV_WK_ORD_STATUS_CD;
    FTODAY_ALL_NO = order.CTV_WK_ORD_TODAY_ALL_NO;
    FWORK_CODE = order.CTV_WK_ORD_CTH_WK_CODE;
    FORD_TYPE_CD = order.CTV_WK_ORD_TYPE_CD;
    FORD_ST_CODE = order.CTV_WK_ORD_ORD_ST_CODE;
    const bool managed = USER_INFO.BR_DVRY_YN == u"Y" && order.CTV_WK_ORD_DRVY_TYPE_CD == USER_INFO.MNG_DVRY_TYPE_CD;
    const bool departed = FSTATUS_CD == OrderStatus::Departed;

    PPM_LIST->clear();
    QAction* title = PPM_LIST->addAction("---- 관제업무 -----------");
    title->setObjectName("NStatusTitle");
    title->setEnabled(false);

    const int ticked = static_cast<int>(std::ranges::count_if(CTV_WK_ORD->records(), &WorkOrder::isTicked));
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
        for (QAction* action : change->actions()) {
            const TMyWorker* rider = MY_WORKER.find(action->data().toString());
            action->setVisible(action->isVisible() && rider && GSL_SEL_BR_CODE.contains(rider->BrCode));
            connectGuarded(action, &QAction::triggered, this, "NChgDvryClick",
                           [this, code = action->data().toString()] { changeRider(code); });
        }
    }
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
    int index = 1;
    for (const auto& [caption, kind] : items) {
        QAction* item = messages->addAction(caption);
        item->setObjectName("N" + QString::number(index++));
        connectGuarded(item, &QAction::triggered, this, "proc_Send_Msg",
                       [this, kind, caption] { proc_Send_Msg(kind, caption); });
    }
    messages->addSeparator()->setObjectName("N9");
    QAction* direct = messages->addAction("직접입력");
    direct->setObjectName("N10");
    connectGuarded(direct, &QAction::triggered, this, "directMessage", [this] { directMessage(); });
    PPM_LIST->popup(position);
}

void TFRM_WORK_CONTROL::proc_WorkChkAddMenuList(QMenu* menu, const QString& orderRider, const QString& itemPrefix)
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

void TFRM_WORK_CONTROL::changeRider(const QString& riderCode)
{
    const QString number = FORDER_NO;
    const CheckResult result = SendAndCheck(
        board::dispatchRequest(number, riderCode, board::DispatchMode::ChangeOfRider), LAN_DISPATCHED, OnRefusal::Show);
    if (!result.ok()) {
        if (result.kind != CheckResult::Kind::NotConfirmed)
            ShowMsgBox(result.text());
        return;
    }
    removeWorkOrder(number);
}

void TFRM_WORK_CONTROL::changeRiderOfTicked(const QString& riderCode)
{
    QStringList numbers;
    for (const WorkOrder& order : CTV_WK_ORD->records()) {
        if (order.isTicked() && !order.CTV_WK_ORD_ORD_NO.isEmpty())
            numbers.prepend(order.CTV_WK_ORD_ORD_NO);
    }
    for (const QString& number : numbers) {
        const CheckResult result = SendAndCheck(
            board::dispatchRequest(number, riderCode, board::DispatchMode::ChangeOfRider), {}, OnRefusal::Show);
        if (result.ok())
            removeWorkOrder(number);
        else if (result.kind != CheckResult::Kind::NotConfirmed)
            ShowMsgBox(number + " 주문 배차에 실패하였습니다.");
    }
}

void TFRM_WORK_CONTROL::proc_ChangeStatus(const QString& status, const QString& reason)
{
    const board::StatusChange change{
        .orderNumber = FORDER_NO, .from = FSTATUS_CD, .to = status, .cancelReason = reason};
    if (!askYesNo(LAN_STATUS_ASK) || change.to == change.from)
        return;
    const CheckResult result = SendAndCheck(board::statusRequest(change), LAN_SUCCEEDED, OnRefusal::Show);
    if (!result.ok())
        ShowMsgBox(result.text());
}

void TFRM_WORK_CONTROL::NEtcOrderModifyClick()
{
    board::OrderOpening opening{.orderNumber = FORDER_NO, .status = FSTATUS_CD, .dailySerial = FTODAY_ALL_NO};
    if (OrderType::isQuickKind(FORD_TYPE_CD))
        opening.window = board::OrderOpening::Window::Quick;
    else if (!OrderType::isDeliveryKind(FORD_TYPE_CD))
        return;
    emit modifyRequested(opening);
}

void TFRM_WORK_CONTROL::proc_Send_Msg(RiderMessageKind kind, const QString& caption)
{
    const Order* order = m_feed.orders().find(FORDER_NO);
    if (!order)
        return;
    TMSG_LIST message = board::preparedMessage(*order, board::PreparedMessage::ToRider, caption);
    message.RCV_GRP_CODE = FWORK_CODE;
    if (kind == RiderMessageKind::CallHeadOffice) {
        message.MSG_TITLE = "[제휴본사/총판으로 전화주세요.]";
        message.ADD_VALUE_1 = USER_INFO.AUTH_TEL;
    } else if (kind == RiderMessageKind::CallStore) {
        const WorkOrder* focused = CTV_WK_ORD->focusedRecord();
        const TST_LIST* store = focused ? ST_LIST.find(focused->CTV_WK_ORD_ORD_ST_CODE) : nullptr;
        if (!store || store->ST_TEL.trimmed().isEmpty())
            return;
        message.MSG_TITLE = "[가맹점으로 전화주세요.]";
        message.ADD_VALUE_1 = store->ST_TEL;
    }
    emit messagePrepared(message);
}

void TFRM_WORK_CONTROL::directMessage()
{
    const Order* order = m_feed.orders().find(FORDER_NO);
    if (!order)
        return;
    board::MessageDraft draft = board::messageDraft(*order, board::Recipient::Rider);
    draft.gMsg.RCV_GRP_CODE = FWORK_CODE;
    emit composeRequested(draft);
}

void TFRM_WORK_CONTROL::btnLeaveClick()
{
    if (!CheckAuthGrade(4)) {
        ShowMsgBox("권한이 없습니다.");
        return;
    }
    const QString code = FLastWkCode;
    if (code.isEmpty()) {
        ShowMsgBox("선택된 기사가 없습니다. - 1");
        btnLeave->hide();
        return;
    }
    const TMyWorker* rider = MY_WORKER.find(code);
    if (!rider) {
        ShowMsgBox("선택된 기사가 없습니다. - 2");
        btnLeave->hide();
        return;
    }
    const Request request = offDutyRequest(code, rider->WkLatY, rider->WkLanX);
    CheckResult result;
    try {
        result = SendAndCheck(request);
    } catch (const std::exception&) {
        WriteLog("btnLeaveClick" + code);
        ShowMsgBox("네트워크 전송실패");
        return;
    }
    if (!result.ok()) {
        ShowMsgBox(result.text());
        return;
    }
    FLastWkCode.clear();
    btnLeave->hide();
    btnWorkAllViewClick();
}
