#include "standin/agency/OrderInventor.h"

#include "standin/agency/Agency.h"
#include "standin/agency/Menu.h"

#include <map>

namespace standin {
namespace {

constexpr int BaseFee = 3000;
constexpr int FeePerKilometre = 500;

const QString Paths[] = {TelephonePath, TelephonePath, "1002", "1003"};
const QString Memos[] = {
    "", "", "", "문 앞에 놓아주세요", "도착하면 전화주세요", "벨 누르지 마세요", "경비실에 맡겨주세요"};

/// What a quick, call-van or cargo order carries, as the sender describes it.
const QString Loads[] = {"", "서류 봉투", "박스 2개", "파손 주의", "소형 가구", "이삿짐 일부", "냉장 식품"};

const std::map<StoreKind, OrderKind> OrderKinds{
    {StoreKind::Restaurant, OrderKind::Delivery}, {StoreKind::Convenience, OrderKind::Errand},
    {StoreKind::Errand, OrderKind::Errand},       {StoreKind::Quick, OrderKind::Quick},
    {StoreKind::CallVan, OrderKind::CallVan},     {StoreKind::Cargo, OrderKind::Cargo},
    {StoreKind::SameDay, OrderKind::SameDay}};

} // namespace

OrderInventor::OrderInventor(Agency& agency)
    : m_agency(agency)
{
    // Same-day parcels travel by legs with statuses of their own, and are not on the order board.
    for (const Store& store : agency.stores) {
        if (store.status == Status::Active && store.kind != StoreKind::SameDay)
            m_stores << &store;
    }
    for (const Customer& customer : agency.customers)
        m_customersByDistrict[customer.address.district] << &customer;
}

Order OrderInventor::draft(const Store& store)
{
    const Customer& customer = *m_dice.pick(m_customersByDistrict[m_agency.branches.at(store.branch).district]);
    const int kilometres = metresBetween(store.address.position, customer.address.position) / 1000;
    Order order{.kind = OrderKinds.at(store.kind),
                .path = m_dice.pick(Paths),
                .store = store.code,
                .group = store.group,
                .customer = customer.code,
                .customerName = customer.name,
                .customerPhone = customer.phone,
                .start = store.address,
                .destination = customer.address,
                .memo = m_dice.pick(Memos),
                .deliveryFee = BaseFee + kilometres * FeePerKilometre,
                .cookingMinutes = store.cookingMinutes,
                .lockSeconds = store.lockSeconds};
    addGoods(order, store);
    choosePayment(order);
    if (order.kind == OrderKind::Quick || order.kind == OrderKind::CallVan || order.kind == OrderKind::Cargo)
        sendFromNeighbour(order, customer);
    return order;
}

/// A trip starts at another customer of the district, who is the sender. Chosen without the dice, so that the
/// orders of other stores stay as they were.
void OrderInventor::sendFromNeighbour(Order& order, const Customer& receiver)
{
    const QList<const Customer*>& neighbours = m_customersByDistrict[receiver.address.district];
    const Customer& sender = *neighbours[(neighbours.indexOf(&receiver) + 1) % neighbours.size()];
    order.start = sender.address;
    order.startPhone = sender.phone;
    order.startMemo = Loads[sender.phone.right(1).toInt() % std::size(Loads)];
    order.destinationPhone = receiver.phone;
}

Order OrderInventor::draft()
{
    Order order = draft(*m_dice.pick(m_stores));
    for (const ShareRule& rule : m_agency.shareRules) {
        if (rule.group == order.group && m_dice.oneIn(3)) {
            order.group = rule.partner;
            break;
        }
    }
    return order;
}

const Rider* OrderInventor::riderFor(const Order& order)
{
    const QString& branch = m_agency.groups.at(order.group).branch;
    const int count = m_agency.riders.size();
    const int first = m_dice.between(0, count);
    for (int step = 0; step < count; ++step) {
        const Rider& rider = m_agency.riders[(first + step) % count];
        if (rider.branch == branch && rider.status == Status::Active && rider.attendance == Attendance::OnDuty)
            return &rider;
    }
    return nullptr;
}

void OrderInventor::addGoods(Order& order, const Store& store)
{
    Table<Goods>& menu = menuOf(m_agency, store).goods;
    if (menu.size() == 0)
        return;
    const int first = m_dice.between(0, menu.size() / 2);
    const int count = m_dice.between(1, 3);
    for (int step = 0; step < count; ++step) {
        const Goods& goods = menu[(first + step) % menu.size()];
        const int quantity = m_dice.oneIn(4) ? 2 : 1;
        order.lines << OrderLine{goods.code, goods.name, goods.delivery.price, quantity};
        order.goodsAmount += goods.delivery.price * quantity;
    }
    order.goodsSummary = order.lines.first().name + (count > 1 ? QString("외 %1건").arg(count - 1) : "");
}

void OrderInventor::choosePayment(Order& order)
{
    if (m_dice.oneIn(3)) {
        order.payKind = PayKind::Prepaid;
    } else {
        order.payMethod = m_dice.oneIn(3) ? PayMethod::Cash : PayMethod::Card;
        order.amountDue = order.goodsAmount;
    }
}

} // namespace standin
