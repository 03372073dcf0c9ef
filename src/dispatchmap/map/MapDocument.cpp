/*
 * Builds the JSON text that is posted to a map page, names the pictures in it and parses the
 * alerts that the page reports. func_MakePin and func_MakePolyLine make single objects; joined
 * with commas, these go through allRidersDocument or riderDocument into the whole, which
 * mapPostBody encodes. USER_INFO.MAP_GUBUN chooses both the page and the levels, so it has to be
 * set before either is asked for.
 */
#include "dispatchmap/map/MapDocument.h"

#include "core/Codes.h"
#include "core/Installation.h"
#include "core/SessionState.h"
#include "core/records/User.h"
#include "core/text/Times.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace dispatchmap {
namespace {

/// The text as the content of a JSON string, without its quotation marks.
QString jsonText(const QString& text)
{
    // The compact array of "ab" is ["ab"], six bytes; dropping two at either end leaves the
    // escaped content.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.sliced(2, array.size() - 4));
}

QString locations(const QString& longitude, const QString& latitude, const QString& level)
{
    // The outer brace stays open for the document functions to close. One arg call with all the
    // texts fills the places in a single pass, so a "%2" inside a text is not replaced.
    return QString(R"({"locations":{"lng_x":"%1","lat_y":"%2","map_lev":"%3"})")
        .arg(jsonText(longitude), jsonText(latitude), jsonText(level));
}

bool usesServicePage()
{
    return USER_INFO.MAP_GUBUN == MapKind::ServicePage;
}

} // namespace

MapLevels riderWindowLevels()
{
    const MapLevels levels = usesServicePage() ? MapLevels{"6", "5"} : MapLevels{"9", "10"};
    GS_MAP_LEVEL1 = levels.allRiders;
    GS_MAP_LEVEL2 = levels.oneRider;
    return levels;
}

MapLevels orderWindowLevels()
{
    const MapLevels levels = usesServicePage() ? MapLevels{"7", "6"} : MapLevels{"8", "9"};
    GS_MAP_O_LEVEL1 = levels.allRiders;
    GS_MAP_O_LEVEL2 = levels.oneRider;
    return levels;
}

QString mapPageUrl()
{
    return usesServicePage() ? GS_URL_WORK_CONTROL : DEPLOYMENT.multiMapUrl;
}

QString func_MakePin(const Pin& pin)
{
    return QString(R"({"lng_x":"%1","lat_y":"%2","pin_type":"%3","pin_info":"%4","pin_index":"%5","info_yn":"%6"})")
        .arg(jsonText(pin.longitude), jsonText(pin.latitude), jsonText(pin.picture), jsonText(pin.info),
             jsonText(pin.id), jsonText(pin.infoYn));
}

QString func_MakePolyLine(const QString& lineId, const QString& colour, const QString& coordinates)
{
    const QStringList pieces = coordinates.split(u',');
    QStringList points;
    // The pieces are taken in pairs, so an odd last one is dropped: "127.1,37.5,127.2" gives one
    // point.
    for (qsizetype index = 1; index < pieces.size(); index += 2) {
        points << QString(R"({"lng_x":"%1","lat_y":"%2"})").arg(jsonText(pieces[index - 1]), jsonText(pieces[index]));
    }
    if (points.isEmpty())
        return {};
    return QString(R"({"line_index":"%1","line_color":"%2","polyLine":[%3]})")
        .arg(jsonText(lineId), jsonText(colour), points.join(u','));
}

QString allRidersDocument(const QString& longitude, const QString& latitude, const QString& level, const QString& pins)
{
    // The pins go in as they stand, so they must already be escaped JSON objects parted by commas,
    // or empty.
    return locations(longitude, latitude, level) + R"(,"mrkType1":[)" + pins + R"(],"mrkType2":[],"mrkType3":[]})";
}

QString riderDocument(const QString& longitude, const QString& latitude, const QString& level, const QString& pins,
                      const QString& lines)
{
    return locations(longitude, latitude, level) + R"(,"mrkType1":[)" + pins + R"(],"mrkType2":[)" + lines
           + R"(],"mrkType3":[]})";
}

QByteArray mapPostBody(const QString& document)
{
    // The encoding also covers "&", "=" and "+", which would otherwise split or change the form
    // field.
    return "JsonData=" + QUrl::toPercentEncoding(document);
}

QString picturePrefix(QStringView status)
{
    if (status == OrderStatus::Dispatched)
        return "ACTION/";
    if (status == OrderStatus::Departed)
        return "START/";
    if (OrderStatus::isRequested(status))
        return "READY/";
    return {};
}

QString minutesPicture(const QString& prefix, QStringView since)
{
    return prefix + GetPassMin(since, ManyMinutes::Underscore) + ".png";
}

QString loopPicture(const QString& prefix)
{
    return prefix + "loop.png";
}

QString riderPicture(WorkWait workWait)
{
    if (workWait == WorkWait::Waiting)
        return "WK_01.png";
    if (workWait == WorkWait::Working)
        return "WK_02.png";
    return {};
}

MapPoint loopPoint(const MapPoint& store)
{
    // A longitude of "127.1" becomes "127.101128"; one that cannot be read counts as 0. The
    // latitude is only trimmed, so an empty one keeps the point unknown.
    const double longitude = store.longitude.trimmed().toDouble() + 0.001128;
    // Fifteen significant digits drop the noise of the binary sum.
    return {QString::number(longitude, 'g', 15), store.latitude.trimmed()};
}

QString linePoints(const MapPoint& from, const MapPoint& to)
{
    return from.longitude + ',' + from.latitude + u'│' + to.longitude + ',' + to.latitude;
}

QString polyLineCoordinates(const MapPoint& from, const MapPoint& to)
{
    // Commas alone part the values, unlike in linePoints, because func_MakePolyLine pairs them by
    // position: "127.1,37.5,127.2,37.6" gives two points.
    return QStringList{from.longitude, from.latitude, to.longitude, to.latitude}.join(u',');
}

std::optional<MapAlert> parseMapAlert(const QString& text)
{
    const QStringList pieces = text.split(u'|');
    // The first character must be a digit because toInt would also accept "-7" or " 7". Pieces
    // after the second are ignored.
    if (pieces.size() < 2 || pieces[1].isEmpty() || !pieces[1].front().isDigit())
        return std::nullopt;
    bool isNumber = false;
    const int sequence = pieces[1].toInt(&isNumber);
    // Reached by texts such as "7a" and by numbers too large for an int.
    if (!isNumber)
        return std::nullopt;
    if (pieces[0] == u"L")
        return MapAlert{MapAlert::Kind::List, sequence};
    if (pieces[0] == u"R")
        return MapAlert{MapAlert::Kind::Request, sequence};
    return std::nullopt;
}

std::optional<QString> parseRiderAlert(const QString& text)
{
    const QStringList pieces = text.split(u'|');
    // The first piece is not looked at, and the code is returned with its "W".
    if (pieces.size() < 2 || !pieces[1].startsWith(u'W'))
        return std::nullopt;
    return pieces[1];
}

} // namespace dispatchmap
