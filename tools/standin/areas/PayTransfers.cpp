#include "standin/agency/Agency.h"
#include "standin/agency/TextMarks.h"
#include "standin/frame/Area.h"

// Pay sent from a head office's or a branch's account, and the parties of an order who can receive it.

namespace standin {
namespace {

constexpr int CustomerRelation = 5;

enum class Side { Ordering, Delivering, Customer };

Row payeeRow(Field relation, const auto& party, Side side)
{
    return {relation, party.code, party.name, party.phone, side};
}

Reply payees(Agency& agency, const Request& request)
{
    const Order& order = agency.orders.at(request.text(0));
    const Store& store = agency.stores.at(order.store);
    Rows rows{payeeRow(AccountLevel::HeadOffice, agency.headOffices.at(store.headOffice), Side::Ordering),
              payeeRow(AccountLevel::Branch, agency.branches.at(store.branch), Side::Ordering),
              payeeRow(AccountLevel::Store, store, Side::Ordering)};
    if (const Rider* rider = agency.riders.find(order.rider)) {
        if (rider->branch != store.branch)
            rows << payeeRow(AccountLevel::Branch, agency.branches.at(rider->branch), Side::Delivering);
        rows << payeeRow(AccountLevel::Rider, *rider, Side::Delivering);
    }
    if (const Customer* customer = agency.customers.find(order.customer))
        rows << payeeRow(CustomerRelation, *customer, Side::Customer);
    // Past the first payee, every so many names hold the mark while the payees are marked.
    TextMarks& marks = agency.state<TextMarks>();
    for (qsizetype index = 0; index < rows.size(); ++index) {
        Row& row = rows[index];
        QString name = row.at(2).text;
        if (marks.take("pay targets", name, int(index - 1), {row.at(1).text}))
            row[2] = name;
    }
    return {.rows1 = rows};
}

Reply sendPay(Agency& agency, const Request& request)
{
    const auto [pin, senderRelation, sender, payeeRelation, payee, kind, amountText, order] = request.first<8>();
    checkPin(pin);
    const Account& account = agency.accounts.at(sender);
    const qint64 amount = amountText.toLongLong();
    if (amount <= 0 || amount > account.available())
        throw Refusal{"송금할 수 없는 금액입니다."};

    // A customer's pay is kept outside the agency's accounts.
    const bool toCustomer = payeeRelation.toInt() == CustomerRelation;
    if (toCustomer)
        agency.customers.at(payee).pay += amount;
    moveCash(agency, {sender, toCustomer ? QString() : payee, amount, "페이송금", order == u"0" ? QString() : order});
    return {};
}

/// The payees' names are marked as they are sent.
void markPayees(Agency&) {}

const AreaRegistration
    registration({.requests = {{"CS01_20_V02", {fields(1), payees}}, {"CS01_21_V01", {fields(8), sendPay}}},
                  .marks = {{"pay targets", markPayees}}});

} // namespace
} // namespace standin
