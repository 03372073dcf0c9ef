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

#include <QStackedWidget>

using namespace dispatchmap;
using board::Order;
using enum board::OrderField;

namespace {

Pin riderPin(const TMyWorker& rider, const QString& infoYn)
{
    return {rider.WkLanX,          rider.WkLatY, riderPicture(rider.WkAttendWorkWait),
            func_WkPinInfo(rider), rider.WkCode, infoYn};
}

} // namespace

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

QString TFRM_WORK_CONTROL::func_MakeMapJson(const QString& riderCode, const QString& sequence, const QString& status,
                                            const QString& orderNumber, const QString& since, const QString& storeCode,
                                            DocumentParts& parts)
{
    FLastWkCode = riderCode;
    FLastOrdNo = sequence;
    FLastStatusCD = status;
    if (!riderCode.isEmpty() && !sequence.isEmpty()) {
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
    FSWkAllCenterX.clear();
    FSWkAllCenterY.clear();
    board::ChangeLists& changes = m_feed.changeLists();
    bool first = true;
    for (TMyWorker& rider : MY_WORKER) {
        if (!isOnAllRidersMap(rider))
            continue;
        if (!riderPicture(rider.WkAttendWorkWait).isEmpty())
            parts.addPin(riderPin(rider, FS_WININFO_WK));
        else
            parts.markerIds.insert(rider.WkCode);
        rider.WkMapMark = board::MapMark::Shown;
        changes.GSL_WK_MARK_CHANGED.erase(rider.WkCode);
        if (first) {
            FSWkAllCenterX = rider.WkLanX;
            FSWkAllCenterY = rider.WkLatY;
            first = false;
        }
    }
    return dispatchmap::allRidersDocument(USER_INFO.ST_LNG_X, USER_INFO.ST_LAT_Y, GS_MAP_LEVEL1, parts.pins.join(u','));
}

QString TFRM_WORK_CONTROL::riderViewDocument(const QString& riderCode, DocumentParts& parts)
{
    const TMyWorker* rider = MY_WORKER.find(riderCode);
    if (!rider || rider->WkAttendCD != Attendance::OnDuty || rider->WkLanX.isEmpty() || rider->WkLatY.isEmpty())
        return {};
    if (!riderPicture(rider->WkAttendWorkWait).isEmpty())
        parts.addPin(riderPin(*rider, FS_WININFO_WK));
    proc_MakeWkOrderPins(parts);
    return riderDocument(rider->WkLanX, rider->WkLatY, GS_MAP_LEVEL2, parts.pins.join(u','), parts.lines.join(u','));
}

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
    parts.addPin(riderPin(*rider, FS_WININFO_WK));
    const TST_LIST* store = ST_LIST.find(order.CTV_WK_ORD_ORD_ST_CODE);
    const MapPoint storeAt = store ? MapPoint{store->ST_LNG_X, store->ST_LAT_Y} : order.store;
    if (store)
        parts.addPin({store->ST_LNG_X, store->ST_LAT_Y, StorePicture, store->ST_NAME, store->ST_CODE, FS_WININFO_ST});
    const OrderPin pin =
        orderPin(picturePrefix(order.CTV_WK_ORD_STATUS_CD), order.customer, storeAt, order.CTV_WK_ORD_CTH_DATE2);
    const Order* cached = m_feed.orders().find(order.CTV_WK_ORD_ORD_NO);
    parts.addPin({pin.at.longitude, pin.at.latitude, pin.picture, cached ? cached->address() : QString(),
                  order.CTV_WK_ORD_TODAY_ALL_NO, FS_WININFO_CU});
    if (storeAt.known())
        parts.addLine(order.CTV_WK_ORD_TODAY_ALL_NO, lineColour(order.CTV_WK_ORD_STATUS_CD), pin.at, storeAt);
    return riderDocument(rider->WkLanX, rider->WkLatY, GS_MAP_LEVEL2, parts.pins.join(u','), parts.lines.join(u','));
}

void TFRM_WORK_CONTROL::proc_MakeWkOrderPins(DocumentParts& parts)
{
    QStringList stores = addHeldOrders(parts, CTV_WK_ORD->records(), FS_WININFO_CU);
    const auto collect = [&](const QString& code) {
        if (!stores.contains(code))
            stores << code;
    };
    for (int record = 0; record < cxGridDvryMultiOrder->recordCount(); ++record) {
        if (!cxGridDvryMultiOrder->isRecordShown(record))
            continue;
        const RequestedOrder& order = cxGridDvryMultiOrder->record(record);
        if ((FB_READY_DRAW && !order.isTicked()) || !func_CheckShareGroup(order.DMO_ORD_BR_CODE))
            continue;
        collect(order.DMO_ST_CODE);
        if (!OrderStatus::isRequested(order.DMO_ORD_STATUS))
            continue;
        const OrderPin pin = orderPin("READY/", order.customer(), order.store(), order.DMO_ORD_DATE);
        if (!pin.at.known())
            continue;
        parts.addPin({pin.at.longitude, pin.at.latitude, pin.picture, order.DMO_CU_ADDR, order.DMO_ORD_TODAY_ALL_NO,
                      FS_WININFO_CU});
        if (order.store().known())
            parts.addLine(order.DMO_ORD_TODAY_ALL_NO, GS_COLOR_2001, pin.at, order.store());
    }
    for (const QString& code : stores) {
        if (const TST_LIST* store = ST_LIST.find(code)) {
            parts.addPin({store->ST_LNG_X, store->ST_LAT_Y, StorePicture, store->ST_NAME, code, FS_WININFO_ST});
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
        if (!at.known()) {
            for (const RequestedOrder& order : cxGridDvryMultiOrder->records()) {
                if (order.DMO_ST_CODE == code) {
                    at = order.store();
                    name = order.DMO_ST_NAME;
                    break;
                }
            }
        }
        if (at.known())
            parts.addPin({at.longitude.trimmed(), at.latitude.trimmed(), StorePicture, name, code, FS_WININFO_ST});
    }
}

void TFRM_WORK_CONTROL::proc_LoadMap(MapPage* page, const QString& document, const DocumentParts& parts, bool load)
{
    m_maps->setCurrentWidget(page);
    if (!load)
        return;
    if (page->isLoading() && !document.isEmpty())
        page->stop();
    page->loadDocument(document, parts);
}

void TFRM_WORK_CONTROL::loadRiderView()
{
    DocumentParts parts;
    const QString document = func_MakeMapJson(FLastWkCode, {}, {}, {}, {}, {}, parts);
    proc_LoadMap(Chromium2, document, parts, FWkDetail);
}

void TFRM_WORK_CONTROL::moveAllRidersMapToCentre()
{
    Timer1.stop();
    Chromium1->proc_MoveMap(FSWkAllCenterX, FSWkAllCenterY);
    FSWkAllCenterX.clear();
    FSWkAllCenterY.clear();
}

void TFRM_WORK_CONTROL::proc_SetMapInfoView(const QString& kind)
{
    const auto apply = [](MapPage* page, const QString& id, const QString& flag) {
        if (flag == u"Y")
            page->proc_ShowMarker(id);
        else
            page->proc_CloseOverlay(id);
    };
    if (kind == u"W") {
        for (const QString& id : Chromium1->markers()) {
            if (isRiderId(id) && !Chromium1->isHidden(id))
                apply(Chromium1, id, FS_WININFO_WK);
        }
        if (!FLastWkCode.isEmpty())
            apply(Chromium2, FLastWkCode, FS_WININFO_WK);
        return;
    }
    const bool stores = kind == u"S";
    for (const QString& id : Chromium2->markers()) {
        if (!isRiderId(id) && isStoreId(id) == stores && !Chromium2->isHidden(id))
            apply(Chromium2, id, stores ? FS_WININFO_ST : FS_WININFO_CU);
    }
}

void TFRM_WORK_CONTROL::proc_ChangeWkPin(const TMyWorker& rider)
{
    const QString picture = riderPicture(rider.WkAttendWorkWait);
    if (!picture.isEmpty())
        Chromium2->proc_ChangeMarkerImg(rider.WkCode, picture, func_WkPinInfo(rider));
}

void TFRM_WORK_CONTROL::proc_SetWorkPosotionChange()
{
    board::ChangeLists& changes = m_feed.changeLists();
    using board::MapMark::Shown;
    for (const QString& code : changes.GSL_WK_MARK_CHANGED) {
        const TMyWorker* rider = MY_WORKER.find(code);
        if (!rider)
            continue;
        // A rider of a branch that is not ticked stays off the maps.
        if (!GSL_SEL_BR_CODE.contains(rider->BrCode))
            continue;
        const QString before = rider->WkMapMarkBef.left(1);
        const QString now = rider->WkMapMark;
        const QString picture = riderPicture(rider->WkAttendWorkWait);
        const QString info = func_WkPinInfo(*rider);
        const bool shownNow = now == Shown;
        if (code == FLastWkCode) {
            if (before == Shown && shownNow && !picture.isEmpty()) {
                proc_ChangeWkPin(*rider);
                Chromium2->proc_MoveMarker(code, rider->WkLanX, rider->WkLatY, info);
                Chromium2->proc_MoveMap(rider->WkLanX, rider->WkLatY);
            } else if (before == board::MapMark::NotPlaced && shownNow && !picture.isEmpty()) {
                Chromium2->proc_AddMarker({rider->WkLanX, rider->WkLatY, picture, rider->WkName, code, FS_WININFO_WK});
            } else if (before == board::MapMark::Hidden && shownNow && !picture.isEmpty()) {
                proc_ChangeWkPin(*rider);
                Chromium2->proc_ShowMoveMarker(code, rider->WkLanX, rider->WkLatY, FS_WININFO_WK);
            } else if (before == Shown && !shownNow) {
                Chromium2->proc_HideMarker(code);
            }
        }
        if (before == Shown && shownNow && !picture.isEmpty()) {
            Chromium1->proc_ChangeMarkerImg(code, picture, info);
            Chromium1->proc_MoveMarker(code, rider->WkLanX, rider->WkLatY, info);
        } else if (before == board::MapMark::NotPlaced && shownNow && !picture.isEmpty()) {
            Chromium1->proc_AddMarker({rider->WkLanX, rider->WkLatY, picture, info, code, FS_WININFO_WK});
            Chromium1->proc_ChangeMarkerImg(code, picture, info);
        } else if (before == board::MapMark::Hidden && shownNow) {
            Chromium1->proc_ShowMoveMarker(code, rider->WkLanX, rider->WkLatY, FS_WININFO_WK);
        } else if (before == Shown && !shownNow) {
            Chromium1->proc_HideMarker(code);
        }
    }
    changes.GSL_WK_MARK_CHANGED.clear();
}

void TFRM_WORK_CONTROL::addStorePin(MapPage* page, const QString& storeCode, const MapPoint& fallback,
                                    const QString& fallbackName)
{
    if (const TST_LIST* store = ST_LIST.find(storeCode))
        page->proc_AddMarker(
            {store->ST_LNG_X, store->ST_LAT_Y, StorePicture, store->ST_NAME, storeCode, FS_WININFO_ST});
    else if (fallback.known())
        page->proc_AddMarker(
            {fallback.longitude, fallback.latitude, StorePicture, fallbackName, storeCode, FS_WININFO_ST});
}

void TFRM_WORK_CONTROL::proc_GetWorkOrderJsonParse(const Order& order, const QString& riderCode)
{
    guarded("proc_GetWorkOrderJsonParse", [&] {
        const QString number = order.number();
        const QString sequence = order.text(DailySerial);
        const QString status = order.text(Status);
        const QString storeCode = order.text(StoreCode);
        const int record = CTV_WK_ORD->indexOf(number);
        if (!isHeld(status) || riderCode.isEmpty()) {
            if (record >= 0)
                removeWorkOrder(number);
            return;
        }
        const MapPoint store = storeOf(order);
        const OrderPin pin = orderPin(picturePrefix(status), customerOf(order), store, order.view(RequestedAt));
        const QString address = order.address();
        if (record < 0) {
            Chromium2->proc_AddMarker(
                {pin.at.longitude, pin.at.latitude, pin.picture, address, sequence, FS_WININFO_CU});
            if (store.known() && pin.at.known())
                Chromium2->proc_AddPolyLine(sequence, linePoints(pin.at, store), lineColour(status));
            const bool storeShown =
                std::ranges::any_of(CTV_WK_ORD->records(),
                                    [&](const WorkOrder& other) { return other.CTV_WK_ORD_ORD_ST_CODE == storeCode; })
                || std::ranges::any_of(cxGridDvryMultiOrder->records(),
                                       [&](const RequestedOrder& other) { return other.DMO_ST_CODE == storeCode; });
            if (!storeShown)
                addStorePin(Chromium2, storeCode, store, order.text(StoreName));
            WorkOrder added;
            fillWorkOrder(added, order);
            CTV_WK_ORD->append(added);
            return;
        }
        const WorkOrder before = CTV_WK_ORD->record(record);
        if (!before.customer.known() && customerOf(order).known())
            Chromium2->proc_MoveMarker(sequence, pin.at.longitude, pin.at.latitude, address);
        Chromium2->proc_HidePolyLine(sequence);
        Chromium2->forgetLine(sequence);
        if (store.known())
            Chromium2->proc_AddPolyLine(sequence, linePoints(pin.at, store), lineColour(status));
        Chromium2->proc_ChangeMarkerImg(sequence, pin.picture, address);
        CTV_WK_ORD->modify(record, [&](WorkOrder& row) { fillWorkOrder(row, order); });
    });
}

void TFRM_WORK_CONTROL::removeWorkOrder(const QString& orderNumber)
{
    const int record = CTV_WK_ORD->indexOf(orderNumber);
    if (record < 0)
        return;
    const WorkOrder order = CTV_WK_ORD->record(record);
    const QString& sequence = order.CTV_WK_ORD_TODAY_ALL_NO;
    const QString& store = order.CTV_WK_ORD_ORD_ST_CODE;
    bool keepsOwnPin = false;
    bool storeUsed = false;
    for (const RequestedOrder& request : cxGridDvryMultiOrder->records()) {
        if (request.DMO_ORD_TODAY_ALL_NO == sequence) {
            keepsOwnPin = true;
            storeUsed = true;
            break;
        }
        if (request.DMO_ST_CODE == store) {
            storeUsed = true;
            break;
        }
    }
    if (!storeUsed) {
        storeUsed = std::ranges::any_of(CTV_WK_ORD->records(), [&](const WorkOrder& other) {
            return other.CTV_WK_ORD_ORD_NO != orderNumber && other.CTV_WK_ORD_ORD_ST_CODE == store;
        });
    }
    if (!storeUsed)
        Chromium2->proc_HideMarker(store);
    if (!keepsOwnPin) {
        Chromium2->proc_HideMarker(sequence);
        Chromium2->proc_HidePolyLine(sequence);
        Chromium2->forgetLine(sequence);
    }
    CTV_WK_ORD->remove(record);
}

void TFRM_WORK_CONTROL::SetDrawMapOrdBaeChaAdd(const OrderOnMap& order, int addType)
{
    if (order.AWkCode.isEmpty() || order.AWkCode != FLastWkCode)
        return;
    const QString prefix = order.AStatusCD == OrderStatus::Dispatched ? "ACTION/" : "START/";
    const OrderPin pin = orderPin(prefix, order.customer, order.store, order.AChangeReadyDate);
    const QString picture = isHeld(order.AStatusCD) || pin.looped ? pin.picture : QString();
    const QString colour = order.AStatusCD == OrderStatus::Dispatched ? GS_COLOR_3001 : GS_COLOR_3003;
    const QString& id = order.ATodayAllNo;
    if (addType == 1) {
        if (order.store.known() && pin.at.known())
            Chromium2->proc_AddPolyLine(id, linePoints(pin.at, order.store), colour);
        const bool storeShown =
            std::ranges::any_of(
                CTV_WK_ORD->records(),
                [&](const WorkOrder& other) { return other.CTV_WK_ORD_ORD_ST_CODE == order.AOrdStCode; })
            || std::ranges::any_of(cxGridDvryMultiOrder->records(),
                                   [&](const RequestedOrder& other) { return other.DMO_ST_CODE == order.AOrdStCode; });
        if (!storeShown)
            addStorePin(Chromium2, order.AOrdStCode, order.store, {});
        Chromium2->proc_AddMarker({pin.at.longitude, pin.at.latitude, picture, order.AAddr, id, FS_WININFO_CU});
    } else if (addType == 2) {
        // A corrected address moves the pin, also from where a missing one stood.
        if (order.customer.known()
            && (order.oldCustomer.longitude != order.customer.longitude
                || order.oldCustomer.latitude != order.customer.latitude))
            Chromium2->proc_MoveMarker(id, order.customer.longitude, order.customer.latitude, order.AAddr);
        Chromium2->proc_HidePolyLine(id);
        Chromium2->forgetLine(id);
        if (order.store.known())
            Chromium2->proc_AddPolyLine(id, linePoints(pin.at, order.store), colour);
        Chromium2->proc_ChangeMarkerImg(id, picture, order.AAddr);
    }
}

void TFRM_WORK_CONTROL::SetDrawMapOrdReadyAdd(const OrderOnMap& order, int addType)
{
    const OrderPin pin = orderPin("READY/", order.customer, order.store, order.AChangeReadyDate);
    if (!(FB_READY_DRAW || order.AWkCode.isEmpty() || order.AWkCode == FLastWkCode))
        return;
    const QString& id = order.ATodayAllNo;
    if (addType == 1) {
        if (!func_CheckShareGroup(order.AOrdBrCode))
            return;
        if (order.store.known() && pin.at.known())
            Chromium2->proc_AddPolyLine(id, linePoints(pin.at, order.store), GS_COLOR_2001);
        if (!func_CheckMapInStoreYN(order.AOrdStCode, id))
            addStorePin(Chromium2, order.AOrdStCode, order.store, order.AOrdStName);
        Chromium2->proc_AddMarker({pin.at.longitude, pin.at.latitude, pin.picture, order.AAddr, id, FS_WININFO_CU});
    } else if (addType == 2) {
        if (order.customer.known()) {
            Chromium2->proc_MoveMarker(id, order.customer.longitude, order.customer.latitude, order.AAddr);
            Chromium2->proc_HidePolyLine(id);
            Chromium2->forgetLine(id);
            if (order.store.known())
                Chromium2->proc_AddPolyLine(id, linePoints(order.customer, order.store), GS_COLOR_2001);
        }
        Chromium2->proc_ChangeMarkerImg(id, pin.picture, order.AAddr);
    }
}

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
    if (!func_CheckMapInStoreYN(storeCode, sequence))
        Chromium2->proc_HideMarker(storeCode);
    Chromium2->proc_HideMarker(sequence);
    Chromium2->proc_HidePolyLine(sequence);
}

void TFRM_WORK_CONTROL::proc_ReadyOrderCheckDraw(const Order& order, bool ticked)
{
    guarded("proc_GetWorkOrderJsonParse", [&] {
        if (ticked)
            SetDrawMapOrdReadyAdd(OrderOnMap::of(order), 1);
        else
            SetDrawMapOrdDelete(order.text(StoreCode), order.text(DailySerial));
    });
}

void TFRM_WORK_CONTROL::mapAlert(const QString& text)
{
    if (!CheckAuthGrade(4) || FLastWkCode.isEmpty())
        return;
    const std::optional<MapAlert> alert = parseMapAlert(text);
    if (!alert)
        return;
    const int record = requestRecordBySequence(alert->sequence);
    if (record < 0)
        return;
    if (alert->kind == MapAlert::Kind::List)
        tickRequest(cxGridDvryMultiOrder->record(record).DMO_ORD_NO);
    else
        dispatchFromMap(alert->sequence);
}
