#include "intake/address/OrderAddress.h"

#include "core/domain/Addresses.h"

namespace intake {

void OrderAddress::setPlace(const TMSG_ADDR& chosen)
{
    place = chosen;
    name = chosen.ADDR_10;
    shown = joinedAddress(chosen);
}

void OrderAddress::clearChoice()
{
    name.clear();
    detail.clear();
    place.ADDR_3.clear();
    place.ADDR_4.clear();
    place.ADDR_6.clear();
    place.ADDR_LAT_X.clear();
    place.ADDR_LAT_Y.clear();
}

QString joinedAddress(const TMSG_ADDR& place)
{
    return JoinAddrName(place.ADDR_4, place.ADDR_6);
}

} // namespace intake
