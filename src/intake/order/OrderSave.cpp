#include "intake/order/OrderSave.h"

#include "core/Guard.h"
#include "core/request/Actions.h"
#include "core/request/RequestLog.h"
#include "core/uTcpClient.h"
#include "core/ufunc.h"
#include "intake/groups/GroupRules.h"
#include "intake/order/OrderRequests.h"
#include "intake/order/TimeChoices.h"

namespace intake {
namespace {

constexpr int MaxPhoneDigits = 15;

bool checkPhoneLength(const OrderDraft& draft)
{
    const bool fits = OnlyDigits(draft.phone).size() <= MaxPhoneDigits;
    if (!fits)
        ShowMsgBox("전화번호의 길이는 최대 15자리입니다.");
    return fits;
}

void showServerMessage(const Reply& reply)
{
    if (!reply.message.trimmed().isEmpty())
        ShowMsgBox(reply.message);
}

/// Runs a step of a save; an exception is logged after the prefix and shown.
void runOrTell(const QString& logPrefix, const std::function<void()>& step)
{
    tryOrReport(step, [&](const QString& error) {
        WriteLog(logPrefix + error);
        ShowMsgBox(LAN_FAILED + "\n" + error);
    });
}

/// Only logs a failure, so that no message box holds up the requests that follow.
Reply sendGoodsRow(const Request& request)
{
    Reply reply;
    logErrorAs("ACC_GOOD_ERR:", [&] { reply = SendRequest(request); });
    if (!reply.received)
        WriteLog(request.id + " ERR[NO RESULT] " + request.params.text());
    else if (!reply.ok())
        logRefusal(request.id, reply);
    return reply;
}

/// What became of the goods lines and add-ons that did not go through: those the server did not take, and those
/// whose answer never came or was in doubt, which the server may well have saved.
struct GoodsOutcome {
    QStringList unsaved;
    QStringList unanswered;

    bool whole() const { return unsaved.isEmpty() && unanswered.isEmpty(); }
};

/// Sends every line with its add-ons, each once. A line without an answer has no key, so its add-ons stay unsent.
GoodsOutcome func_Save_Goods(const OrderDraft& draft, const QString& orderNo)
{
    if (draft.lines.empty())
        sendGoodsRow(emptyLineRequest(draft, orderNo));
    GoodsOutcome outcome;
    const auto note = [&](const Reply& reply, const QString& name) {
        (reply.received ? outcome.unsaved : outcome.unanswered) << name;
    };
    for (const GoodsLine& line : draft.lines) {
        const Reply reply = sendGoodsRow(goodsLineRequest(draft, orderNo, line));
        if (!reply.ok()) {
            note(reply, line.name);
            if (!reply.received)
                for (const GoodsRow& addOn : line.addOns)
                    outcome.unsaved << addOn.name;
            continue;
        }
        for (const GoodsRow& addOn : line.addOns) {
            const Reply added = sendGoodsRow(addOnRequest(draft, orderNo, line, reply.value, addOn));
            if (!added.ok())
                note(added, addOn.name);
        }
    }
    return outcome;
}

/// A line that got no answer is told as unanswered, never as not saved: the server may have it.
void reportGoods(const GoodsOutcome& outcome)
{
    if (!outcome.unanswered.isEmpty())
        ShowMsgBox(LAN_NET_FAIL + "\r\n" + outcome.unanswered.join(", "));
    if (!outcome.unsaved.isEmpty())
        ShowMsgBox("주문은 저장되었으나 다음 상품은 저장되지 않았습니다.\r\n" + outcome.unsaved.join(", "),
                   MsgKind::Error);
}

bool func_Reset_Goods(const OrderDraft& draft, const QString& orderNo)
{
    return sendOrExplain(resetGoodsRequest(draft, orderNo), LAN_FAILED + "\n").ok();
}

/// The server's acceptance with the order number as its value; nothing when it did not take the order.
std::optional<Reply> sendNewOrder(const OrderDraft& draft, const QString& status)
{
    const Request request = newOrderRequest(draft, status);
    WriteLog((draft.isSameDay() ? "ACC SAMEDAY:" : "ACC:") + request.params.text());
    Reply reply = sendOrTell(request);
    if (!reply.received)
        return std::nullopt;
    if (!draft.isSameDay())
        reply.value = reply.rows.size() == 1 ? reply.rows.front().value(0) : QString();
    const QString outcome = reply.code + " " + reply.message;
    WriteLog("ACC:" + outcome + " " + reply.value);
    if (reply.ok() && !reply.value.isEmpty())
        return reply;
    WriteLog(outcome);
    ShowMsgBox(outcome);
    return std::nullopt;
}

} // namespace

std::optional<QString> saveNewOrder(const OrderDraft& draft, const QString& status)
{
    const bool nobodyWillCome = draft.terms.lockSeconds != UnlimitedLock && !isGroupRunning(draft.group);
    if (nobodyWillCome && !askYesNo("배송그룹이 운행중이 아닙니다.\r\n배차가 안됩니다.\r\n접수 하시겠습니까?"))
        return std::nullopt;
    if (!checkPhoneLength(draft))
        return std::nullopt;

    std::optional<QString> orderNo;
    runOrTell("Acc_Err:", [&] {
        const std::optional<Reply> accepted = sendNewOrder(draft, status);
        if (!accepted)
            return;
        orderNo = accepted->value;
        const GoodsOutcome goods = func_Save_Goods(draft, *orderNo);
        showServerMessage(*accepted);
        func_Save_Finish(*orderNo);
        reportGoods(goods);
    });
    return orderNo;
}

bool saveModifiedOrder(const OrderDraft& draft, const LoadedOrder& loaded, GoodsChanged goods)
{
    const bool unlocated = !draft.isTakeout() && !draft.address.position().isKnown();
    if (unlocated && !askYesNo("주소가 정확하지 않습니다.\r\n주문을 저장하시겠습니까?"))
        return false;
    if (!checkPhoneLength(draft))
        return false;

    const Request request = modifyRequest(draft, loaded);
    bool saved = false;
    runOrTell(request.id + " Exception Err ", [&] {
        const Reply reply = sendOrExplain(request, LAN_FAILED + "\n");
        if (!reply.received)
            return;
        GoodsOutcome lines;
        if (reply.ok()) {
            const bool replacesGoods = goods == GoodsChanged::Yes;
            const bool goodsReady = !replacesGoods || func_Reset_Goods(draft, loaded.orderNo);
            if (replacesGoods && goodsReady)
                lines = func_Save_Goods(draft, loaded.orderNo);
            saved = goodsReady && lines.whole();
            showServerMessage(reply);
        }
        func_Save_Finish(loaded.orderNo);
        reportGoods(lines);
    });
    return saved;
}

bool func_Save_Finish(const QString& orderNo)
{
    const Request request = closingRequest(orderNo);
    Reply reply;
    guarded(request.id, [&] { reply = sendOrTell(request); });
    if (reply.received && !reply.ok())
        ShowMsgBox(reply.message, MsgKind::Error);
    return reply.ok();
}

} // namespace intake
