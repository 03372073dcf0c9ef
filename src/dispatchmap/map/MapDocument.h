#pragma once

#include "core/records/Worker.h"

#include <QString>
#include <QStringList>

#include <optional>

// The document that a map page is loaded with, and the pieces of it: pins, route lines and their pictures.

namespace dispatchmap {

/// The level texts of the two windows' maps, each an all-riders and a one-rider level.
struct MapLevels {
    QString allRiders;
    QString oneRider;
};

/// Sets GS_MAP_LEVEL1 and GS_MAP_LEVEL2 from USER_INFO.MAP_GUBUN and returns them.
MapLevels riderWindowLevels();
/// Sets GS_MAP_O_LEVEL1 and GS_MAP_O_LEVEL2.
MapLevels orderWindowLevels();

/// The page that the documents are posted to, chosen by USER_INFO.MAP_GUBUN.
QString mapPageUrl();

struct Pin {
    QString longitude;
    QString latitude;
    QString picture;
    QString info;
    QString id;
    QString infoYn; ///< "Y" opens the info overlay at once.
};

QString func_MakePin(const Pin& pin);

/// Longitude and latitude alternating, all parted by commas. Empty when no point results.
QString func_MakePolyLine(const QString& lineId, const QString& colour, const QString& coordinates);

/// The all-riders form; the pins are joined already.
QString allRidersDocument(const QString& longitude, const QString& latitude, const QString& level, const QString& pins);
/// The rider and order form.
QString riderDocument(const QString& longitude, const QString& latitude, const QString& level, const QString& pins,
                      const QString& lines);

/// The body of the POST that loads a document: "JsonData=" and the document, percent-encoded as UTF-8.
QByteArray mapPostBody(const QString& document);

/// "ACTION/", "START/" or "READY/".
QString picturePrefix(QStringView status);
/// The prefix and the minutes since the time: "ACTION/07.png", "READY/99_.png".
QString minutesPicture(const QString& prefix, QStringView since);
QString loopPicture(const QString& prefix);

inline const QString StorePicture = "ST.png";
inline const QString HeldStorePicture = "ST_01.png";   ///< A store of an order that the selected rider holds.
inline const QString PickedStorePicture = "ST_02.png"; ///< A store of an order picked for dispatch.

/// "WK_01.png" for a waiting rider, "WK_02.png" for a driving one, empty for any other.
QString riderPicture(WorkWait workWait);

/// Where a customer without coordinates is drawn: just east of the store.
struct MapPoint {
    QString longitude;
    QString latitude;
    bool known() const { return !longitude.isEmpty() && !latitude.isEmpty(); }
};
MapPoint loopPoint(const MapPoint& store);

/// The points argument of the page's line functions: customer, "│", store.
QString linePoints(const MapPoint& from, const MapPoint& to);

/// The coordinates text that func_MakePolyLine reads.
QString polyLineCoordinates(const MapPoint& from, const MapPoint& to);

/// A click on the map that the page reports: "L|7" ticks request 7, "R|7" dispatches it.
struct MapAlert {
    enum class Kind { List, Request };
    Kind kind;
    int sequence;
};
std::optional<MapAlert> parseMapAlert(const QString& text);

/// The rider code that the all-riders page of the order window reports: the second piece, when it begins with "W".
std::optional<QString> parseRiderAlert(const QString& text);

/// Map ids: "W…" riders, "S…" stores, every other id an order's daily sequence.
inline bool isRiderId(const QString& id)
{
    return id.startsWith(u'W');
}
inline bool isStoreId(const QString& id)
{
    return id.startsWith(u'S');
}

} // namespace dispatchmap
