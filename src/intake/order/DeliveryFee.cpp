#include "intake/order/DeliveryFee.h"

#include "core/Guard.h"
#include "core/request/ListLoad.h"
#include "core/text/Strings.h"
#include "core/uTcpClient.h"

#include <cmath>

namespace intake {
namespace {

enum class FeeField { Amount, BaseFee, Surcharge, Metres };

Request feeRequest(const FeeQuery& query)
{
    const OrderAddress& to = query.destination;
    const Params destination{to.place.ADDR_LAT_Y, to.place.ADDR_LAT_X, query.countClass, to.place.ADDR_4,
                             to.detail,           to.place.ADDR_6,     to.outsideAddress};
    if (query.sameDay)
        return {.id = "CS01_35_V01", .params = Params{query.storeCode}.append(destination).add(to.place.ADDR_8)};
    return {.id = "CS01_09_V03",
            .params = Params{query.storeCode, query.group, query.start.latitude, query.start.longitude}
                          .append(destination)
                          .append({"", to.place.ADDR_8})};
}

Fee readFee(const Reply& reply)
{
    const Row& row = reply.rows.at(0);
    return {.amount = row.toInt(FeeField::Amount),
            .surcharge = row.toInt(FeeField::Surcharge),
            .metres = row.toDouble(FeeField::Metres),
            .breakdown = reply.value};
}

} // namespace

bool hasCoordinates(const Position& position)
{
    return toDouble(position.longitude, -1) != -1 && toDouble(position.latitude, -1) != -1;
}

QString distanceText(std::optional<double> metres)
{
    return metres ? QString::number(std::trunc(*metres) / 1000, 'g', 15) + "Km" : "0.000km";
}

FeeAsker::Outcome FeeAsker::ask(const FeeQuery& query)
{
    if (!hasCoordinates(query.destination.position()) || query.group.isEmpty())
        return Outcome::NotAsked;
    const Request request = feeRequest(query);
    if (request.params.text() == GS_DELIVERY_CHARGE)
        return Outcome::NotAsked;

    *this = {};
    guarded(request.id, [&] {
        const Reply reply = SendRequest(request);
        readPackets(request.id, reply.received ? Replies{reply} : Replies{}, [&](const Reply& accepted) {
            m_fee = readFee(accepted);
            GS_DELIVERY_CHARGE = request.params.text();
        });
    });
    return GS_DELIVERY_CHARGE.isEmpty() ? Outcome::Failed : Outcome::Answered;
}

} // namespace intake
