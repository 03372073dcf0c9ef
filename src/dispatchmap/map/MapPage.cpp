/*
 * Turns marker and line operations into script calls for the embedded map page and keeps a record
 * of the ids put on it. DocumentParts gathers the pins, lines and ids of a new document, and
 * loadDocument takes those ids over as the record. Later operations pass through call, which
 * queues them, and flush, which sends the queue as one script.
 */
#include "dispatchmap/map/MapPage.h"

#include "core/Log.h"
#include "core/MessageBox.h"

#include <QTimer>

namespace dispatchmap {

void DocumentParts::addPin(const Pin& pin)
{
    pins << func_MakePin(pin);
    markerIds.insert(pin.id);
}

void DocumentParts::addLine(const QString& id, const QString& colour, const MapPoint& from, const MapPoint& to)
{
    const QString line = func_MakePolyLine(id, colour, polyLineCoordinates(from, to));
    // The id of an empty line stays out of lineIds, so a later proc_AddPolyLine still adds the
    // line instead of changing one that the page was never given.
    if (line.isEmpty())
        return;
    lines << line;
    lineIds.insert(id);
}

MapPage::MapPage(const QString& logName, QWidget* parent)
    : BrowserView(parent)
    , m_logName(logName)
{
    connect(this, &BrowserView::loadStarted, this, [this] {
        WriteLog(m_logName + " Load Start");
        m_loading = true;
    });
    connect(this, &BrowserView::loadFinished, this, [this] {
        WriteLog(m_logName + " Load End");
        m_loading = false;
    });
}

void MapPage::loadDocument(const QString& document, const DocumentParts& parts)
{
    // Leaving before the lists change keeps them in step with the page that stays loaded.
    if (document.isEmpty()) {
        ShowMsgBox("위치 정보가 없습니다.");
        return;
    }
    // The calls that wait were meant for the page that this load replaces.
    m_pending.clear();
    // m_flushPosted is left alone here: a flush that is already queued still runs and takes the
    // calls added after this load.
    m_markers = parts.markerIds;
    m_lines = parts.lineIds;
    m_hidden.clear();
    post(QUrl(mapPageUrl()), mapPostBody(document));
}

void MapPage::forgetAll()
{
    m_markers.clear();
    m_lines.clear();
    m_hidden.clear();
}

void MapPage::proc_AddMarker(const Pin& pin)
{
    // For a known id only the position and infoYn go out. The pin's picture and info are dropped,
    // so a caller that has a new picture must also call proc_ChangeMarkerImg.
    if (m_markers.contains(pin.id)) {
        proc_ShowMoveMarker(pin.id, pin.longitude, pin.latitude, pin.infoYn);
        return;
    }
    m_markers.insert(pin.id);
    call("addmapMarkers_V02", {pin.longitude, pin.latitude, pin.picture, pin.info, pin.id, pin.infoYn});
}

void MapPage::proc_ShowMoveMarker(const QString& id, const QString& longitude, const QString& latitude,
                                  const QString& infoYn)
{
    m_hidden.erase(id);
    call("showmoveMarkers_V02", {id, longitude, latitude, infoYn});
}

void MapPage::proc_MoveMarker(const QString& id, const QString& longitude, const QString& latitude, const QString& info)
{
    call("moveMarkers_v02", {id, longitude, latitude, info});
}

void MapPage::proc_ChangeMarkerImg(const QString& id, const QString& picture, const QString& info)
{
    call("changeImgMarkers_v02", {id, picture, info});
}

void MapPage::proc_HideMarker(const QString& id)
{
    m_hidden.insert(id);
    call("hideMarkers", {id});
}

void MapPage::proc_ShowMarker(const QString& id, const QString& infoYn)
{
    m_hidden.erase(id);
    call("showMarkers_V02", {id, infoYn});
}

void MapPage::proc_CloseOverlay(const QString& id)
{
    call("closeOverlay", {id});
}

void MapPage::proc_AddPolyLine(const QString& id, const QString& points, const QString& colour)
{
    if (m_lines.contains(id)) {
        proc_CustomPolyLine(id, points, colour);
        return;
    }
    m_lines.insert(id);
    call("addPolyLine", {id, points, colour});
}

void MapPage::proc_CustomPolyLine(const QString& id, const QString& points, const QString& colour)
{
    call("customPolyLine", {id, points, colour});
}

void MapPage::proc_HidePolyLine(const QString& id)
{
    call("hidePolyLine", {id});
}

void MapPage::proc_MoveMap(const QString& longitude, const QString& latitude)
{
    call("moveMap", {longitude, latitude, ""});
}

// Two waiting calls a and b become "try{a}catch(e){}" and "try{b}catch(e){}" on two lines of one
// script, in the order they were made.
void MapPage::flush()
{
    // Reset before the early return, so that a flush with nothing to send still lets the next call
    // post a new one.
    m_flushPosted = false;
    if (m_pending.isEmpty())
        return;
    // One call that the page lacks must not take the others with it.
    runScript("try{" + m_pending.join("}catch(e){}\ntry{") + "}catch(e){}");
    m_pending.clear();
}

void MapPage::call(const QString& function, const QStringList& arguments)
{
    m_pending << scriptCall(function, arguments);
    // One posted flush serves the whole queue: ten calls from one event handler start one timer
    // and run as one script.
    if (m_flushPosted)
        return;
    m_flushPosted = true;
    QTimer::singleShot(0, this, &MapPage::flush);
}

} // namespace dispatchmap
