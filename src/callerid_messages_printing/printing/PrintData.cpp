/*
 * Builds the requests for an order's print data and gathers the packets of the answer into one
 * reply, or none if the answer is incomplete or holds no order.
 */
#include "callerid_messages_printing/printing/PrintData.h"

#include "callerid_messages_printing/printing/Receipt.h"

#include "core/Log.h"
#include "core/MessageBox.h"
#include "core/records/User.h"
#include "core/request/ListLoad.h"
#include "core/text/Language.h"

namespace printing {

Request receiptRequest(const QString& orderNumber, int list)
{
    return {.id = ReceiptRequestId, .params = {orderNumber, USER_INFO.ID, QString::number(list)}};
}

Request sameDayLabelRequest(const QString& orderNumber)
{
    return {.id = "CS01_37_V01",
            .callType = "ADM3",
            .params = {orderNumber, USER_INFO.ID, "1"},
            .pageCount = 10000,
            .timeout = std::chrono::seconds(90)};
}

std::optional<Reply> loadPrintData(const Request& request)
{
    Reply joined;
    // Runs for each packet and appends its three row lists to the matching lists of the joined
    // reply, in order of arrival.
    const ListOutcome outcome = loadPackets(request, [&](const Reply& packet) {
        for (const auto rows : {&Reply::rows, &Reply::rows2, &Reply::rows3})
            (joined.*rows).insert((joined.*rows).end(), (packet.*rows).begin(), (packet.*rows).end());
    });
    if (outcome.kind == ListOutcome::Kind::Refused)
        ShowMsgBox(QString(LAN_FAILED) + "\r\n" + outcome.message);
    // Rows already joined are dropped, so a partly loaded order isn't printed.
    if (!outcome.complete())
        return {};
    // readReceipt() takes the first of these rows without asking whether there is one.
    if (joined.rows.empty()) {
        WriteLog(request.id + " ERR[NO ORDER]");
        return {};
    }
    return joined;
}

} // namespace printing
