#include "standin/agency/Agency.h"
#include "standin/agency/Menu.h"
#include "standin/agency/OrderInventor.h"
#include "standin/agency/PlaceBook.h"
#include "standin/agency/TextMarks.h"
#include "standin/frame/Area.h"

#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <functional>

// What a test can do to the agency, and learn of it, behind the client's back.

namespace standin {
namespace {

/// The kinds of text that the agency's own tables and the menus and place books hold.
const QStringList AgencyKinds{"users",  "stores", "riders",  "customers",         "memos", "head offices", "branches",
                              "groups", "goods",  "options", "frequent addresses"};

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

/// Marks every so many of the texts in a table, from the record `first` on, that `spared` does not keep as they are.
template <typename Record>
void markEach(TextMarks& marks, Table<Record>& table, QString Record::*text, const auto& keysOf, const auto& spared,
              qsizetype first = 1)
{
    int eligible = 0;
    for (qsizetype index = 0; index < table.size(); ++index) {
        Record& record = table[index];
        marks.take(marks.kind, record.*text, index < first || spared(record) ? -1 : eligible++, keysOf(record));
    }
}

/// The orders whose rows name what `names` tells of them, by their numbers.
QStringList ordersNaming(Agency& agency, const std::function<bool(const Order&, const Store&)>& names)
{
    QStringList numbers;
    for (const Order& order : agency.orders) {
        if (const Store* store = agency.stores.find(order.store); store && names(order, *store))
            numbers << order.code;
    }
    return numbers;
}

/// The texts of the agency's own tables that people type; the areas that keep other lists add theirs.
void markAgencyTables(Agency& agency, TextMarks& marks)
{
    QSet<QString> withOrders;
    for (const Order& order : agency.orders)
        withOrders << order.store << order.rider;
    const auto none = [](const auto&) { return false; };
    const auto ownCode = [](const auto& record) { return QStringList{record.code}; };
    const auto hasOrders = [&](const auto& record) { return withOrders.contains(record.code); };
    // An organisation's code, and the numbers of the orders that name it.
    const auto keysWithOrders = [&](auto names) {
        return [&agency, names](const auto& record) {
            return ordersNaming(
                       agency, [&](const Order& order, const Store& store) { return names(order, store, record.code); })
                   << record.code;
        };
    };
    const QString& kind = marks.kind;
    if (kind == u"users") {
        markEach(marks, agency.users, &User::name, ownCode, none);
    } else if (kind == u"stores") {
        markEach(marks, agency.stores, &Store::name, ownCode, hasOrders);
    } else if (kind == u"riders") {
        markEach(marks, agency.riders, &Rider::name, ownCode, hasOrders);
    } else if (kind == u"customers" || kind == u"memos") {
        // With the phone, by which the program looks a customer up.
        const auto codeAndPhone = [](const Customer& customer) { return QStringList{customer.code, customer.phone}; };
        // The customers have no memos until someone writes them.
        for (qsizetype index = 1; kind == u"memos" && index < agency.customers.size(); ++index) {
            if (agency.customers[index].memo.isEmpty())
                agency.customers[index].memo = "문 앞에 두세요";
        }
        markEach(marks, agency.customers, kind == u"memos" ? &Customer::memo : &Customer::name, codeAndPhone, none);
    } else if (kind == u"head offices") {
        // Every order row names the codes of its head office and group and the name of its branch. There are two head
        // offices, and the program's users belong to the first, which is marked too.
        markEach(marks, agency.headOffices, &HeadOffice::name,
                 keysWithOrders(
                     [](const Order&, const Store& store, const QString& code) { return store.headOffice == code; }),
                 none, 0);
    } else if (kind == u"branches") {
        markEach(
            marks, agency.branches, &Branch::name,
            keysWithOrders([](const Order&, const Store& store, const QString& code) { return store.branch == code; }),
            none);
    } else if (kind == u"groups") {
        markEach(marks, agency.groups, &DeliveryGroup::name,
                 keysWithOrders([](const Order& order, const Store& store, const QString& code) {
                     return order.group == code || store.group == code;
                 }),
                 none);
    } else if (kind == u"goods" || kind == u"options") {
        // Every store's menu, past its first goods, which the fault runs order.
        for (Store& store : agency.stores) {
            Table<Goods>& menu = menuOf(agency, store).goods;
            int eligible = 0;
            for (qsizetype index = 0; index < menu.size(); ++index) {
                Goods& goods = menu[index];
                if (kind == u"goods") {
                    marks.take(kind, goods.name, index == 0 ? -1 : eligible++, {goods.code});
                    continue;
                }
                for (GoodsOption& option : goods.options)
                    marks.take(kind, option.name, index == 0 ? -1 : eligible++, {option.code});
            }
        }
    } else if (kind == u"frequent addresses") {
        for (Store& store : agency.stores) {
            QList<FrequentPlace>& places = placeBookOf(agency, store).places;
            for (qsizetype index = 0; index < places.size(); ++index)
                marks.take(kind, places[index].name, int(index - 1), {places[index].code});
        }
    }
}

/// {"mark": "│", "every": 3, "texts": "stores"}: puts the mark before the last letter of every so many texts of one
/// kind, as a server whose people typed it would hold them: the names of "users", "stores", "riders", "customers",
/// "head offices", "branches", delivery "groups", "goods", their "options" and "frequent addresses", the customers'
/// "memos", the titles and contents of "messages" and "notices", the "staff" records' addresses and legal names, and
/// the names of the "pay targets" and the memos of the "debts" as they are sent. The first record of each list stays as
/// it was (but for the head offices), and so does every store or rider with orders, whose rows the fault runs work
/// with; a branch, group or head office is noted with the orders that name it. The customers' memos are written first
/// where there are none. Gives the number of texts marked so far; refuses other texts.
QJsonValue markFreeTexts(Agency& agency, const QJsonObject& arguments)
{
    TextMarks& marks = agency.state<TextMarks>();
    marks = {.kind = arguments["texts"].toString(),
             .mark = arguments["mark"].toString(),
             .every = std::max(1, arguments["every"].toInt(1))};
    const auto& kinds = allAreas().marks;
    if (const auto marker = kinds.find(marks.kind); marker != kinds.end()) {
        marker->second(agency);
    } else if (AgencyKinds.contains(marks.kind)) {
        markAgencyTables(agency, marks);
    } else {
        const QString refused = std::exchange(marks.kind, {});
        throw Refusal{"표시할 수 없는 글: " + refused};
    }
    return int(marks.marked.size());
}

/// Gives {"marked": [{"text", "keys": [...]}], "kept": [...]}: the texts marked so far, each with the keys of the rows
/// that carry it, and in the same form those of the same kind left as they were.
QJsonValue markedTexts(Agency& agency, const QJsonObject&)
{
    const TextMarks& marks = agency.state<TextMarks>();
    const auto listOf = [](const QList<std::pair<QString, QStringList>>& texts) {
        QJsonArray list;
        for (const auto& [text, keys] : texts)
            list << QJsonObject{{"text", text}, {"keys", QJsonArray::fromStringList(keys)}};
        return list;
    };
    return QJsonObject{{"marked", listOf(marks.marked)}, {"kept", listOf(marks.kept)}};
}

const AreaRegistration registration({
    .commands = {{"addOrder", addOrder},
                 {"setStatus", setStatus},
                 {"dispatch", dispatch},
                 {"orders", listOrders},
                 {"transfer", transfer},
                 {"balance", balance},
                 {"addStore", addStore},
                 {"markFreeTexts", markFreeTexts},
                 {"markedTexts", markedTexts}},
});

} // namespace
} // namespace standin
