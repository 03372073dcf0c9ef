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

// Sends one dispatch per ticked request to the selected rider. A refused one doesn't stop the
// rest: its line goes into failures, and a single box at the end reports either success or all the
// failures together.
void TFRM_WORK_CONTROL::btnWorkMultiBaechaClick()
{
    if (FLastWkCode.isEmpty()) {
        ShowMsgBox("선택된 기사가 없습니다.");
        return;
    }
    // The polls go on under the boxes, so the orders are taken by number before the first request.
    const QString rider = FLastWkCode;
    // Holds copies of whole rows, so the number and status can still be quoted after the sends,
    // whatever has happened to the grid.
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

// Takes the sequence number that the map knows and turns it into an order number. mapAlert has
// checked before that a rider is selected.
void TFRM_WORK_CONTROL::dispatchFromMap(int sequence)
{
    const int record = m_requests->requestRecordBySequence(sequence);
    if (record < 0)
        return;
    // Copied out of the row, since the log needs the number after the send, when the record index
    // may be out of date.
    const QString number = cxGridDvryMultiOrder->record(record).DMO_ORD_NO;
    const CheckResult result = func_SendDispatch(number, FLastWkCode);
    if (result.ok()) {
        ShowMsgBox(LAN_DISPATCHED);
        return;
    }
    const QString text = failureText(result);
    WriteLog(failureStamp() + "배차실패: " + number + "|" + text);
    // A dispatch that was not confirmed is logged but raises no box.
    if (result.kind != CheckResult::Kind::NotConfirmed)
        ShowMsgBox(text);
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
    // A code can be selected without a rider in MY_WORKER; the ending 1 or 2 of the text tells the
    // two cases apart.
    if (!rider) {
        ShowMsgBox("선택된 기사가 없습니다. - 2");
        btnLeave->hide();
        return;
    }
    // Latitude goes first here, the other way round from the map pins.
    const Request request = offDutyRequest(code, rider->WkLatY, rider->WkLanX);
    CheckResult result;
    try {
        // An exception means that sending failed, while a refusal by the server comes back as a
        // result that is not ok. Both leave the rider selected, so the button can be pressed
        // again.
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
    // Cleared before the view of all riders opens, so that the rider now off duty is no longer the
    // selected one.
    FLastWkCode.clear();
    btnLeave->hide();
    btnWorkAllViewClick();
}
