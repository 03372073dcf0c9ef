#include "standin/agency/Seed.h"

#include "standin/agency/Agency.h"

namespace standin {

void seed(Agency& agency, const QDateTime& time)
{
    agency.setTime(time);
    const QDateTime present = agency.now();
    agency.setTime(agency.businessDayStart());
    seedOrganisation(agency);
    seedOrders(agency, present);
    agency.setTime(time);
}

} // namespace standin
