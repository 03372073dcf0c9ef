// The picked orders of the order control window, their dispatch, and its two maps with the selected rider's orders.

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

namespace {

bool isPickable(QStringView status)
{
    return OrderStatus::isRequested(status) || isHeld(status);
}

} // namespace

bool TFRM_WORK_CONTROL_O::isPicked(const QString& orderNumber) const
{
    return cxGridDvryMultiOrder->indexOf(orderNumber) >= 0;
}

bool TFRM_WORK_CONTROL_O::storeIsPicked(const QString& storeCode) const
{
    return std::ranges::any_of(cxGridDvryMultiOrder->records(),
                               [&](const RequestedOrder& order) { return order.DMO_ST_CODE == storeCode; });
}

void TFRM_WORK_CONTROL_O::proc_OrderAddDelInMap(const QString& orderNumber, PickChange change)
{
    const Order* order = m_feed.orders().find(orderNumber);
    if (!order)
        return;
    const int record = cxGridDvryMultiOrder->indexOf(orderNumber);
    const QString status = order->text(Status);
    const QString storeCode = order->text(StoreCode);
    const TST_LIST* store = ST_LIST.find(storeCode);

    if (record >= 0 && (change != PickChange::Refresh || !isPickable(status))) {
        dropPicked(record);
        return;
    }
    if (record >= 0 || change != PickChange::Toggle || !isPickable(status))
        return;

    const bool hadPin = storeIsPicked(storeCode) || m_held->holdsStore(storeCode);
    RequestedOrder picked;
    picked.DMO_ORD_CHK = true;
    picked.DMO_CU_ADDR = order->address();
    picked.DMO_ORD_TODAY_ALL_NO = order->text(DailySerial);
    picked.DMO_ST_NAME = order->text(StoreName);
    picked.DMO_ST_CODE = storeCode;
    picked.DMO_ST_LNG_X = order->text(StartLongitude);
    picked.DMO_ST_LAT_Y = order->text(StartLatitude);
    picked.DMO_ORD_NO = order->number();
    picked.DMO_ORD_STATUS = status;
    picked.DMO_ORD_AMT = amountText(order->view(GoodsAmount));
    picked.DMO_DVRY_AMT = amountText(order->view(DeliveryFee));
    picked.DMO_ORD_DATE = order->text(OrderedAt);
    picked.DMO_CTH_WK_CODE = order->text(RiderCode);
    picked.DMO_EX_CHARGE = order->view(Surcharge).toInt();
    picked.DMO_ORD_BR_CODE = order->text(Branch);
    cxGridDvryMultiOrder->append(picked);
    if (store) {
        for (MapPage* page : {Chromium1, Chromium2}) {
            if (!hadPin)
                page->proc_AddMarker({store->ST_LNG_X, store->ST_LAT_Y, PickedStorePicture, store->ST_NAME, storeCode,
                                      infoFlag(InfoKind::Stores)});
            page->proc_ChangeMarkerImg(storeCode, PickedStorePicture, store->ST_NAME);
        }
    }
    proc_SetReadyPanelHeight();
}

void TFRM_WORK_CONTROL_O::dropPicked(int record)
{
    const QString storeCode = cxGridDvryMultiOrder->record(record).DMO_ST_CODE;
    cxGridDvryMultiOrder->remove(record);
    if (!storeIsPicked(storeCode)) {
        for (MapPage* page : {Chromium1, Chromium2}) {
            if (m_held->holdsStore(storeCode))
                page->proc_ChangeMarkerImg(storeCode, HeldStorePicture, {});
            else
                page->proc_HideMarker(storeCode);
        }
    }
    proc_SetReadyPanelHeight();
}

void TFRM_WORK_CONTROL_O::forgetVanishedOrders()
{
    // Left in the list, such an order could be neither dispatched away nor let go.
    QStringList vanished;
    for (const RequestedOrder& order : cxGridDvryMultiOrder->records()) {
        if (!m_feed.orders().find(order.DMO_ORD_NO))
            vanished << order.DMO_ORD_NO;
    }
    for (const QString& number : vanished)
        dropPicked(cxGridDvryMultiOrder->indexOf(number));
}

void TFRM_WORK_CONTROL_O::proc_OrderChangeMultiInfo()
{
    board::ChangeLists& changes = m_feed.changeLists();
    const bool ok = guarded("proc_GetWorkOrder", [&] {
        for (const QString& number : changes.GSL_ORD_CHANGED) {
            if (m_feed.orders().find(number))
                proc_OrderAddDelInMap(number, PickChange::Refresh);
        }
        proc_SetReadyPanelHeight();
    });
    changes.GSL_ORD_CHANGED.clear();
    if (!ok)
        CTV_WK_ORD->setFixedHeight(1);
}

void TFRM_WORK_CONTROL_O::proc_Readycall_filter()
{
    const QStringList branches = GSL_SEL_BR_CODE;
    cxGridDvryMultiOrder->setRecordFilter([branches](const RequestedOrder& order) {
        return branches.isEmpty() || branches.contains(order.DMO_ORD_BR_CODE);
    });
}

void TFRM_WORK_CONTROL_O::proc_SetReadyPanelHeight()
{
    const int records = std::clamp(cxGridDvryMultiOrder->recordCount(), 2, 7);
    cxGridDvryMultiOrder->setFixedHeight(records * 25 + 2);
    pnlReadyOrder->show();
}

void TFRM_WORK_CONTROL_O::btnSelectOrdDelClick()
{
    QStringList numbers;
    for (const RequestedOrder& order : cxGridDvryMultiOrder->records()) {
        if (order.isTicked())
            numbers.prepend(order.DMO_ORD_NO);
    }
    for (const QString& number : numbers)
        proc_OrderAddDelInMap(number, PickChange::Remove);
}

void TFRM_WORK_CONTROL_O::proc_DispatchChecked(const QString& riderCode)
{
    if (riderCode.isEmpty()) {
        ShowMsgBox("선택된 기사가 없습니다.");
        return;
    }
    // The polls go on under the boxes, so the orders are taken by number first; hidden ones count too.
    std::vector<RequestedOrder> chosen;
    for (const RequestedOrder& order : cxGridDvryMultiOrder->records()) {
        // The rider noted when the order was picked may have changed since.
        const Order* latest = m_feed.orders().find(order.DMO_ORD_NO);
        const QString holder = latest ? latest->text(RiderCode) : order.DMO_CTH_WK_CODE;
        if (order.isTicked() && holder != riderCode)
            chosen.insert(chosen.begin(), order);
    }
    if (chosen.empty())
        return;
    QString failures;
    for (const RequestedOrder& order : chosen) {
        const CheckResult result = func_SendDispatch(order.DMO_ORD_NO, riderCode);
        if (result.ok()) {
            proc_OrderAddDelInMap(order.DMO_ORD_NO, PickChange::Remove);
            emit dispatched(order.DMO_ORD_NO);
        } else {
            failures += failureLine(order.DMO_ORD_TODAY_ALL_NO, result);
        }
    }
    ShowMsgBox(failures.isEmpty() ? LAN_SUCCEEDED : failures);
}

QString TFRM_WORK_CONTROL_O::allRidersDocument(DocumentParts& parts)
{
    FLastWkCode.clear();
    m_maps->addAllRiderPins(parts, m_feed.changeLists(), infoFlag(InfoKind::Riders));
    proc_MakeReadyStorePins(parts);
    // The pins are joined as a whole, so that store pins without riders still make a valid document.
    return dispatchmap::allRidersDocument(USER_INFO.ST_LNG_X, USER_INFO.ST_LAT_Y, GS_MAP_O_LEVEL1,
                                          parts.pins.join(u','));
}

QString TFRM_WORK_CONTROL_O::riderDocument(DocumentParts& parts)
{
    const TMyWorker* rider = MapPair::addRiderPin(parts, FLastWkCode, infoFlag(InfoKind::Riders));
    if (!rider)
        return {};
    proc_MakeReadyStorePins(parts);
    proc_MakeWkOrderPins(parts);
    return dispatchmap::riderDocument(rider->WkLanX, rider->WkLatY, GS_MAP_O_LEVEL2, parts.pins.join(u','),
                                      parts.lines.join(u','));
}

void TFRM_WORK_CONTROL_O::proc_MakeReadyStorePins(DocumentParts& parts)
{
    for (const RequestedOrder& order : cxGridDvryMultiOrder->records()) {
        const QString& code = order.DMO_ST_CODE;
        if (parts.hasMarker(code))
            continue;
        if (const TST_LIST* store = ST_LIST.find(code))
            parts.addPin({store->ST_LNG_X, store->ST_LAT_Y, PickedStorePicture, store->ST_NAME, code,
                          infoFlag(InfoKind::Stores)});
        else if (order.store().known())
            parts.addPin({order.DMO_ST_LNG_X.trimmed(), order.DMO_ST_LAT_Y.trimmed(), PickedStorePicture,
                          order.DMO_ST_NAME, code, infoFlag(InfoKind::Stores)});
    }
}

void TFRM_WORK_CONTROL_O::proc_MakeWkOrderPins(DocumentParts& parts)
{
    const QStringList stores = addHeldOrders(parts, CTV_WK_ORD->records(), infoFlag(InfoKind::Customers));
    for (const QString& code : stores) {
        if (storeIsPicked(code) || parts.hasMarker(code))
            continue;
        if (const TST_LIST* store = ST_LIST.find(code)) {
            parts.addPin(
                {store->ST_LNG_X, store->ST_LAT_Y, HeldStorePicture, store->ST_NAME, code, infoFlag(InfoKind::Stores)});
            continue;
        }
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
    proc_GetWorkOrder({}, false);
    GetReloadAllWokerMap();
}

void TFRM_WORK_CONTROL_O::proc_SetMapInfoView(InfoKind kind)
{
    if (kind == InfoKind::Riders) {
        for (const QString& id : Chromium1->markers()) {
            if (isRiderId(id) && !Chromium1->isHidden(id))
                Chromium1->proc_ShowMarker(id, infoFlag(InfoKind::Riders));
        }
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
            if (storeIsPicked(id))
                Chromium2->proc_ChangeMarkerImg(id, PickedStorePicture, {});
            Chromium2->proc_ShowMarker(id, infoFlag(InfoKind::Stores));
        }
        return;
    }
    for (const QString& id : Chromium2->markers()) {
        if (!isStoreId(id) && !isRiderId(id) && !Chromium2->isHidden(id))
            Chromium2->proc_ShowMarker(id, infoFlag(InfoKind::Customers));
    }
}

void TFRM_WORK_CONTROL_O::applyOrderChange(const board::OrderChange& change)
{
    const Order& order = change.order;
    const QString status = order.text(Status);
    if (change.before && change.before->text(RiderCode) == FLastWkCode && order.text(RiderCode) != FLastWkCode)
        removeWorkOrder(order.number());
    if (change.place == board::Place::Live && isHeld(status))
        SetDrawMapOrdBaeChaAdd(order, change.before ? &*change.before : nullptr);
    else if (!OrderStatus::isRequested(status))
        SetDrawMapOrdDelete(order.text(StoreCode), order.text(DailySerial));
}

void TFRM_WORK_CONTROL_O::SetDrawMapOrdBaeChaAdd(const Order& order, const Order* before)
{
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
        if (!m_held->holdsStore(storeCode) && !storeIsPicked(storeCode) && cached)
            Chromium2->proc_AddMarker({cached->ST_LNG_X, cached->ST_LAT_Y, StorePicture, cached->ST_NAME, storeCode,
                                       infoFlag(InfoKind::Stores)});
        return;
    }
    const MapPoint old = customerOf(*before);
    // A corrected address moves the pin, and a line never starts from a missing position.
    const bool moved = customer.known() && (old.longitude != customer.longitude || old.latitude != customer.latitude);
    HeldOrders::redraw(*Chromium2, id, moved, pin, store, lineColour(status), pin.picture, order.address());
}

void TFRM_WORK_CONTROL_O::SetDrawMapOrdDelete(const QString& storeCode, const QString& sequence)
{
    if (sequence.trimmed().isEmpty())
        return;
    const bool storeUsed =
        std::ranges::any_of(cxGridDvryMultiOrder->records(),
                            [&](const RequestedOrder& order) {
                                return order.DMO_ORD_TODAY_ALL_NO != sequence && order.DMO_ST_CODE == storeCode;
                            })
        || std::ranges::any_of(CTV_WK_ORD->records(), [&](const WorkOrder& order) {
               return order.CTV_WK_ORD_TODAY_ALL_NO == sequence || order.CTV_WK_ORD_ORD_ST_CODE == storeCode;
           });
    if (!storeUsed)
        Chromium2->proc_HideMarker(storeCode);
    Chromium2->proc_HideMarker(sequence);
    Chromium2->proc_HidePolyLine(sequence);
}

void TFRM_WORK_CONTROL_O::addStorePin(const Order& order)
{
    const QString storeCode = order.text(StoreCode);
    const TST_LIST* cached = ST_LIST.find(storeCode);
    if (cached && (storeIsPicked(storeCode) || !m_held->holdsStore(storeCode)))
        Chromium2->proc_AddMarker({cached->ST_LNG_X, cached->ST_LAT_Y,
                                   storeIsPicked(storeCode) ? PickedStorePicture : HeldStorePicture, cached->ST_NAME,
                                   storeCode, infoFlag(InfoKind::Stores)});
}

void TFRM_WORK_CONTROL_O::mapAlert(const QString& text)
{
    const std::optional<QString> code = parseRiderAlert(text);
    if (!code)
        return;
    const int index = riderIndexOf(*code);
    if (index < 0)
        return;
    const bool shown = radBlock->isChecked()
                           ? std::ranges::find(CTV_DVRY_CARD->shown(), index) != CTV_DVRY_CARD->shown().end()
                           : CTV_DVRY->isRecordShown(CTV_DVRY->indexOf(*code));
    if (!shown)
        return;
    CTV_DVRY_CARD->focusRider(index);
    CTV_DVRY->focusRecord(CTV_DVRY->indexOf(*code));
    riderClicked(index);
}
