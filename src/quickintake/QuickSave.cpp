#include "quickintake/QuickSave.h"

#include "core/Guard.h"
#include "core/request/Actions.h"
#include "core/ufunc.h"
#include "intake/groups/GroupRules.h"
#include "intake/order/OrderSave.h"

namespace quick {
namespace {

void showServerMessage(const Reply& reply)
{
    if (!reply.message.trimmed().isEmpty())
        ShowMsgBox(reply.message.trimmed());
}

/// Runs a save; an exception is logged after the prefix and shown, and the entry stays.
void runOrTell(const QString& logPrefix, const std::function<void()>& step)
{
    tryOrReport(step, [&](const QString& error) {
        WriteLog(logPrefix + error);
        ShowMsgBox(LAN_FAILED + "\n" + error);
    });
}

} // namespace

std::optional<QString> saveQuickOrder(const QuickDraft& draft, const QString& status)
{
    const Request request = quickOrderRequest(draft, status);
    std::optional<QString> orderNo;
    runOrTell("Acc_Err:", [&] {
        WriteLog("ACC_Q:" + request.params.text());
        const Reply reply = sendOrTell(request);
        if (!reply.received)
            return;
        const QString outcome = reply.code + " " + reply.message;
        WriteLog("ACC_Q:" + outcome);
        if (!reply.ok() || reply.rows.size() != 1 || savedOrderNumber(reply.rows.front()).isEmpty()) {
            WriteLog(outcome);
            ShowMsgBox(outcome);
            return;
        }
        orderNo = savedOrderNumber(reply.rows.front());
        showServerMessage(reply);
        intake::func_Save_Finish(*orderNo);
    });
    return orderNo;
}

bool saveQuickModify(const QuickDraft& draft, const QuickOrigin& origin)
{
    if (const int delay = intake::func_Group_Delay(draft.group); delay > 0) {
        ShowMsgBox(QString("배송그룹에 %1분 지연이 걸려 있어 수정할 수 없습니다.").arg(delay));
        return false;
    }
    if (!isLocated(draft) && !askYesNo("주소가 정확하지 않습니다.\r\n주문을 저장하시겠습니까?"))
        return false;

    const Request request = quickModifyRequest(draft, origin);
    bool saved = false;
    runOrTell(request.id + " Exception Err ", [&] {
        const Reply reply = sendOrExplain(request, LAN_FAILED + "\n");
        if (!reply.received)
            return;
        saved = reply.ok();
        if (saved)
            showServerMessage(reply);
        intake::func_Save_Finish(origin.orderNo);
    });
    return saved;
}

} // namespace quick
