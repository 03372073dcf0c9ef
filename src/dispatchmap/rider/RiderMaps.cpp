// The maps of the rider control window: the documents it loads, and the pins that it adds, moves and hides between
// two loads.

#include "dispatchmap/WORK_CONTROLU.h"

#include "core/Codes.h"
#include "core/Guard.h"
#include "core/Log.h"
#include "core/Rights.h"
#include "core/SessionState.h"
#include "core/records/Organisation.h"
#include "core/records/Store.h"
#include "core/records/User.h"
#include "orderboard/grid/StatusColors.h"
#include "orderboard/sync/BoardFeed.h"

using namespace dispatchmap;
using board::Order;
using enum board::OrderField;

namespace {

// Longitude comes before latitude, as in the other pins here. The rider code is the marker's id;
// orders use their daily number and stores their store code, and proc_SetMapInfoView tells the
// kinds apart by the id.
Pin riderPin(const TMyWorker& rider, const QString& infoYn)
{
    return {rider.WkLanX,          rider.WkLatY, riderPicture(rider.WkAttendWorkWait),
            func_WkPinInfo(rider), rider.WkCode, infoYn};
}

} // namespace

// oldCustomer is not set here. SetDrawMapOrdBaeChaAdd compares it with customer to see whether a
// pin has moved, so a caller that reports a change has to fill it in, or a known position that
// differs from the default counts as a move.
OrderOnMap OrderOnMap::of(const Order& order)
{
    return {.AAddr = order.address(),
            .ATodayAllNo = order.text(DailySerial),
            .store = storeOf(order),
            .customer = customerOf(order),
            .AChangeReadyDate = order.text(RequestedAt),
            .AWkCode = order.text(RiderCode),
            .AOrdStCode = order.text(StoreCode),
            .AOrdStName = order.text(StoreName),
            .AOrdBrCode = order.text(Branch),
            .AStatusCD = order.text(Status)};
}

// Picks the document by what is selected: rider and sequence give the view of one order, a rider
// alone the rider's view, and no rider the view of all riders if FWkAll is set. The selection is
// stored first, whatever comes of the document, and an empty string means there is nothing to
// show. loadRiderView passes FLastWkCode itself as riderCode, so clearing that member before the
// choice is made would change the argument too.
QString TFRM_WORK_CONTROL::func_MakeMapJson(const QString& riderCode, const QString& sequence, const QString& status,
                                            const QString& orderNumber, const QString& since, const QString& storeCode,
                                            DocumentParts& parts)
{
    FLastWkCode = riderCode;
    FLastOrdNo = sequence;
    FLastStatusCD = status;
    if (!riderCode.isEmpty() && !sequence.isEmpty()) {
        // The sequence just selects this branch; the row is found by the order number.
        const int record = CTV_WK_ORD->indexOf(orderNumber);
        return record < 0 ? QString() : orderViewDocument(CTV_WK_ORD->record(record), parts);
    }
    Q_UNUSED(since)
    Q_UNUSED(storeCode)
    if (!riderCode.isEmpty())
        return riderViewDocument(riderCode, parts);
    return FWkAll ? allRidersDocument(parts) : QString();
}

QString TFRM_WORK_CONTROL::allRidersDocument(DocumentParts& parts)
{
    FLastWkCode.clear();
    m_maps->addAllRiderPins(parts, m_feed.changeLists(), infoFlag(InfoKind::Riders));
    // The namespace is needed: the member of the same name hides the free function.
    return dispatchmap::allRidersDocument(USER_INFO.ST_LNG_X, USER_INFO.ST_LAT_Y, GS_MAP_LEVEL1, parts.pins.join(u','));
}

QString TFRM_WORK_CONTROL::riderViewDocument(const QString& riderCode, DocumentParts& parts)
{
    // Adds the rider's pin to the parts and returns the rider; with null there is no centre for
    // the map, and so no document.
    const TMyWorker* rider = MapPair::addRiderPin(parts, riderCode, infoFlag(InfoKind::Riders));
    if (!rider)
        return {};
    // Has to run before the lists are joined below, as it adds the orders, stores and lines to the
    // same parts.
    proc_MakeWkOrderPins(parts);
    return riderDocument(rider->WkLanX, rider->WkLatY, GS_MAP_LEVEL2, parts.pins.join(u','), parts.lines.join(u','));
}

// Shows one held order with its rider, store and customer. The returns without a document come
// after the selection is set, so the order stays selected even when the rider is off duty or has
// no position.
QString TFRM_WORK_CONTROL::orderViewDocument(const WorkOrder& order, DocumentParts& parts)
{
    FLastWkCode = order.CTV_WK_ORD_CTH_WK_CODE;
    FLastOrdNo = order.CTV_WK_ORD_TODAY_ALL_NO;
    FLastStatusCD = order.CTV_WK_ORD_STATUS_CD;
    if (!isHeld(order.CTV_WK_ORD_STATUS_CD))
        return {};
    const TMyWorker* rider = MY_WORKER.find(order.CTV_WK_ORD_CTH_WK_CODE);
    if (!rider || rider->WkAttendCD != Attendance::OnDuty || rider->WkLanX.isEmpty() || rider->WkLatY.isEmpty())
        return {};
    parts.addPin(riderPin(*rider, infoFlag(InfoKind::Riders)));
    const TST_LIST* store = ST_LIST.find(order.CTV_WK_ORD_ORD_ST_CODE);
    // The store's own record is preferred; without it the position kept with the order still
    // serves for the line, but the store gets no pin.
    const MapPoint storeAt = store ? MapPoint{store->ST_LNG_X, store->ST_LAT_Y} : order.store;
    if (store)
        parts.addPin({store->ST_LNG_X, store->ST_LAT_Y, StorePicture, store->ST_NAME, store->ST_CODE,
                      infoFlag(InfoKind::Stores)});
    const OrderPin pin =
        orderPin(picturePrefix(order.CTV_WK_ORD_STATUS_CD), order.customer, storeAt, order.CTV_WK_ORD_CTH_DATE2);
    // The address comes from the feed's orders; when the order is not there, the pin gets an empty
    // text.
    const Order* cached = m_feed.orders().find(order.CTV_WK_ORD_ORD_NO);
    parts.addPin({pin.at.longitude, pin.at.latitude, pin.picture, cached ? cached->address() : QString(),
                  order.CTV_WK_ORD_TODAY_ALL_NO, infoFlag(InfoKind::Customers)});
    if (storeAt.known())
        parts.addLine(order.CTV_WK_ORD_TODAY_ALL_NO, lineColour(order.CTV_WK_ORD_STATUS_CD), pin.at, storeAt);
    return riderDocument(rider->WkLanX, rider->WkLatY, GS_MAP_LEVEL2, parts.pins.join(u','), parts.lines.join(u','));
}

// Works in two passes: orders first, collecting the codes of their stores, then the stores. Two
// requests of one store thus give two customer pins and two lines but a single store pin.
void TFRM_WORK_CONTROL::proc_MakeWkOrderPins(DocumentParts& parts)
{
    QStringList stores = addHeldOrders(parts, CTV_WK_ORD->records(), infoFlag(InfoKind::Customers));
    const auto collect = [&](const QString& code) {
        if (!stores.contains(code))
            stores << code;
    };
    for (int record = 0; record < cxGridDvryMultiOrder->recordCount(); ++record) {
        if (!cxGridDvryMultiOrder->isRecordShown(record))
            continue;
        const RequestedOrder& order = cxGridDvryMultiOrder->record(record);
        // With FB_READY_DRAW set, just the ticked requests are drawn; otherwise all that the list
        // shows and the group choice allows.
        if ((FB_READY_DRAW && !order.isTicked()) || !m_requests->func_CheckShareGroup(order.DMO_ORD_BR_CODE))
            continue;
        // Collected before the checks on status and position, so a request that gets no pin of its
        // own still brings its store onto the map.
        collect(order.DMO_ST_CODE);
        if (!OrderStatus::isRequested(order.DMO_ORD_STATUS))
            continue;
        const OrderPin pin = orderPin("READY/", order.customer(), order.store(), order.DMO_ORD_DATE);
        if (!pin.at.known())
            continue;
        parts.addPin({pin.at.longitude, pin.at.latitude, pin.picture, order.DMO_CU_ADDR, order.DMO_ORD_TODAY_ALL_NO,
                      infoFlag(InfoKind::Customers)});
        if (order.store().known())
            parts.addLine(order.DMO_ORD_TODAY_ALL_NO, GS_COLOR_2001, pin.at, order.store());
    }
    for (const QString& code : stores) {
        if (const TST_LIST* store = ST_LIST.find(code)) {
            parts.addPin(
                {store->ST_LNG_X, store->ST_LAT_Y, StorePicture, store->ST_NAME, code, infoFlag(InfoKind::Stores)});
            continue;
        }
        MapPoint at;
        QString name;
        for (const WorkOrder& order : CTV_WK_ORD->records()) {
            if (order.CTV_WK_ORD_ORD_ST_CODE == code) {
                at = order.store;
                name = order.CTV_WK_ORD_ORD_ST_NAME;
                break;
            }
        }
        // Also true when a held order of the store was found but has no position. In each list the
        // first order of the store decides; later ones are not looked at.
        if (!at.known()) {
            for (const RequestedOrder& order : cxGridDvryMultiOrder->records()) {
                if (order.DMO_ST_CODE == code) {
                    at = order.store();
                    name = order.DMO_ST_NAME;
                    break;
                }
            }
        }
        // A store without a record, and without a position in the orders tried, is left out.
        if (at.known())
            parts.addPin(
                {at.longitude.trimmed(), at.latitude.trimmed(), StorePicture, name, code, infoFlag(InfoKind::Stores)});
    }
}

void TFRM_WORK_CONTROL::proc_LoadMap(MapPage* page, const QString& document, const DocumentParts& parts, bool load)
{
    m_maps->proc_LoadMap(page, document, parts, load, MapPair::Running::Stopped);
}

// Reloads the view of the selected rider. The empty arguments also reset FLastOrdNo and
// FLastStatusCD, so a selected order is dropped.
void TFRM_WORK_CONTROL::loadRiderView()
{
    DocumentParts parts;
    const QString document = func_MakeMapJson(FLastWkCode, {}, {}, {}, {}, {}, parts);
    proc_LoadMap(Chromium2, document, parts, FWkDetail);
}

// Applies the info switch of one kind to pins already on the maps, without a reload. Riders are on
// both maps, but Chromium2 needs just the selected one; stores and customers are handled on
// Chromium2 alone.
void TFRM_WORK_CONTROL::proc_SetMapInfoView(InfoKind kind)
{
    const bool shown = m_info->shows(kind);
    const auto apply = [shown](MapPage* page, const QString& id) {
        if (shown)
            page->proc_ShowMarker(id);
        else
            page->proc_CloseOverlay(id);
    };
    if (kind == InfoKind::Riders) {
        for (const QString& id : Chromium1->markers()) {
            if (isRiderId(id) && !Chromium1->isHidden(id))
                apply(Chromium1, id);
        }
        if (!FLastWkCode.isEmpty())
            apply(Chromium2, FLastWkCode);
        return;
    }
    const bool stores = kind == InfoKind::Stores;
    for (const QString& id : Chromium2->markers()) {
        // Compares two flags: for stores it keeps the store ids, for customers those that are
        // neither rider nor store, that is the orders. Hidden pins are passed over, so those of
        // removed orders are left alone.
        if (!isRiderId(id) && isStoreId(id) == stores && !Chromium2->isHidden(id))
            apply(Chromium2, id);
    }
}

void TFRM_WORK_CONTROL::proc_ChangeWkPin(const TMyWorker& rider)
{
    const QString picture = riderPicture(rider.WkAttendWorkWait);
    // Without a picture for the rider's state the pin keeps its old picture and text.
    if (!picture.isEmpty())
        Chromium2->proc_ChangeMarkerImg(rider.WkCode, picture, func_WkPinInfo(rider));
}

// Prefers the store's record to the position and name given with the order. With neither a record
// nor a known position, no pin is added.
void TFRM_WORK_CONTROL::addStorePin(MapPage* page, const QString& storeCode, const MapPoint& fallback,
                                    const QString& fallbackName)
{
    if (const TST_LIST* store = ST_LIST.find(storeCode))
        page->proc_AddMarker(
            {store->ST_LNG_X, store->ST_LAT_Y, StorePicture, store->ST_NAME, storeCode, infoFlag(InfoKind::Stores)});
    else if (fallback.known())
        page->proc_AddMarker(
            {fallback.longitude, fallback.latitude, StorePicture, fallbackName, storeCode, infoFlag(InfoKind::Stores)});
}

// Draws an order of the selected rider on Chromium2, or renews it there. Colour and picture prefix
// follow the status, with every status other than Dispatched drawn like a started order.
void TFRM_WORK_CONTROL::SetDrawMapOrdBaeChaAdd(const OrderOnMap& order, DrawChange change)
{
    // The empty code is tested by itself, because with no rider selected it would equal
    // FLastWkCode and let orders without a rider through.
    if (order.AWkCode.isEmpty() || order.AWkCode != FLastWkCode)
        return;
    const QString prefix = order.AStatusCD == OrderStatus::Dispatched ? "ACTION/" : "START/";
    const OrderPin pin = orderPin(prefix, order.customer, order.store, order.AChangeReadyDate);
    const QString picture = isHeld(order.AStatusCD) || pin.looped ? pin.picture : QString();
    const QString colour = order.AStatusCD == OrderStatus::Dispatched ? GS_COLOR_3001 : GS_COLOR_3003;
    const QString& id = order.ATodayAllNo;
    if (change == DrawChange::Added) {
        if (order.store.known() && pin.at.known())
            Chromium2->proc_AddPolyLine(id, linePoints(pin.at, order.store), colour);
        // A store that already has an order in either list is taken to have its pin. The request
        // list is searched in full, including rows that the filter hides.
        if (!m_held->holdsStore(order.AOrdStCode) && !m_requests->holdsStore(order.AOrdStCode))
            addStorePin(Chromium2, order.AOrdStCode, order.store, {});
        Chromium2->proc_AddMarker(
            {pin.at.longitude, pin.at.latitude, picture, order.AAddr, id, infoFlag(InfoKind::Customers)});
    } else if (change == DrawChange::Changed) {
        // A corrected address moves the pin, also from where a missing one stood.
        const bool moved = order.customer.known()
                           && (order.oldCustomer.longitude != order.customer.longitude
                               || order.oldCustomer.latitude != order.customer.latitude);
        HeldOrders::redraw(*Chromium2, id, moved, pin, order.store, colour, picture, order.AAddr);
    }
}

// The counterpart for requests. Without FB_READY_DRAW, one that belongs to another rider than the
// selected one is ignored.
void TFRM_WORK_CONTROL::SetDrawMapOrdReadyAdd(const OrderOnMap& order, DrawChange change)
{
    const OrderPin pin = orderPin("READY/", order.customer, order.store, order.AChangeReadyDate);
    if (!(FB_READY_DRAW || order.AWkCode.isEmpty() || order.AWkCode == FLastWkCode))
        return;
    const QString& id = order.ATodayAllNo;
    if (change == DrawChange::Added) {
        // Tested for additions only; a change to a request already drawn goes through whatever
        // groups are chosen.
        if (!m_requests->func_CheckShareGroup(order.AOrdBrCode))
            return;
        if (order.store.known() && pin.at.known())
            Chromium2->proc_AddPolyLine(id, linePoints(pin.at, order.store), GS_COLOR_2001);
        if (!func_CheckMapInStoreYN(order.AOrdStCode, id))
            addStorePin(Chromium2, order.AOrdStCode, order.store, order.AOrdStName);
        Chromium2->proc_AddMarker(
            {pin.at.longitude, pin.at.latitude, pin.picture, order.AAddr, id, infoFlag(InfoKind::Customers)});
    } else if (change == DrawChange::Changed) {
        // Without a known position the pin and its line stay where they are, and just the picture
        // and text below are renewed.
        if (order.customer.known()) {
            Chromium2->proc_MoveMarker(id, order.customer.longitude, order.customer.latitude, order.AAddr);
            // The old line still ends at the former position, so it is hidden and forgotten before
            // a new one takes the same id. If the store's position is unknown, the order is left
            // without a line.
            Chromium2->proc_HidePolyLine(id);
            Chromium2->forgetLine(id);
            if (order.store.known())
                Chromium2->proc_AddPolyLine(id, linePoints(order.customer, order.store), GS_COLOR_2001);
        }
        Chromium2->proc_ChangeMarkerImg(id, pin.picture, order.AAddr);
    }
}

// Tells whether the store's pin is needed by something besides this request. Among the requests
// the one with this sequence is skipped and others count when ticked: for number 12, a ticked 15
// of the same store gives true, an unticked 15 does not. In CTV_WK_ORD the order's own number
// counts as well, whatever its store.
bool TFRM_WORK_CONTROL::func_CheckMapInStoreYN(const QString& storeCode, const QString& sequence) const
{
    if (storeCode.isEmpty() || sequence.isEmpty())
        return false;
    for (const RequestedOrder& order : cxGridDvryMultiOrder->records()) {
        if (order.DMO_ORD_TODAY_ALL_NO != sequence && order.DMO_ST_CODE == storeCode && order.isTicked())
            return true;
    }
    return std::ranges::any_of(CTV_WK_ORD->records(), [&](const WorkOrder& order) {
        return order.CTV_WK_ORD_TODAY_ALL_NO == sequence || order.CTV_WK_ORD_ORD_ST_CODE == storeCode;
    });
}

void TFRM_WORK_CONTROL::SetDrawMapOrdDelete(const QString& storeCode, const QString& sequence)
{
    if (sequence.trimmed().isEmpty())
        return;
    // The store's pin goes only with its last user. An order still listed in CTV_WK_ORD matches by
    // its own number, so its store stays on the map.
    if (!func_CheckMapInStoreYN(storeCode, sequence))
        Chromium2->proc_HideMarker(storeCode);
    Chromium2->proc_HideMarker(sequence);
    Chromium2->proc_HidePolyLine(sequence);
}

// Draws a request when it is ticked and takes it off when unticked. The removal doesn't depend on
// whether the row's own tick is already cleared, since func_CheckMapInStoreYN skips the request
// with that number.
void TFRM_WORK_CONTROL::proc_ReadyOrderCheckDraw(const Order& order, bool ticked)
{
    guarded("proc_GetWorkOrderJsonParse", [&] {
        if (ticked)
            SetDrawMapOrdReadyAdd(OrderOnMap::of(order), DrawChange::Added);
        else
            SetDrawMapOrdDelete(order.text(StoreCode), order.text(DailySerial));
    });
}

// Turns a message from the map page into an action, provided the user has the right and a rider is
// selected. Text that can't be parsed and numbers no longer in the list are dropped silently.
void TFRM_WORK_CONTROL::mapAlert(const QString& text)
{
    if (!CheckAuthGrade(4) || FLastWkCode.isEmpty())
        return;
    const std::optional<MapAlert> alert = parseMapAlert(text);
    if (!alert)
        return;
    const int record = m_requests->requestRecordBySequence(alert->sequence);
    if (record < 0)
        return;
    // The List kind toggles the tick of the request; any other kind dispatches it at once to the
    // selected rider.
    if (alert->kind == MapAlert::Kind::List)
        m_requests->tickRequest(cxGridDvryMultiOrder->record(record).DMO_ORD_NO);
    else
        dispatchFromMap(alert->sequence);
}
