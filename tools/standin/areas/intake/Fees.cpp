// What a delivery costs.

#include "standin/agency/Agency.h"
#include "standin/frame/Area.h"

namespace standin {
namespace {

constexpr int BaseFee = 3000;
constexpr int FeePerKilometre = 500;
constexpr int FeePerCountClass = 1000;

Position positionAt(const Request& request, int latitude)
{
    return {request.text(latitude).toDouble(), request.text(latitude + 1).toDouble()};
}

int surchargeNow(const Agency& agency, const DeliveryGroup& group)
{
    const QString time = agency.now().toString("HHmm");
    const bool begun = time >= group.surchargeFrom;
    const bool unfinished = time <= group.surchargeUntil;
    const bool overMidnight = group.surchargeUntil < group.surchargeFrom;
    return group.surchargeOn && (overMidnight ? begun || unfinished : begun && unfinished) ? group.surcharge : 0;
}

Reply quote(Agency& agency, const QString& groupCode, Position from, Position to, int countClass)
{
    const DeliveryGroup& group = agency.groups.at(groupCode);
    const int metres = metresBetween(from, to);
    const int surcharge = surchargeNow(agency, group);
    const std::pair<QString, int> parts[] = {{"기본요금", BaseFee},
                                             {"거리요금", metres / 1000 * FeePerKilometre},
                                             {"건수요금", std::max(countClass - 1, 0) * FeePerCountClass},
                                             {"할증", surcharge}};
    int fee = 0;
    QStringList lines;
    for (const auto& [name, amount] : parts) {
        fee += amount;
        if (amount > 0)
            lines << QString("%1 %2원").arg(name).arg(amount);
    }
    return {.value = lines.join(" + "), .rows1 = {Row{fee, group.managementFee, surcharge, metres}}};
}

Reply deliveryFee(Agency& agency, const Request& request)
{
    const bool startGiven = !request.text(2).isEmpty();
    const Position from = startGiven ? positionAt(request, 2) : agency.stores.at(request.text(0)).address.position;
    return quote(agency, request.text(1), from, positionAt(request, 4), request.number(6));
}

Reply sameDayFee(Agency& agency, const Request& request)
{
    const Store& store = agency.stores.at(request.text(0));
    return quote(agency, store.group, store.address.position, positionAt(request, 1), request.number(3));
}

const AreaRegistration
    registration({.requests = {{"CS01_09_V03", {fields(13), deliveryFee}}, {"CS01_35_V01", {fields(9), sameDayFee}}}});

} // namespace
} // namespace standin
