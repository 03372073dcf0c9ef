/*
 * Reads one clock, real or frozen, for the business day and for the stamps that put all changes in
 * order.
 */
#include "standin/agency/Agency.h"

#include <algorithm>

namespace standin {

QDateTime Agency::now() const
{
    return m_frozenTime.isValid() ? m_frozenTime : QDateTime::currentDateTime();
}

QDateTime Agency::businessDayStart() const
{
    const QTime opening(5, 0);
    const QDateTime time = now();
    // At 04:59 on the 2nd this gives 05:00 on the 1st.
    return {time.date().addDays(time.time() < opening ? -1 : 0), opening};
}

Stamp Agency::stamp()
{
    // If the clock stands at 5000 and the last stamp is 5000 too, the next one is 5001.
    m_lastStamp = {std::max(now().toMSecsSinceEpoch(), m_lastStamp.milliseconds + 1)};
    return m_lastStamp;
}

Customer* Agency::customerWithPhone(const QString& phone)
{
    const auto found = std::ranges::find(customers, phone, &Customer::phone);
    return found == customers.end() ? nullptr : &*found;
}

QString Agency::url(const QString& path) const
{
    return "http://127.0.0.1:" + QString::number(httpPort) + path;
}

} // namespace standin
