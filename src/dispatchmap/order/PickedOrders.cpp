/*
 * Keeps a grid of picked orders in step with the store markers on two map pages and sends the
 * ticked orders to a rider. Picks and removals by order number go through proc_OrderAddDelInMap,
 * which looks the order up in the book and then either appends a row or has dropPicked take one
 * out. The grid's rows are the one record of what is picked: the queries, the pins and the
 * dispatch read them. A marker belongs to a store rather than to an order, so it stays while one
 * picked order of that store remains, then turns into the held picture or is hidden.
 */
#include "dispatchmap/order/PickedOrders.h"

#include "core/Codes.h"
#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/SessionState.h"
#include "core/records/Organisation.h"
#include "core/records/Store.h"
#include "core/text/Language.h"
#include "dispatchmap/common/Dispatch.h"
#include "dispatchmap/common/HeldOrders.h"
#include "dispatchmap/map/InfoToggles.h"
#include "orderboard/sync/OrderBook.h"
#include "session/CodeTables.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

namespace dispatchmap {
namespace {

using board::Order;
using enum board::OrderField;

Grid<RequestedOrder>::Columns pickedColumns()
{
    using enum ColumnKind;
    using enum ColumnVisibility;
    return joined<RequestedOrder>(
        {requestHeadColumns(),
         {{{.name = "DMO_ORD_STATUS", .caption = "주문상태", .kind = Code, .width = 60},
           &RequestedOrder::DMO_ORD_STATUS}},
         requestPlaceColumns(150),
         {{{.name = "DMO_ORD_AMT", .caption = "주문금액", .visibility = Hidden}, &RequestedOrder::DMO_ORD_AMT},
          {{.name = "DMO_DVRY_AMT", .caption = "배달대행료", .width = 68, .alignment = Qt::AlignRight},
           &RequestedOrder::DMO_DVRY_AMT},
          {{.name = "DMO_EX_CHARGE", .caption = "할증요금", .kind = Amount, .width = 60},
           &RequestedOrder::DMO_EX_CHARGE},
          {{.name = "DMO_ST_CODE", .visibility = Never}, &RequestedOrder::DMO_ST_CODE},
          {{.name = "DMO_ORD_NO", .visibility = Never}, &RequestedOrder::DMO_ORD_NO},
          {{.name = "DMO_CTH_WK_CODE", .visibility = Never}, &RequestedOrder::DMO_CTH_WK_CODE},
          {{.name = "DMO_ORD_BR_CODE", .visibility = Never}, &RequestedOrder::DMO_ORD_BR_CODE}}});
}

// Decides both what may enter the list and what may stay in it on a Refresh, so an order that goes
// from requested to held keeps its row.
bool isPickable(QStringView status)
{
    return OrderStatus::isRequested(status) || isHeld(status);
}

} // namespace

// The book, both pages, the held orders and the toggles are kept by reference and must outlive
// this object. Only btnSelectOrdDel is connected here: proc_DispatchChecked needs a rider code,
// which this class does not keep.
PickedOrders::PickedOrders(const board::OrderBook& book, MapPage& allRiders, MapPage& selectedRider,
                           const HeldOrders& held, const InfoToggles& info, QObject* parent)
    : QObject(parent)
    , cxGridDvryMultiOrder(makeNamed<Grid<RequestedOrder>>("cxGridDvryMultiOrder", pickedColumns(),
                                                           GridOptions{.rowHeight = 25, .headerHeight = 0}))
    , btnWorkMultiBaecha(makeButton("btnWorkMultiBaecha", "배차\r\n버튼", Look::Primary))
    , btnSelectOrdDel(makeButton("btnSelectOrdDel", "선택\r\n삭제", Look::Danger))
    , pnlReadyOrder(makePanel("pnlReadyOrder", makeRow({withWidth(btnWorkMultiBaecha, 64), grow(cxGridDvryMultiOrder),
                                                        withWidth(btnSelectOrdDel, 64)})))
    , m_book(book)
    , Chromium1(allRiders)
    , Chromium2(selectedRider)
    , m_held(held)
    , m_info(info)
{
    // indexOf searches by this key, so the lookups by order number here depend on it.
    cxGridDvryMultiOrder->setKey([](const RequestedOrder& order) { return order.DMO_ORD_NO; });
    cxGridDvryMultiOrder->setCodes("DMO_ORD_STATUS", session::CCB_O2);
    onClick(btnSelectOrdDel, this, [this] { btnSelectOrdDelClick(); });
}

bool PickedOrders::isPicked(const QString& orderNumber) const
{
    return cxGridDvryMultiOrder->indexOf(orderNumber) >= 0;
}

bool PickedOrders::holdsSequence(const QString& sequence) const
{
    return anyRecordHas(cxGridDvryMultiOrder->records(), &RequestedOrder::DMO_ORD_TODAY_ALL_NO, sequence);
}

bool PickedOrders::storeIsPicked(const QString& storeCode) const
{
    return anyRecordHas(cxGridDvryMultiOrder->records(), &RequestedOrder::DMO_ST_CODE, storeCode);
}

// With rows of sequences 5 and 8 from one store, asking besides 5 gives true because of 8; once 8
// is gone it gives false.
bool PickedOrders::storeIsPickedBesides(const QString& storeCode, const QString& sequence) const
{
    return std::ranges::any_of(cxGridDvryMultiOrder->records(), [&](const RequestedOrder& order) {
        return order.DMO_ORD_TODAY_ALL_NO != sequence && order.DMO_ST_CODE == storeCode;
    });
}

// Toggle drops a picked order and adds an unpicked one if it is pickable; Refresh and Remove never
// add. An order that the book does not hold is left alone whatever the change, which is why
// forgetVanishedOrders goes to dropPicked directly.
void PickedOrders::proc_OrderAddDelInMap(const QString& orderNumber, PickChange change)
{
    const Order* order = m_book.find(orderNumber);
    if (!order)
        return;
    const int record = cxGridDvryMultiOrder->indexOf(orderNumber);
    const QString status = order->text(Status);
    const QString storeCode = order->text(StoreCode);
    const TST_LIST* store = ST_LIST.find(storeCode);

    // A Refresh of a picked order that is still pickable passes this test and ends at the next
    // one, so its row keeps the values it had when picked.
    if (record >= 0 && (change != PickChange::Refresh || !isPickable(status))) {
        dropPicked(record);
        return;
    }
    if (record >= 0 || change != PickChange::Toggle || !isPickable(status))
        return;

    // Must be worked out before the append: afterwards storeIsPicked would find the new row
    // itself, and a store without a marker would never get one. A held store has its marker
    // already and only needs the other picture.
    const bool hadPin = storeIsPicked(storeCode) || m_held.holdsStore(storeCode);
    RequestedOrder picked;
    fillRequestedOrder(picked, *order);
    // A new pick starts ticked, so the next dispatch or deletion takes it unless the user unticks
    // it.
    picked.DMO_ORD_CHK = true;
    cxGridDvryMultiOrder->append(picked);
    // An order whose store is not in ST_LIST is still picked, but puts no marker on the maps.
    if (store) {
        for (MapPage* page : {&Chromium1, &Chromium2}) {
            if (!hadPin)
                page->proc_AddMarker({store->ST_LNG_X, store->ST_LAT_Y, PickedStorePicture, store->ST_NAME, storeCode,
                                      m_info.flag(InfoKind::Stores)});
            page->proc_ChangeMarkerImg(storeCode, PickedStorePicture, store->ST_NAME);
        }
    }
    proc_SetReadyPanelHeight();
}

void PickedOrders::dropPicked(int record)
{
    // Copied, not referenced, because the row is removed before the code is used.
    const QString storeCode = cxGridDvryMultiOrder->record(record).DMO_ST_CODE;
    cxGridDvryMultiOrder->remove(record);
    // Asked after the removal, so only the remaining rows count. With two picked orders of one
    // store, dropping the first leaves the marker as it is; dropping the second changes or hides
    // it.
    if (!storeIsPicked(storeCode)) {
        for (MapPage* page : {&Chromium1, &Chromium2}) {
            if (m_held.holdsStore(storeCode))
                page->proc_ChangeMarkerImg(storeCode, HeldStorePicture, {});
            else
                page->proc_HideMarker(storeCode);
        }
    }
    proc_SetReadyPanelHeight();
}

void PickedOrders::forgetVanishedOrders()
{
    // The numbers are gathered first because dropPicked removes rows from the records walked here.
    // Each index is then looked up anew, as a removal can shift the others.
    QStringList vanished;
    for (const RequestedOrder& order : cxGridDvryMultiOrder->records()) {
        if (!m_book.find(order.DMO_ORD_NO))
            vanished << order.DMO_ORD_NO;
    }
    for (const QString& number : vanished)
        dropPicked(cxGridDvryMultiOrder->indexOf(number));
}

void PickedOrders::followChanged(const std::set<QString>& orderNumbers)
{
    for (const QString& number : orderNumbers) {
        if (m_book.find(number))
            proc_OrderAddDelInMap(number, PickChange::Refresh);
    }
    proc_SetReadyPanelHeight();
}

// Hides rows without letting the orders go. The branches are copied into the filter, so a later
// change of GSL_SEL_BR_CODE shows only after another call; an empty list lets each order through.
void PickedOrders::proc_Readycall_filter()
{
    const QStringList branches = GSL_SEL_BR_CODE;
    cxGridDvryMultiOrder->setRecordFilter([branches](const RequestedOrder& order) {
        return branches.isEmpty() || branches.contains(order.DMO_ORD_BR_CODE);
    });
}

void PickedOrders::proc_SetReadyPanelHeight()
{
    // The height follows the 25 pixel rows of the grid, which has no header, plus 2. An empty list
    // still gets two rows, 52 pixels; three give 77, and from seven on it stays at 177.
    const int records = std::clamp(cxGridDvryMultiOrder->recordCount(), 2, 7);
    cxGridDvryMultiOrder->setFixedHeight(records * 25 + 2);
    pnlReadyOrder->show();
}

void PickedOrders::btnSelectOrdDelClick()
{
    // Collected before any removal, since removing changes the records. Prepending makes the last
    // row go first: rows 1, 2, 3 are let go as 3, 2, 1.
    QStringList numbers;
    for (const RequestedOrder& order : cxGridDvryMultiOrder->records()) {
        if (order.isTicked())
            numbers.prepend(order.DMO_ORD_NO);
    }
    for (const QString& number : numbers)
        proc_OrderAddDelInMap(number, PickChange::Remove);
}

void PickedOrders::proc_DispatchChecked(const QString& riderCode)
{
    if (riderCode.isEmpty()) {
        ShowMsgBox("선택된 기사가 없습니다.");
        return;
    }
    // The polls go on under the boxes, so the orders are taken by number first; hidden ones count too.
    std::vector<RequestedOrder> chosen;
    for (const RequestedOrder& order : cxGridDvryMultiOrder->records()) {
        // The rider noted when the order was picked may have changed since.
        const Order* latest = m_book.find(order.DMO_ORD_NO);
        // The book's rider wins over the one in the row. An order picked while rider A had it, and
        // since moved to B, is skipped when B is the target. The row's rider counts only if the
        // book no longer has the order.
        const QString holder = latest ? latest->text(RiderCode) : order.DMO_CTH_WK_CODE;
        if (order.isTicked() && holder != riderCode)
            chosen.insert(chosen.begin(), order);
    }
    if (chosen.empty())
        return;
    QString failures;
    for (const RequestedOrder& order : chosen) {
        // Orders are sent one by one, and a refusal does not stop those after it. Refused orders
        // stay picked, so they can be tried again.
        const CheckResult result = func_SendDispatch(order.DMO_ORD_NO, riderCode);
        if (result.ok()) {
            // The removal comes before the signal, so that a receiver asking isPicked no longer
            // finds the order.
            proc_OrderAddDelInMap(order.DMO_ORD_NO, PickChange::Remove);
            emit dispatched(order.DMO_ORD_NO);
        } else {
            failures += failureLine(order.DMO_ORD_TODAY_ALL_NO, result);
        }
    }
    ShowMsgBox(failures.isEmpty() ? LAN_SUCCEEDED : failures);
}

void PickedOrders::proc_MakeReadyStorePins(DocumentParts& parts) const
{
    for (const RequestedOrder& order : cxGridDvryMultiOrder->records()) {
        const QString& code = order.DMO_ST_CODE;
        // Covers a second order of the same store as well as a marker that the document had before
        // this call.
        if (parts.hasMarker(code))
            continue;
        // The store list is the first source; the coordinates and name in the order serve only
        // when the store is not listed. If neither is known, no pin is made.
        if (const TST_LIST* store = ST_LIST.find(code))
            parts.addPin({store->ST_LNG_X, store->ST_LAT_Y, PickedStorePicture, store->ST_NAME, code,
                          m_info.flag(InfoKind::Stores)});
        else if (order.store().known())
            parts.addPin({order.DMO_ST_LNG_X.trimmed(), order.DMO_ST_LAT_Y.trimmed(), PickedStorePicture,
                          order.DMO_ST_NAME, code, m_info.flag(InfoKind::Stores)});
    }
}

} // namespace dispatchmap
