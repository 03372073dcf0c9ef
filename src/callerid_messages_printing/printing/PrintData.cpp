#include "callerid_messages_printing/printing/PrintData.h"

#include "core/Log.h"
#include "core/MessageBox.h"
#include "core/request/ListLoad.h"
#include "core/text/Language.h"

namespace printing {

std::optional<Reply> loadPrintData(const Request& request)
{
    Reply joined;
    const ListOutcome outcome = loadPackets(request, [&](const Reply& packet) {
        for (const auto rows : {&Reply::rows, &Reply::rows2, &Reply::rows3})
            (joined.*rows).insert((joined.*rows).end(), (packet.*rows).begin(), (packet.*rows).end());
    });
    if (outcome.kind == ListOutcome::Kind::Refused)
        ShowMsgBox(QString(LAN_FAILED) + "\r\n" + outcome.message);
    if (!outcome.complete())
        return {};
    if (joined.rows.empty()) {
        WriteLog(request.id + " ERR[NO ORDER]");
        return {};
    }
    return joined;
}

} // namespace printing
