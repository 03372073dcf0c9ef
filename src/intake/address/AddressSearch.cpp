/*
 * Searches a store's frequent places and the address service for a text, and turns a chosen row
 * into an address for the order. searchAddress() gathers the rows in one list, from memory first
 * and then by up to two requests through askService(), which parses a reply into hits. addressOf()
 * looks up a keyword hit by its address and replaces it in its row; other rows need no request. A
 * reply that cannot be read travels as an exception up to these two functions.
 */
#include "intake/address/AddressSearch.h"

#include "core/Guard.h"
#include "core/Log.h"
#include "core/request/AddressSearch.h"
#include "core/text/Formats.h"
#include "core/text/Strings.h"
#include "intake/address/FrequentPlaces.h"

#include "core/request/JsonText.h"

namespace intake {
namespace {

const QString ByAddress = "A";
const QString ByKeyword = "K";
const QString AddressKind = "address";
const QString KeywordKind = "keyword";
const platform::FormFields FirstPage{{"page", "1"}, {"pagesize", "15"}};

// A missing reply leaves received false; a refusal sets received but not accepted, and hits stays
// empty. Callers tell the two apart to decide whether to ask again.
struct ServiceReply {
    bool received = false;
    bool accepted = false;
    QString message;
    std::vector<TMSG_ADDR> hits;
};

/// Reads the service's answer as the dispatch server's replies are read, without a tree of it.
class Answer {
public:
    enum Member { Code, Message, Value, Hits };

    /// Throws std::runtime_error for an answer that is no JSON object.
    explicit Answer(const QString& json)
        : m_bytes(json.toUtf8())
        , m_body(m_bytes, Names)
    {
    }

    QString text(Member member) const { return json::variantText(m_body.member(member), m_body.end()); }
    QString text(json::Span object, const char* key) const
    {
        return json::variantText(json::memberOf(object, QLatin1StringView(key), m_body.end()), m_body.end());
    }
    void forEachHit(const std::function<void(json::Span)>& take) const
    {
        json::forEachValue(m_body.member(Hits), m_body.end(), take);
    }

private:
    // Listed in the order of Member. m_bytes is declared before m_body because the body is built
    // from those bytes, and members are initialised in the order of declaration.
    static constexpr const char* Names[] = {"RETURN_CODE", "RETURN_MESSAGE", "RETURN_VALUE", "OUT_ROW1"};
    QByteArray m_bytes;
    json::CheckedBody m_body;
};

TMSG_ADDR readHit(const Answer& answer, json::Span hit)
{
    const auto textOf = [&](json::Span object, const char* key) { return answer.text(object, key); };
    // Joins a main and a sub number: 12 and 3 give 12-3, while 12 with an empty sub number stays
    // 12.
    const auto number = [&](const char* mainKey, const char* subKey) {
        const QString sub = textOf(hit, subKey);
        return textOf(hit, mainKey) + (sub.isEmpty() ? QString() : "-" + sub);
    };
    return {.ADDR_NO = textOf(hit, "SCH_TYPE"),
            .ADDR_1 = textOf(hit, "SIDO"),
            .ADDR_2 = textOf(hit, "SIGUNGU"),
            .ADDR_3 = textOf(hit, "DONG"),
            .ADDR_4 = textOf(hit, "JIBUN_ADDR"),
            .ADDR_6 = textOf(hit, "ROAD_ADDR"),
            .ADDR_8 = textOf(hit, "H_DONG"),
            .ADDR_9 = textOf(hit, "ROAD_NAME"),
            .ADDR_10 = textOf(hit, "BUILDING_NAME"),
            .ADDR_11 = number("MAIN_ADDERSS_NO", "SUB_ADDERSS_NO"),
            .ADDR_12 = number("MAIN_BUILDING_NO", "SUB_BUILDING_NO"),
            .ADDR_LAT_X = textOf(hit, "LOCATION_X"),
            .ADDR_LAT_Y = textOf(hit, "LOCATION_Y")};
}

/// Logs a missing reply, and throws for one that cannot be read.
ServiceReply askService(const QString& type, const QString& text, const platform::FormFields& limits)
{
    const QString json = PostAddrSearch(platform::FormFields{{"addrType", type}, {"addr", text}} + limits);
    if (json.isEmpty()) {
        WriteLog("proc_Load_Addr_Daum 검색에러");
        return {};
    }
    const Answer answer(json);
    ServiceReply reply{.received = true,
                       .accepted = answer.text(Answer::Code) == u"1",
                       .message = answer.text(Answer::Message) + ":" + answer.text(Answer::Value)};
    if (reply.accepted)
        answer.forEachHit([&](json::Span hit) { reply.hits.push_back(readHit(answer, hit)); });
    return reply;
}

void logIfRefused(const QString& name, const ServiceReply& reply)
{
    if (reply.received && !reply.accepted)
        WriteLog(name + " : RETURN_MESSAGE : " + reply.message);
}

bool isInReach(const AddressQuery& query, const TMSG_ADDR& place)
{
    return !query.circle || query.circle->contains(place);
}

ServiceReply appendHits(const QString& type, const AddressQuery& query, std::vector<FoundPlace>& places)
{
    platform::FormFields limits;
    if (const auto& circle = query.circle) {
        limits = {{"rx", circle->centre.longitude},
                  {"ry", circle->centre.latitude},
                  {"radius", QString::number(circle->metres)}};
        limits += FirstPage;
    }
    const ServiceReply reply = askService(type, query.text, limits);
    logIfRefused("proc_Load_Addr_Daum", reply);
    for (const TMSG_ADDR& hit : reply.hits) {
        // Only hits of kind "address" from the address search are measured against the circle
        // here; the others are listed as the service returned them.
        if (type == ByKeyword || hit.ADDR_NO != AddressKind || isInReach(query, hit))
            places.push_back({hit, hit.ADDR_10 + "\r\n" + joinedAddress(hit)});
    }
    return reply;
}

bool mentions(const TMSG_ADDR& place, const QString& text)
{
    return place.ADDR_4.contains(text) || place.ADDR_6.contains(text) || place.ADDR_10.contains(text)
           || place.WORD_ADDR.contains(text);
}

QString fullAddress(const TMSG_ADDR& place)
{
    return place.ADDR_4.isEmpty() ? place.ADDR_6 : place.ADDR_4;
}

enum class Resolution { NoReply, Refused, NothingFound, Found };

/// Asks by the land-number address, and by the road-name address when that is refused or gives no land number.
Resolution resolveKeyword(TMSG_ADDR& place)
{
    // Copied before the first request, since ask() overwrites place with the first hit. The name
    // is put back afterwards, so the row keeps it.
    const QString name = place.ADDR_10;
    const QString roadAddress = place.ADDR_6;
    QString asked;
    const auto ask = [&](const QString& address) {
        asked = address;
        const ServiceReply reply = askService(ByAddress, address, FirstPage);
        if (!reply.hits.empty()) {
            place = reply.hits.front();
            // This kind makes isKeyword() false, so choosing the row again sends no request.
            place.ADDR_NO = AddressKind;
            if (!name.isEmpty())
                place.ADDR_10 = name;
        }
        return reply;
    };
    // Keeps an address from being asked twice, as when there is no land-number address and the
    // road name was asked first.
    const auto mayAskByRoad = [&] { return !roadAddress.isEmpty() && roadAddress != asked; };

    ServiceReply reply = ask(fullAddress(place));
    if (reply.received && !reply.accepted && mayAskByRoad())
        reply = ask(roadAddress);
    logIfRefused("cxGridADDRGrpAllCellClick", reply);
    if (!reply.accepted)
        return reply.received ? Resolution::Refused : Resolution::NoReply;
    if (reply.hits.empty())
        return Resolution::NothingFound;
    // number() leaves a lone dash when the main number is empty and the sub number is only a
    // space. If the road-name request then brings no hits, the first answer stays in place and
    // still counts as found.
    if (place.ADDR_11.trimmed() == u"-" && mayAskByRoad() && !ask(roadAddress).received)
        return Resolution::NoReply;
    return Resolution::Found;
}

/// Takes a missing province and district from the address itself. Such a place is of no use without coordinates.
std::optional<TMSG_ADDR> withRegion(TMSG_ADDR place)
{
    if (!place.ADDR_1.isEmpty())
        return place;
    if (place.ADDR_LAT_X.isEmpty() || place.ADDR_LAT_Y.isEmpty())
        return {};
    // More than two words are required: "서울 강남구 역삼동" gives 서울 and 강남구, while a two-word address
    // leaves both fields as they were.
    if (const QStringList words = SplitList(u' ', fullAddress(place)); words.size() > 2) {
        place.ADDR_1 = words[0];
        place.ADDR_2 = words[1];
    }
    return place;
}

} // namespace

bool FoundPlace::isFromService() const
{
    const QString kind = place.ADDR_NO.toLower();
    return kind == AddressKind || kind == KeywordKind;
}

bool FoundPlace::isKeyword() const
{
    return place.ADDR_NO == KeywordKind;
}

bool SearchCircle::contains(const TMSG_ADDR& place) const
{
    return CalcDistance(centre.longitude, centre.latitude, place.ADDR_LAT_X, place.ADDR_LAT_Y) <= metres;
}

SearchResult searchAddress(const AddressQuery& query, const std::vector<TMSG_ADDR>& frequentPlaces)
{
    SearchResult result;
    for (const TMSG_ADDR& place : frequentPlaces) {
        if (mentions(place, query.text) && isInReach(query, place))
            result.places.push_back({place, nameOverAddress(place)});
    }
    logErrorAs("Exception Err ", [&] {
        // No reply to the address search skips the keyword search, but a refusal does not. An
        // exception leaves complete false and keeps the rows already appended.
        result.complete = appendHits(ByAddress, query, result.places).received
                          && appendHits(ByKeyword, query, result.places).accepted;
    });
    return result;
}

std::optional<TMSG_ADDR> addressOf(FoundPlace& found)
{
    // Found also covers rows that need no request, and it remains when reading a reply throws.
    Resolution resolution = Resolution::Found;
    if (found.isKeyword()) {
        // An unreadable reply leaves the hit as it is listed.
        tryOrReport([&] { resolution = resolveKeyword(found.place); }, [](const QString&) {});
    }
    if (resolution == Resolution::NoReply)
        return {};
    // A refused hit is returned as listed, without the check of region and coordinates.
    if (resolution == Resolution::Refused)
        return found.place;

    TMSG_ADDR place = found.place;
    // An empty province makes withRegion() take the region from the listed address and insist on
    // coordinates. Only the copy is changed, so the row stays a keyword hit and is looked up again
    // next time.
    if (resolution == Resolution::NothingFound)
        place.ADDR_1.clear();
    return withRegion(place);
}

} // namespace intake
