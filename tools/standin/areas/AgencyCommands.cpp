#include "standin/agency/Agency.h"
#include "standin/agency/OrderInventor.h"
#include "standin/frame/Area.h"

#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <type_traits>

// What a test can do to the agency, and learn of it, behind the client's back.

namespace standin {
namespace {

/// {"store": "S000004", "status": 2001, "group": "8002", "path": "1003", "memo": "", "located": true}, all optional.
/// Gives the order number.
QJsonValue addOrder(Agency& agency, const QJsonObject& arguments)
{
    Order draft = agency.state<OrderInventor>().draft(agency.stores.at(arguments["store"].toString("S000004")));
    draft.status = static_cast<OrderStatus>(arguments["status"].toInt(static_cast<int>(draft.status)));
    draft.group = arguments["group"].toString(draft.group);
    draft.path = arguments["path"].toString(draft.path);
    draft.memo = arguments["memo"].toString(draft.memo);
    if (!arguments["located"].toBool(true))
        draft.destination.position = {};
    return placeOrder(agency, draft).code;
}

/// {"order": number, "status": 3003}
QJsonValue setStatus(Agency& agency, const QJsonObject& arguments)
{
    Order& order = agency.orders.at(arguments["order"].toString());
    changeStatus(agency, order, static_cast<OrderStatus>(arguments["status"].toInt()));
    return {};
}

/// {"order": number, "rider": "W00001"}
QJsonValue dispatch(Agency& agency, const QJsonObject& arguments)
{
    dispatchOrder(agency, agency.orders.at(arguments["order"].toString()), arguments["rider"].toString());
    return {};
}

/// Gives {"order", "status", "store", "rider"} for each order; with {"since": key}, for those changed after it.
QJsonValue listOrders(Agency& agency, const QJsonObject& arguments)
{
    const Stamp since = Stamp::fromKey(arguments["since"].toString());
    QJsonArray orders;
    for (const Order* order : ordersChangedSince(agency, since)) {
        orders << QJsonObject{{"order", order->code},
                              {"status", static_cast<int>(order->status)},
                              {"store", order->store},
                              {"rider", order->rider}};
    }
    return orders;
}

/// {"from": "B0001", "to": "S000004", "amount": 5000}; a side left out is the bank.
QJsonValue transfer(Agency& agency, const QJsonObject& arguments)
{
    moveCash(agency, {arguments["from"].toString(), arguments["to"].toString(), arguments["amount"].toInt(), "송금"});
    return {};
}

/// {"account": "S000004"}
QJsonValue balance(Agency& agency, const QJsonObject& arguments)
{
    return agency.accounts.at(arguments["account"].toString()).balance;
}

/// {"name": "새 가게"}: a store like S000004. Gives its code.
QJsonValue addStore(Agency& agency, const QJsonObject& arguments)
{
    Store store = agency.stores.at("S000004");
    Account account = agency.accounts.at(store.code);
    store.code = account.code = "S" + agency.newNumber().right(6);
    store.name = arguments["name"].toString();
    agency.accounts.add(account);
    return agency.stores.add(store).code;
}

/// {"mark": "│", "every": 3, "texts": "stores"}: puts the mark into the middle of every so many of the texts, as a
/// server whose people typed it would hold them: the names of "users", "stores", "riders" or "customers", or the
/// customers' "memos". The first record of each table stays as it was, and so does every store or rider with orders,
/// whose rows the fault runs work with. Gives the number of texts marked; refuses other texts.
QJsonValue markFreeTexts(Agency& agency, const QJsonObject& arguments)
{
    const QString mark = arguments["mark"].toString();
    const int every = std::max(1, arguments["every"].toInt(1));
    const QString texts = arguments["texts"].toString();
    QSet<QString> withOrders;
    for (const Order& order : agency.orders)
        withOrders << order.store << order.rider;
    int marked = 0;
    const auto markEach = [&](auto& table, auto text) {
        qsizetype eligible = 0;
        for (qsizetype index = 1; index < table.size(); ++index) {
            if constexpr (std::is_same_v<decltype(table[index]),
                                         Store&> || std::is_same_v<decltype(table[index]), Rider&>) {
                if (withOrders.contains(table[index].code))
                    continue;
            }
            if (eligible++ % every == 0) {
                QString& named = table[index].*text;
                named.insert(named.size() / 2, mark);
                ++marked;
            }
        }
    };
    if (texts == u"users")
        markEach(agency.users, &User::name);
    else if (texts == u"stores")
        markEach(agency.stores, &Store::name);
    else if (texts == u"riders")
        markEach(agency.riders, &Rider::name);
    else if (texts == u"customers")
        markEach(agency.customers, &Customer::name);
    else if (texts == u"memos")
        markEach(agency.customers, &Customer::memo);
    else
        throw Refusal{"표시할 수 없는 글: " + texts};
    return marked;
}

const AreaRegistration registration({
    .commands = {{"addOrder", addOrder},
                 {"setStatus", setStatus},
                 {"dispatch", dispatch},
                 {"orders", listOrders},
                 {"transfer", transfer},
                 {"balance", balance},
                 {"addStore", addStore},
                 {"markFreeTexts", markFreeTexts}},
});

} // namespace
} // namespace standin
