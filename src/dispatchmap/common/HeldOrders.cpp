#include "dispatchmap/common/HeldOrders.h"

#include "core/Guard.h"
#include "core/records/Worker.h"
#include "dispatchmap/map/InfoToggles.h"
#include "orderboard/sync/OrderBook.h"
#include "session/CodeTables.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QFrame>

namespace dispatchmap {

using board::Order;
using enum board::OrderField;

HeldOrders::HeldOrders(const board::OrderBook& book, MapPage& page, const InfoToggles& info, Rules rules,
                       QObject* parent)
    : QObject(parent)
    , CTV_WK_ORD(makeNamed<Grid<WorkOrder>>("CTV_WK_ORD", rules.columns,
                                            GridOptions{.rowHeight = 27, .headerHeight = rules.headerHeight}))
    , pnlWorkBaecha(makePanel("pnlWorkBaecha", makeCard("배차/출발 현황", CTV_WK_ORD)))
    , m_book(book)
    , m_page(page)
    , m_info(info)
    , m_rules(std::move(rules))
{
    CTV_WK_ORD->setKey([](const WorkOrder& order) { return order.CTV_WK_ORD_ORD_NO; });
    CTV_WK_ORD->setCodes("CTV_WK_ORD_STATUS_CD", session::CCB_O2);
}

void HeldOrders::proc_GetWorkOrder(const QString& riderCode, bool keep)
{
    const bool ok = guarded("proc_GetWorkOrder", [&] {
        const TMyWorker* rider = riderCode.isEmpty() ? nullptr : MY_WORKER.find(riderCode);
        if (m_rules.loading)
            m_rules.loading(rider);
        if (!keep)
            CTV_WK_ORD->clear();
        if (riderCode.isEmpty()) {
            setWorkPanelHeight();
            return;
        }
        // An order that has left the rider goes from the list, with its pin and line.
        for (const QString& number : ordersLeftRider(CTV_WK_ORD->records(), m_book, riderCode))
            removeWorkOrder(number);
        if (!rider && m_rules.unknownRiderKeepsHeight)
            return;
        if (rider) {
            for (const WorkerOrder& held : rider->WkOrders) {
                if (const Order* order = m_book.find(held.WkOrderNo))
                    proc_GetWorkOrderJsonParse(*order, order->text(RiderCode) == riderCode ? riderCode : QString());
            }
        }
        setWorkPanelHeight();
    });
    if (ok)
        return;
    if (m_rules.failureShrinksPanel)
        pnlWorkBaecha->setFixedHeight(1);
    else
        CTV_WK_ORD->setFixedHeight(1);
}

void HeldOrders::proc_GetWorkOrderJsonParse(const Order& order, const QString& riderCode)
{
    guarded("proc_GetWorkOrderJsonParse", [&] {
        const QString number = order.number();
        const QString status = order.text(Status);
        if (!isHeld(status) || riderCode.isEmpty()) {
            removeWorkOrder(number);
            return;
        }
        const QString id = order.text(DailySerial);
        const MapPoint store = storeOf(order);
        const OrderPin pin = orderPin(picturePrefix(status), customerOf(order), store, order.view(RequestedAt));
        const int record = CTV_WK_ORD->indexOf(number);
        if (record < 0) {
            drawNew(m_page, id, pin, store, lineColour(status), order.address(), m_info.flag(InfoKind::Customers));
            m_rules.addStorePin(order, store);
            WorkOrder added;
            fillWorkOrder(added, order);
            CTV_WK_ORD->append(added);
            return;
        }
        const bool found = !CTV_WK_ORD->record(record).customer.known() && customerOf(order).known();
        redraw(m_page, id, found, pin, store, lineColour(status), pin.picture, order.address());
        CTV_WK_ORD->modify(record, [&](WorkOrder& row) { fillWorkOrder(row, order); });
    });
}

void HeldOrders::drawNew(MapPage& page, const QString& id, const OrderPin& pin, const MapPoint& store,
                         const QString& colour, const QString& address, const QString& infoYn)
{
    page.proc_AddMarker({pin.at.longitude, pin.at.latitude, pin.picture, address, id, infoYn});
    if (store.known() && pin.at.known())
        page.proc_AddPolyLine(id, linePoints(pin.at, store), colour);
}

void HeldOrders::redraw(MapPage& page, const QString& id, bool move, const OrderPin& pin, const MapPoint& store,
                        const QString& colour, const QString& picture, const QString& address)
{
    if (move)
        page.proc_MoveMarker(id, pin.at.longitude, pin.at.latitude, address);
    page.proc_HidePolyLine(id);
    page.forgetLine(id);
    if (store.known())
        page.proc_AddPolyLine(id, linePoints(pin.at, store), colour);
    page.proc_ChangeMarkerImg(id, picture, address);
}

void HeldOrders::removeWorkOrder(const QString& orderNumber)
{
    const int record = CTV_WK_ORD->indexOf(orderNumber);
    if (record < 0)
        return;
    const WorkOrder order = CTV_WK_ORD->record(record);
    CTV_WK_ORD->remove(record);
    const QString& id = order.CTV_WK_ORD_TODAY_ALL_NO;
    const QString& store = order.CTV_WK_ORD_ORD_ST_CODE;
    const bool keepsPin = m_rules.keepsPin(id);
    const bool storeUsed = keepsPin || m_rules.needsStore(store) || holdsStore(store);
    const auto hideStore = [&] {
        if (!storeUsed)
            m_page.proc_HideMarker(store);
    };
    if (m_rules.storePinFirst)
        hideStore();
    if (!keepsPin) {
        m_page.proc_HideMarker(id);
        m_page.proc_HidePolyLine(id);
        m_page.forgetLine(id);
    }
    if (!m_rules.storePinFirst)
        hideStore();
}

void HeldOrders::setWorkPanelHeight()
{
    const int records = CTV_WK_ORD->recordCount();
    pnlWorkBaecha->setVisible(records > 0 && (!m_rules.riderSelected || m_rules.riderSelected()));
    CTV_WK_ORD->setFixedHeight(records == 0 ? 1 : 27 * std::min(records, 6) + 2 + m_rules.headerHeight);
}

bool HeldOrders::holdsStore(const QString& storeCode) const
{
    return anyRecordHas(CTV_WK_ORD->records(), &WorkOrder::CTV_WK_ORD_ORD_ST_CODE, storeCode);
}

bool HeldOrders::holdsSequence(const QString& sequence) const
{
    return anyRecordHas(CTV_WK_ORD->records(), &WorkOrder::CTV_WK_ORD_TODAY_ALL_NO, sequence);
}

} // namespace dispatchmap
