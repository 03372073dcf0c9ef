/*
 * Compares the names given for each store at the delivery apps with the store cache and sends the
 * server a request for each new or changed one. storeAppNames copies the cache into rows,
 * proc_St_Name_Match decides per store and app what to send, and sendLink writes an accepted
 * result back to the cache. The rows themselves are not updated, so take them anew before another
 * run, or a link just made would be sent as new again.
 */
#include "callerid_messages_printing/settings/StoreNameMatch.h"

#include "core/Guard.h"
#include "core/Log.h"
#include "core/MessageBox.h"
#include "core/records/Store.h"
#include "core/records/User.h"
#include "core/text/Language.h"
#include "core/uTcpClient.h"

namespace config {
namespace {

const QString LinkRequestId = "CS05_02_V01";
const QString NewLink = "1";
const QString ChangedLink = "2";

struct AppFields {
    FixedText<5> TST_LIST::*number;
    QString TST_LIST::*name;
};

// Indexed by the value of DeliveryApp, so the entries must keep the order of that enum.
constexpr std::array<AppFields, 3> Fields{{{&TST_LIST::BM_NO, &TST_LIST::BM_NAME},
                                           {&TST_LIST::YG_NO, &TST_LIST::YG_NAME},
                                           {&TST_LIST::BT_NO, &TST_LIST::BT_NAME}}};

// Done also covers a refusal or a failed send, which the user has been shown; only NoReply stops
// the run.
enum class Outcome { Done, NoReply };

Outcome sendLink(const QString& storeCode, DeliveryApp app, const QString& mode, const QString& number,
                 const QString& name)
{
    const Request request = linkRequest(mode, number, storeCode, app, name);
    Reply reply;
    const bool sent = tryOrReport([&] { reply = SendRequest(request); },
                                  [](const QString& error) { ShowMsgBox(LAN_FAILED + "\r\n" + error); });
    if (!sent)
        return Outcome::Done;
    if (!reply.received) {
        WriteLog(request.id + " " + request.params.text() + " ERR[NO RESULT]");
        return Outcome::NoReply;
    }
    if (!reply.ok()) {
        ShowMsgBox(LAN_FAILED + "\r\n" + reply.message);
        return Outcome::Done;
    }
    TST_LIST* store = ST_LIST.find(storeCode);
    if (!store)
        return Outcome::Done;
    const AppFields& fields = Fields[static_cast<std::size_t>(app)];
    // A new link gets its number from the reply; a renamed one keeps the number it has.
    if (mode == NewLink)
        store->*fields.number = reply.value;
    store->*fields.name = name;
    return Outcome::Done;
}

} // namespace

std::vector<StoreAppNames> storeAppNames()
{
    std::vector<StoreAppNames> rows;
    for (const TST_LIST& store : ST_LIST) {
        StoreAppNames row{.storeCode = store.ST_CODE};
        for (std::size_t app = 0; app < Fields.size(); ++app) {
            row.names[app] = store.*Fields[app].name;
            row.numbers[app] = store.*Fields[app].number;
        }
        rows.push_back(row);
    }
    return rows;
}

Request linkRequest(const QString& mode, const QString& number, const QString& storeCode, DeliveryApp app,
                    const QString& name)
{
    return {.id = LinkRequestId,
            .params = {USER_INFO.ID, mode, number, storeCode, QString::number(static_cast<int>(app) + 1), name}};
}

bool proc_St_Name_Match(const std::vector<StoreAppNames>& rows)
{
    for (const StoreAppNames& row : rows) {
        const QString storeCode = row.storeCode.trimmed();
        for (std::size_t app = 0; app < Fields.size(); ++app) {
            // Message boxes let the store cache be reloaded, so the store is looked up anew for each app.
            const TST_LIST* store = ST_LIST.find(storeCode);
            if (!store)
                break;
            const QString name = row.names[app].trimmed();
            const QString number = row.numbers[app].trimmed();
            // An empty name is skipped, so clearing a name does not remove a link.
            if (name.isEmpty())
                continue;
            QString mode;
            // Without a number the name is sent as new even if it equals the cached one. With
            // number 55 and cached name A, a given name B is sent with mode 2, and A again is not
            // sent.
            if (number.isEmpty())
                mode = NewLink;
            else if (name != store->*Fields[app].name)
                mode = ChangedLink;
            else
                continue;
            if (sendLink(storeCode, static_cast<DeliveryApp>(app), mode, number, name) == Outcome::NoReply)
                return false;
        }
    }
    return true;
}

} // namespace config
