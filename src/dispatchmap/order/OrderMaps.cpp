// The two maps of the order control window, with the selected rider's orders and the picked orders' stores.

#include "dispatchmap/WORK_CONTROL_OU.h"

#include "core/Codes.h"
#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/SessionState.h"
#include "core/records/Organisation.h"
#include "core/records/Store.h"
#include "core/records/User.h"
#include "core/text/Language.h"
#include "dispatchmap/common/Dispatch.h"
#include "orderboard/grid/StatusColors.h"
#include "orderboard/sync/BoardFeed.h"

#include <QRadioButton>
#include <QStackedWidget>

using namespace dispatchmap;
using board::Order;
using enum board::OrderField;

void TFRM_WORK_CONTROL_O::forgetVanishedOrders()
{
    m_picked->forgetVanishedOrders();
}

// Passes the changed orders on to the picked orders. The list is emptied whether or not that
// succeeds, so a change that failed is not tried again on the next run.
void TFRM_WORK_CONTROL_O::proc_OrderChangeMultiInfo()
{
    board::ChangeLists& changes = m_feed.changeLists();
    const bool ok = guarded("proc_GetWorkOrder", [&] { m_picked->followChanged(changes.GSL_ORD_CHANGED); });
    changes.GSL_ORD_CHANGED.clear();
    // After a failure the grid of the rider's orders is collapsed to a height of one pixel.
    if (!ok)
        CTV_WK_ORD->setFixedHeight(1);
}

void TFRM_WORK_CONTROL_O::proc_Readycall_filter()
{
    m_picked->proc_Readycall_filter();
}

// Building this document also ends the selection of a rider: with FLastWkCode empty,
// SetDrawMapOrdBaeChaAdd draws no further orders on the other map.
QString TFRM_WORK_CONTROL_O::allRidersDocument(DocumentParts& parts)
{
    FLastWkCode.clear();
    m_maps->addAllRiderPins(parts, m_feed.changeLists(), infoFlag(InfoKind::Riders));
    m_picked->proc_MakeReadyStorePins(parts);
    // The pins are joined as a whole, so that store pins without riders still make a valid document.
    return dispatchmap::allRidersDocument(USER_INFO.ST_LNG_X, USER_INFO.ST_LAT_Y, GS_MAP_O_LEVEL1,
                                          parts.pins.join(u','));
}

QString TFRM_WORK_CONTROL_O::riderDocument(DocumentParts& parts)
{
    // FLastWkCode must already hold the selected rider. A rider who is unknown, off duty or
    // without a position gives an empty document, for which loadDocument shows its message and
    // leaves the page as it is.
    const TMyWorker* rider = MapPair::addRiderPin(parts, FLastWkCode, infoFlag(InfoKind::Riders));
    if (!rider)
        return {};
    // The picked stores go in first, so that proc_MakeWkOrderPins finds their markers and does not
    // add the same store with the picture of a held one.
    m_picked->proc_MakeReadyStorePins(parts);
    proc_MakeWkOrderPins(parts);
    return dispatchmap::riderDocument(rider->WkLanX, rider->WkLatY, GS_MAP_O_LEVEL2, parts.pins.join(u','),
                                      parts.lines.join(u','));
}

void TFRM_WORK_CONTROL_O::proc_MakeWkOrderPins(DocumentParts& parts)
{
    const QStringList stores = addHeldOrders(parts, CTV_WK_ORD->records(), infoFlag(InfoKind::Customers));
    for (const QString& code : stores) {
        // The marker check also covers a code that occurs twice in the list, as the first round
        // has added its id.
        if (m_picked->storeIsPicked(code) || parts.hasMarker(code))
            continue;
        // The store list is asked first. Only a store that it lacks takes its position and name
        // from the rider's orders.
        if (const TST_LIST* store = ST_LIST.find(code)) {
            parts.addPin(
                {store->ST_LNG_X, store->ST_LAT_Y, HeldStorePicture, store->ST_NAME, code, infoFlag(InfoKind::Stores)});
            continue;
        }
        // Only the first order of the store is looked at; if its store position is not known, the
        // store gets no pin.
        const auto first = std::ranges::find(CTV_WK_ORD->records(), code, &WorkOrder::CTV_WK_ORD_ORD_ST_CODE);
        if (first != CTV_WK_ORD->records().end() && first->store.known())
            parts.addPin({first->store.longitude.trimmed(), first->store.latitude.trimmed(), HeldStorePicture,
                          first->CTV_WK_ORD_ORD_ST_NAME, code, infoFlag(InfoKind::Stores)});
    }
}

void TFRM_WORK_CONTROL_O::GetReloadAllWokerMap()
{
    DocumentParts parts;
    const QString document = allRidersDocument(parts);
    m_maps->proc_LoadMap(Chromium1, document, parts);
}

void TFRM_WORK_CONTROL_O::btnAllWorkerViewClick()
{
    // The rider's order list is reset before the map is reloaded.
    proc_GetWorkOrder({}, false);
    GetReloadAllWokerMap();
}

// Applies a changed info setting to the markers already on the maps, without a reload. Hidden
// markers are passed over in the loops, because proc_ShowMarker would make them visible again. The
// loops walk the pages' own id sets, which the calls made inside them do not change.
void TFRM_WORK_CONTROL_O::proc_SetMapInfoView(InfoKind kind)
{
    if (kind == InfoKind::Riders) {
        for (const QString& id : Chromium1->markers()) {
            if (isRiderId(id) && !Chromium1->isHidden(id))
                Chromium1->proc_ShowMarker(id, infoFlag(InfoKind::Riders));
        }
        // The selected rider's map has one rider pin to deal with, so no loop is needed. Switching
        // the info off closes the overlay and leaves the pin.
        if (!FLastWkCode.isEmpty()) {
            if (m_info->shows(InfoKind::Riders))
                Chromium2->proc_ShowMarker(FLastWkCode, infoFlag(InfoKind::Riders));
            else
                Chromium2->proc_CloseOverlay(FLastWkCode);
        }
        return;
    }
    if (kind == InfoKind::Stores) {
        for (const QString& id : Chromium1->markers()) {
            if (isStoreId(id) && !Chromium1->isHidden(id))
                Chromium1->proc_ShowMarker(id, infoFlag(InfoKind::Stores));
        }
        for (const QString& id : Chromium2->markers()) {
            if (!isStoreId(id) || Chromium2->isHidden(id))
                continue;
            if (!m_info->shows(InfoKind::Stores)) {
                Chromium2->proc_CloseOverlay(id);
                continue;
            }
            // A picked store gets its own picture again, with an empty info, before the marker is
            // shown with the current flag.
            if (m_picked->storeIsPicked(id))
                Chromium2->proc_ChangeMarkerImg(id, PickedStorePicture, {});
            Chromium2->proc_ShowMarker(id, infoFlag(InfoKind::Stores));
        }
        return;
    }
    for (const QString& id : Chromium2->markers()) {
        // Customer pins have no test of their own: a marker that is neither a store nor a rider
        // counts as one.
        if (!isStoreId(id) && !isRiderId(id) && !Chromium2->isHidden(id))
            Chromium2->proc_ShowMarker(id, infoFlag(InfoKind::Customers));
    }
}

// Brings one changed order onto the selected rider's map. A live order that is held is drawn or
// redrawn, and one in another state is taken off, except that a requested order is left alone.
void TFRM_WORK_CONTROL_O::applyOrderChange(const board::OrderChange& change)
{
    const Order& order = change.order;
    const QString status = order.text(Status);
    // The order has gone from the selected rider to another or to none, so it leaves that rider's
    // list. An order without an earlier state cannot have been there.
    if (change.before && change.before->text(RiderCode) == FLastWkCode && order.text(RiderCode) != FLastWkCode)
        removeWorkOrder(order.number());
    if (change.place == board::Place::Live && isHeld(status))
        SetDrawMapOrdBaeChaAdd(order, change.before ? &*change.before : nullptr);
    else if (!OrderStatus::isRequested(status))
        SetDrawMapOrdDelete(order.text(StoreCode), order.text(DailySerial));
}

void TFRM_WORK_CONTROL_O::SetDrawMapOrdBaeChaAdd(const Order& order, const Order* before)
{
    // Chromium2 shows one rider's orders, so an order of another rider, or of none, changes
    // nothing. The empty check matters when no rider is selected, as two empty codes would be
    // equal.
    const QString rider = order.text(RiderCode);
    if (rider.isEmpty() || rider != FLastWkCode)
        return;
    const QString status = order.text(Status);
    const QString id = order.text(DailySerial);
    const MapPoint store = storeOf(order);
    const MapPoint customer = customerOf(order);
    const OrderPin pin = orderPin(picturePrefix(status), customer, store, order.view(RequestedAt));
    if (!before) {
        HeldOrders::drawNew(*Chromium2, id, pin, store, lineColour(status), order.address(),
                            infoFlag(InfoKind::Customers));
        const QString storeCode = order.text(StoreCode);
        const TST_LIST* cached = ST_LIST.find(storeCode);
        // A store that is held or picked already has its pin. One that the store list lacks gets
        // none here.
        if (!m_held->holdsStore(storeCode) && !m_picked->storeIsPicked(storeCode) && cached)
            Chromium2->proc_AddMarker({cached->ST_LNG_X, cached->ST_LAT_Y, StorePicture, cached->ST_NAME, storeCode,
                                       infoFlag(InfoKind::Stores)});
        return;
    }
    const MapPoint old = customerOf(*before);
    // A corrected address moves the pin, and a line never starts from a missing position.
    const bool moved = customer.known() && (old.longitude != customer.longitude || old.latitude != customer.latitude);
    HeldOrders::redraw(*Chromium2, id, moved, pin, store, lineColour(status), pin.picture, order.address());
}

// Takes an order's pin and line off the selected rider's map, and the store's pin too if nothing
// else needs it. The ids stay in the page's lists, so a later add shows the hidden marker again
// instead of creating a second one.
void TFRM_WORK_CONTROL_O::SetDrawMapOrdDelete(const QString& storeCode, const QString& sequence)
{
    if (sequence.trimmed().isEmpty())
        return;
    // The store stays while another picked order uses it, or while the rider's orders contain this
    // sequence or this store.
    const bool storeUsed = m_picked->storeIsPickedBesides(storeCode, sequence) || m_held->holdsSequence(sequence)
                           || m_held->holdsStore(storeCode);
    if (!storeUsed)
        Chromium2->proc_HideMarker(storeCode);
    Chromium2->proc_HideMarker(sequence);
    Chromium2->proc_HidePolyLine(sequence);
}

// A held store that is not picked is left out, as its pin came with the rider's orders. A store
// missing from the store list has no position to use.
void TFRM_WORK_CONTROL_O::addStorePin(const Order& order)
{
    const QString storeCode = order.text(StoreCode);
    const TST_LIST* cached = ST_LIST.find(storeCode);
    if (cached && (m_picked->storeIsPicked(storeCode) || !m_held->holdsStore(storeCode)))
        Chromium2->proc_AddMarker({cached->ST_LNG_X, cached->ST_LAT_Y,
                                   m_picked->storeIsPicked(storeCode) ? PickedStorePicture : HeldStorePicture,
                                   cached->ST_NAME, storeCode, infoFlag(InfoKind::Stores)});
}

// Handles an alert from the map page as a click on a rider. Text that holds no rider code is
// ignored.
void TFRM_WORK_CONTROL_O::mapAlert(const QString& text)
{
    const std::optional<QString> code = parseRiderAlert(text);
    if (!code)
        return;
    const int index = m_cards->riderIndexOf(*code);
    // A rider whose card is filtered out is ignored too, since there is no card to focus.
    if (index < 0 || !m_cards->isShown(*code))
        return;
    // The card is focused and scrolled into view first, then the click runs the same path as one
    // on the card.
    m_cards->focusRider(*code);
    riderClicked(index);
}
