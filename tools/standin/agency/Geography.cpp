/*
 * Makes up a fixed set of buildings around real neighbourhoods and does the distance arithmetic on
 * their positions. The full list is built once, on first use, and the lists by district are
 * derived from it. The scatter of the buildings comes from a dice with a fixed seed, so positions
 * depend on the order in which it is thrown.
 */
#include "standin/agency/Geography.h"

#include "standin/agency/Dice.h"
#include "standin/frame/Reply.h"

#include <QtMath>

#include <cmath>
#include <map>

namespace standin {
namespace {

// 0.01 degree of latitude comes to about 1112 m.
constexpr double MetresPerDegree = 111'195;
// Equals the 8 names times the 3 kinds below. As 8 and 3 share no factor, each neighbourhood gets
// every pairing of name and kind exactly once.
constexpr int BuildingsPerNeighbourhood = 24;

struct Neighbourhood {
    QString district;
    QString dong;
    QString administrativeDong;
    QString road;
    Position centre;
};

const Neighbourhood Neighbourhoods[] = {
    {"강남구", "역삼동", "역삼1동", "테헤란로", {37.5006, 127.0364}},
    {"서초구", "서초동", "서초2동", "서초대로", {37.4918, 127.0176}},
    {"송파구", "잠실동", "잠실본동", "올림픽로", {37.5090, 127.0850}},
    {"강남구", "논현동", "논현1동", "학동로", {37.5131, 127.0305}},
    {"서초구", "반포동", "반포1동", "신반포로", {37.5040, 127.0050}},
    {"송파구", "석촌동", "석촌동", "백제고분로", {37.5030, 127.1030}},
    {"강남구", "삼성동", "삼성2동", "봉은사로", {37.5125, 127.0530}},
    {"서초구", "방배동", "방배1동", "방배로", {37.4835, 126.9940}},
    {"송파구", "가락동", "가락본동", "송파대로", {37.4955, 127.1200}},
    {"강남구", "대치동", "대치4동", "삼성로", {37.4990, 127.0590}},
    {"서초구", "양재동", "양재1동", "강남대로", {37.4780, 127.0380}},
    {"송파구", "방이동", "방이2동", "오금로", {37.5135, 127.1150}},
    {"강남구", "도곡동", "도곡1동", "도곡로", {37.4890, 127.0430}},
};

const QString BuildingNames[] = {"햇살", "은행나무", "푸른숲", "한울", "미리내", "다솜", "새빛", "솔마을"};
const QString BuildingKinds[] = {"아파트", "오피스텔", "빌딩"};

Address buildingAt(const Neighbourhood& place, int index, Dice& dice)
{
    const QString region = "서울 " + place.district + ' ';
    // Index 0 gives 601-1 and index 1 gives 608-2; the part after the dash starts over at 1 after
    // nine buildings.
    const QString lotNumber = QString("%1-%2").arg(601 + index * 7).arg(index % 9 + 1);
    const QString buildingNumber = QString::number(10 + index * 12);
    return {.province = "서울",
            .district = place.district,
            .dong = place.dong,
            .lotAddress = region + place.dong + ' ' + lotNumber,
            .roadAddress = region + place.road + ' ' + buildingNumber,
            .administrativeDong = place.administrativeDong,
            .road = place.road,
            .building = place.dong.chopped(1) + cycle(BuildingNames, index) + cycle(BuildingKinds, index),
            .lotNumber = lotNumber,
            .buildingNumber = buildingNumber,
            .position = {place.centre.latitude + dice.between(-500, 500) / 1e5,
                         place.centre.longitude + dice.between(-600, 600) / 1e5}};
}

QList<Address> buildAddresses()
{
    Dice dice;
    QList<Address> addresses;
    // The neighbourhoods are the inner loop, so even the first 13 addresses cover all of them.
    // Swapping the loops would also change which throw each building gets.
    for (int index = 0; index < BuildingsPerNeighbourhood; ++index) {
        for (const Neighbourhood& place : Neighbourhoods)
            addresses << buildingAt(place, index, dice);
    }
    return addresses;
}

} // namespace

double metresBetween(Position from, Position to)
{
    // A degree of longitude shrinks with the cosine of the latitude: at 37.5 degrees north, 0.01
    // degree is about 882 m. Treating the surface as flat is good enough over distances within a
    // city.
    const double east = (to.longitude - from.longitude) * std::cos(qDegreesToRadians(from.latitude));
    return std::hypot(to.latitude - from.latitude, east) * MetresPerDegree;
}

Position stepTowards(Position from, Position goal, double metres)
{
    const double distance = metresBetween(from, goal);
    // Returns the exact goal, so that comparing with == detects the arrival. It also keeps a
    // distance of zero out of the division below, as long as the step is not negative.
    if (distance <= metres)
        return goal;
    return {std::lerp(from.latitude, goal.latitude, metres / distance),
            std::lerp(from.longitude, goal.longitude, metres / distance)};
}

const QList<Address>& allAddresses()
{
    static const QList<Address> addresses = buildAddresses();
    return addresses;
}

const QList<Address>& addressesIn(const QString& district)
{
    // Copies the addresses once per district, keeping their order; later calls only look the
    // district up.
    static const auto byDistrict = [] {
        std::map<QString, QList<Address>> lists;
        for (const Address& address : allAddresses())
            lists[address.district] << address;
        return lists;
    }();
    const auto found = byDistrict.find(district);
    if (found == byDistrict.end())
        throw Refusal{"배달 지역이 아닙니다: " + district};
    return found->second;
}

} // namespace standin
