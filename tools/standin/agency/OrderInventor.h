#pragma once

#include "standin/agency/Dice.h"
#include "standin/agency/Order.h"
#include "standin/agency/Organisation.h"

#include <QHash>
#include <QList>
#include <QString>

namespace standin {

/// Makes up believable orders for the seed, the demo and the tests. Reached as `agency.state<OrderInventor>()`.
class OrderInventor {
public:
    explicit OrderInventor(Agency& agency);

    /// An order of the store for its own group, ready for placeOrder().
    Order draft(const Store& store);
    /// An order of any store in business. Some go to a partner group, so that a single branch's board shows them.
    Order draft();

    /// Some rider on duty in the order's group; null when there is none.
    const Rider* riderFor(const Order& order);

private:
    void addGoods(Order& order, const Store& store);
    void choosePayment(Order& order);
    void sendFromNeighbour(Order& order, const Customer& receiver);

    Agency& m_agency;
    Dice m_dice;
    QList<const Store*> m_stores;
    QHash<QString, QList<const Customer*>> m_customersByDistrict;
};

} // namespace standin
