#pragma once

#include "dispatchmap/common/WorkOrders.h"
#include "widgets/grid/Grid.h"

#include <QObject>

#include <functional>

class QFrame;
struct TMyWorker;

namespace board {
class OrderBook;
}

namespace dispatchmap {

class InfoToggles;

/// The selected rider's dispatched and departed orders "배차/출발 현황", in the list CTV_WK_ORD and on the rider's map,
/// each with its pin, its line to the store and the store's pin.
class HeldOrders : public QObject {
    Q_OBJECT

public:
    /// Where the two windows part.
    struct Rules {
        Grid<WorkOrder>::Columns columns;
        int headerHeight = 0;
        /// The list shows only while this holds; none shows it whenever it has orders.
        std::function<bool()> riderSelected;
        /// A rider who is not in the rider set leaves the list's height as it was.
        bool unknownRiderKeepsHeight = false;
        /// A failed load shrinks the whole panel rather than the list.
        bool failureShrinksPanel = false;
        /// The other list of the window draws the pin of the order with this sequence.
        std::function<bool(const QString& sequence)> keepsPin;
        /// The other list of the window needs the pin of this store.
        std::function<bool(const QString& storeCode)> needsStore;
        /// An order that leaves the list hides its store's pin before its own pin and line, not after.
        bool storePinFirst = false;
        /// Puts up the store's pin of an order that comes into the list.
        std::function<void(const board::Order& order, const MapPoint& store)> addStorePin;
        /// Told of the rider whose orders are loaded, before the load; null for none.
        std::function<void(const TMyWorker* rider)> loading;
    };

    HeldOrders(const board::OrderBook& book, MapPage& page, const InfoToggles& info, Rules rules, QObject* parent);

    Grid<WorkOrder>* CTV_WK_ORD;
    QFrame* pnlWorkBaecha;

    /// Lists the rider's orders; without keep the list is emptied first. No rider leaves it empty.
    void proc_GetWorkOrder(const QString& riderCode, bool keep);
    /// Takes the order into the list and onto the map, or lets it go when it is not held, or held by nobody.
    void proc_GetWorkOrderJsonParse(const board::Order& order, const QString& riderCode);
    /// Takes the order from the list, with its pin and line and the store's pin, unless another list needs them.
    void removeWorkOrder(const QString& orderNumber);
    void setWorkPanelHeight();

    bool holdsStore(const QString& storeCode) const;
    bool holdsSequence(const QString& sequence) const;

    /// Puts up the pin of an order new on the map, and its line to the store where both points are known.
    static void drawNew(MapPage& page, const QString& id, const OrderPin& pin, const MapPoint& store,
                        const QString& colour, const QString& address, const QString& infoYn);
    /// Moves the order's pin when asked, draws its line to the store anew and gives the pin its picture.
    static void redraw(MapPage& page, const QString& id, bool move, const OrderPin& pin, const MapPoint& store,
                       const QString& colour, const QString& picture, const QString& address);

private:
    const board::OrderBook& m_book;
    MapPage& m_page;
    const InfoToggles& m_info;
    Rules m_rules;
};

} // namespace dispatchmap
