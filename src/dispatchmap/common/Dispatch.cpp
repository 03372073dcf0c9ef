#include "dispatchmap/common/Dispatch.h"

#include "core/Codes.h"
#include "orderboard/actions/OrderRequests.h"
#include "platform/Clock.h"

namespace dispatchmap {

CheckResult func_SendDispatch(const QString& orderNumber, const QString& riderCode)
{
    try {
        return SendAndCheck(board::dispatchRequest(orderNumber, riderCode, board::DispatchMode::First));
    } catch (const std::exception&) {
        return {.kind = CheckResult::Kind::NoReply, .code = "네트워크 전송실패"};
    }
}

QString failureLine(const QString& sequence, const CheckResult& result)
{
    const QString text = result.code == u"네트워크 전송실패" ? result.code : result.text();
    return "순번:" + sequence + ' ' + text + "\r\n";
}

QString failureStamp()
{
    const QDateTime now = platform::now();
    const QString second = now.toString("ss");
    return now.toString("yyyyMMdd HHmmss") + ',' + second + QString::number(now.time().second());
}

Request offDutyRequest(const QString& riderCode, const QString& latitude, const QString& longitude)
{
    return {.id = "CS07_39_V01", .params = {riderCode, Attendance::OffDuty, latitude, longitude}};
}

} // namespace dispatchmap
