#pragma once

#include "standin/agency/AgencySize.h"
#include "standin/agency/Cash.h"
#include "standin/agency/Order.h"
#include "standin/agency/Organisation.h"
#include "standin/agency/Stamp.h"
#include "standin/agency/Table.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <concepts>
#include <map>
#include <memory>
#include <typeindex>

namespace standin {

/// Everything that the server knows. Order.h and Cash.h hold the changes that several areas make to it.
class Agency {
public:
    QDateTime now() const;
    /// Makes the clock stand still at the time; an invalid time lets it follow the real clock.
    void setTime(const QDateTime& time) { m_frozenTime = time; }
    /// The business day starts at 05:00.
    QDateTime businessDayStart() const;
    QDate businessDate() const { return businessDayStart().date(); }

    /// A stamp for a change, later than all before it even while the clock stands still.
    Stamp stamp();
    /// What a client sends back to ask for the later changes: `record.modified > Stamp::fromKey(key)`.
    QString syncKey() const { return m_lastStamp.text(); }

    /// A number that no seeded record has and that is never given twice.
    QString newNumber() { return QString::number(++m_lastNumber); }

    /// Null for an unknown number.
    Customer* customerWithPhone(const QString& phone);

    /// The address of a path on the stand-in's own HTTP side.
    QString url(const QString& path) const;

    /// State that only some areas need, made on first use: from the agency if it has such a constructor.
    template <typename State>
    State& state()
    {
        std::shared_ptr<void>& slot = m_states[typeid(State)];
        if (!slot) {
            if constexpr (std::constructible_from<State, Agency&>)
                slot = std::make_shared<State>(*this);
            else
                slot = std::make_shared<State>();
        }
        return *static_cast<State*>(slot.get());
    }

    AgencySize size;
    quint16 dispatchPort = 0;
    quint16 httpPort = 0;

    Table<HeadOffice> headOffices;
    Table<Branch> branches;
    Table<DeliveryGroup> groups;
    QList<ShareRule> shareRules;
    Table<User> users;
    Table<Store> stores;
    Table<Rider> riders;
    Table<Customer> customers;
    Table<Order> orders;
    Table<Account> accounts;
    QList<CashEntry> ledger;

private:
    QDateTime m_frozenTime;
    Stamp m_lastStamp;
    qint64 m_lastNumber = 10'000'000;
    std::map<std::type_index, std::shared_ptr<void>> m_states;
};

} // namespace standin
