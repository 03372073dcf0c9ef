#pragma once

#include "dispatchmap/map/MapDocument.h"
#include "widgets/BrowserView.h"

#include <set>

namespace dispatchmap {

/// A document being built, with the ids of the markers and lines that it will put on the page.
struct DocumentParts {
    QStringList pins;
    QStringList lines;
    std::set<QString> markerIds;
    std::set<QString> lineIds;

    void addPin(const Pin& pin);
    /// Nothing when the line has no point.
    void addLine(const QString& id, const QString& colour, const MapPoint& from, const MapPoint& to);
    bool hasMarker(const QString& id) const { return markerIds.contains(id); }
};

/// A map page in the embedded browser, and what the client has put on it since it was loaded.
///
/// Each page keeps its own lists, which a load replaces by the ids of its document: a marker is added once, and an
/// add of one that is there already shows and moves it. The calls of one pass of the event loop reach the page
/// together.
class MapPage : public BrowserView {
    Q_OBJECT

public:
    /// The log names its loads with the name, as "Map" or "Map(Worker)".
    explicit MapPage(const QString& logName, QWidget* parent = nullptr);

    bool isLoading() const { return m_loading; }

    /// Posts the document to the map page. An empty document says "위치 정보가 없습니다." and loads nothing.
    void loadDocument(const QString& document, const DocumentParts& parts);

    bool hasMarker(const QString& id) const { return m_markers.contains(id); }
    bool isHidden(const QString& id) const { return m_hidden.contains(id); }
    const std::set<QString>& markers() const { return m_markers; }

    /// Empties the lists, as a new selection of a rider does.
    void forgetAll();
    /// Lets the next proc_AddPolyLine of the id add the line anew.
    void forgetLine(const QString& id) { m_lines.erase(id); }

    void proc_AddMarker(const Pin& pin);
    void proc_ShowMoveMarker(const QString& id, const QString& longitude, const QString& latitude,
                             const QString& infoYn);
    void proc_MoveMarker(const QString& id, const QString& longitude, const QString& latitude, const QString& info);
    void proc_ChangeMarkerImg(const QString& id, const QString& picture, const QString& info);
    void proc_HideMarker(const QString& id);
    void proc_ShowMarker(const QString& id, const QString& infoYn = "Y");
    void proc_CloseOverlay(const QString& id);
    void proc_AddPolyLine(const QString& id, const QString& points, const QString& colour);
    void proc_CustomPolyLine(const QString& id, const QString& points, const QString& colour);
    void proc_HidePolyLine(const QString& id);
    void proc_MoveMap(const QString& longitude, const QString& latitude);

    /// Sends the calls that wait now rather than at the end of the pass.
    void flush();

private:
    void call(const QString& function, const QStringList& arguments);

    QString m_logName;
    bool m_loading = false;
    bool m_flushPosted = false;
    QStringList m_pending;
    std::set<QString> m_markers;
    std::set<QString> m_lines;
    std::set<QString> m_hidden;
};

} // namespace dispatchmap
