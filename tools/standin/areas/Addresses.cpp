/*
 * Answers three kinds of address lookup from the agency's data. Two are client requests that
 * return rows: the places added since the client's files, and a store's groups of frequent places
 * with the places themselves. The third is a web search that filters all known addresses by words
 * and distance, cuts out one page and returns it as JSON. The row replies take their address
 * columns from addressFields, while the search names each value itself.
 */
#include "standin/agency/Agency.h"
#include "standin/agency/Geography.h"
#include "standin/agency/PlaceBook.h"
#include "standin/areas/AddressFiles.h"
#include "standin/frame/Area.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

// The additions to the address files, a store's frequent places, and the address search service.

namespace standin {
namespace {

Reply additions(Agency& agency, const Request& request)
{
    // The highest place number that the client already has. The comparison is strict: a client
    // that sends 120 gets 121 and up.
    const qint64 highestHeld = request.number(0);
    Rows rows;
    for (const auto& [number, name, address] : addedPlaces(agency)) {
        if (number > highestHeld)
            rows << Row{number, number, name} + addressFields(address);
    }
    return {.rows1 = rows};
}

Reply frequentPlaces(Agency& agency, const Request& request)
{
    const Store& store = agency.stores.at(request.text(0));
    const PlaceBook& book = placeBookOf(agency, store);
    // The groups go into the first row set and the places into the second, where each place names
    // its group by code.
    Reply reply;
    for (const PlaceGroup& group : book.groups)
        reply.rows1 << Row{store.code, group.code, group.name, group.status, group.viewOrder};
    for (const FrequentPlace& place : book.places) {
        reply.rows2 << Row{store.code, place.group, place.code, place.name} + addressFields(place.address)
                           + Row{place.viewOrder};
    }
    return reply;
}

QJsonObject searchHit(const Address& address, const QString& kind)
{
    // The keys go out exactly as spelled here, ADDERSS included. Lot and building numbers are
    // split at the hyphen: 12-3 gives main 12 and sub 3, and a plain 12 leaves the sub number
    // empty. X is the longitude and Y the latitude.
    return {{"SCH_TYPE", kind},
            {"SIDO", address.province},
            {"SIGUNGU", address.district},
            {"DONG", address.dong},
            {"H_DONG", address.administrativeDong},
            {"JIBUN_ADDR", address.lotAddress},
            {"ROAD_ADDR", address.roadAddress},
            {"ROAD_NAME", address.road},
            {"BUILDING_NAME", address.building},
            {"MAIN_ADDERSS_NO", address.lotNumber.section('-', 0, 0)},
            {"SUB_ADDERSS_NO", address.lotNumber.section('-', 1)},
            {"MAIN_BUILDING_NO", address.buildingNumber.section('-', 0, 0)},
            {"SUB_BUILDING_NO", address.buildingNumber.section('-', 1)},
            {"LOCATION_X", Field(address.position.longitude).text},
            {"LOCATION_Y", Field(address.position.latitude).text}};
}

/// The addresses that hold every word searched for, within the radius when one is given.
QList<Address> matchingAddresses(const QMap<QString, QString>& form)
{
    // Empty parts are dropped, so repeated spaces do no harm. A blank search leaves no words, and
    // then every address within the radius matches.
    const QStringList words = form["addr"].split(' ', Qt::SkipEmptyParts);
    // Position takes the latitude first, hence ry before rx.
    const Position centre{form["ry"].toDouble(), form["rx"].toDouble()};
    const double radius = form["radius"].toDouble();

    QList<Address> matches;
    for (const Address& address : allAddresses()) {
        const QString text =
            QStringList{address.lotAddress, address.roadAddress, address.administrativeDong, address.building}.join(
                ' ');
        // A radius that is missing or not a number reads as 0 and means no limit on distance.
        const bool isNear = radius <= 0 || metresBetween(centre, address.position) <= radius;
        if (isNear && std::ranges::all_of(words, [&](const QString& word) { return text.contains(word); }))
            matches << address;
    }
    return matches;
}

HttpResponse search(Agency&, const HttpRequest& request)
{
    const int pageSize = request.fields.value("pagesize", "15").toInt();
    // Pages count from 1: page 2 with 15 to a page skips 15 and returns hits 16 to 30. A page past
    // the end comes out empty.
    const int skipped = (request.fields.value("page", "1").toInt() - 1) * pageSize;
    // This only labels the hits; the matching is the same for both kinds.
    const QString kind = request.fields["addrType"] == "K" ? "keyword" : "address";

    QJsonArray hits;
    for (const Address& address : matchingAddresses(request.fields).mid(skipped, pageSize))
        hits << searchHit(address, kind);
    const QJsonObject result{{"RETURN_CODE", "1"}, {"RETURN_MESSAGE", ""}, {"RETURN_VALUE", ""}, {"OUT_ROW1", hits}};
    // The result object is wrapped in an array of one element. A search without hits still reports
    // return code 1, with an empty OUT_ROW1.
    return {.contentType = "application/json; charset=utf-8",
            .body = '[' + QJsonDocument(result).toJson(QJsonDocument::Compact) + ']'};
}

const AreaRegistration registration({
    .requests = {{"CS00_07_V05", {fields(3), frequentPlaces}}, {"CS00_12_V01", {fields(1), additions}}},
    .routes = {{"/kakaoGISXY_V02.asp", search}, {"/linkage/kakao/kakaoGISXY_V02.asp", search}},
});

} // namespace
} // namespace standin
