#pragma once

#include "dispatchmap/common/WorkOrders.h"
#include "widgets/grid/Grid.h"

#include <QObject>

#include <set>

class QFrame;
class QPushButton;

namespace board {
class OrderBook;
}

namespace dispatchmap {

class HeldOrders;
class InfoToggles;

/// What a call of proc_OrderAddDelInMap does with the order.
enum class PickChange {
    Toggle = 1,  ///< picks the order or lets it go
    Refresh = 2, ///< follows its new state
    Remove = 3   ///< lets it go
};

/// The orders picked on the board for the order control window, in cxGridDvryMultiOrder, with their stores' pins on
/// both maps and their dispatch to a rider. The window lays out pnlReadyOrder.
class PickedOrders : public QObject {
    Q_OBJECT

public:
    PickedOrders(const board::OrderBook& book, MapPage& allRiders, MapPage& selectedRider, const HeldOrders& held,
                 const InfoToggles& info, QObject* parent);

    Grid<RequestedOrder>* cxGridDvryMultiOrder;
    QPushButton* btnWorkMultiBaecha;
    QPushButton* btnSelectOrdDel;
    QFrame* pnlReadyOrder;

    /// Picks the order, lets it go or follows its change; only requests and held orders can be picked.
    void proc_OrderAddDelInMap(const QString& orderNumber, PickChange change);
    /// Follows the orders that the board changed.
    void followChanged(const std::set<QString>& orderNumbers);
    /// Lets the orders go that the board no longer holds: they could be neither dispatched away nor let go.
    void forgetVanishedOrders();
    /// Shows the picked orders of the chosen branches only.
    void proc_Readycall_filter();
    /// Hands the ticked orders to the rider, but for those that the rider holds already, and says how it went.
    void proc_DispatchChecked(const QString& riderCode);

    bool isPicked(const QString& orderNumber) const;
    bool holdsSequence(const QString& sequence) const;
    bool storeIsPicked(const QString& storeCode) const;
    /// Whether an order picked from the store stands in the list, but for the one with the sequence.
    bool storeIsPickedBesides(const QString& storeCode, const QString& sequence) const;
    /// Puts the pins of the picked orders' stores into the document, each once.
    void proc_MakeReadyStorePins(DocumentParts& parts) const;

signals:
    /// The order went to a rider, so the board may untick it.
    void dispatched(const QString& orderNumber);

private:
    void dropPicked(int record);
    void proc_SetReadyPanelHeight();
    void btnSelectOrdDelClick();

    const board::OrderBook& m_book;
    MapPage& Chromium1;
    MapPage& Chromium2;
    const HeldOrders& m_held;
    const InfoToggles& m_info;
};

} // namespace dispatchmap
