#include "dispatchmap/common/Dispatch.h"

#include "core/Codes.h"
#include "core/Log.h"
#include "orderboard/actions/OrderRequests.h"
#include "platform/Clock.h"

namespace dispatchmap {

namespace {
const QString SendFailedText = "네트워크 전송실패";
} // namespace

CheckResult func_SendDispatch(const QString& orderNumber, const QString& riderCode)
{
    try {
        return SendAndCheck(board::dispatchRequest(orderNumber, riderCode, board::DispatchMode::First));
    } catch (const std::exception& error) {
        WriteLog("배차 전송 오류: " + orderNumber + "|" + riderCode + "|" + QString::fromUtf8(error.what()));
        return {.kind = CheckResult::Kind::SendFailed};
    }
}

QString failureText(const CheckResult& result)
{
    return result.kind == CheckResult::Kind::SendFailed ? SendFailedText : result.text();
}

QString failureLine(const QString& sequence, const CheckResult& result)
{
    return "순번:" + sequence + ' ' + failureText(result) + "\r\n";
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
