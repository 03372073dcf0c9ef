#pragma once

#include "dispatchmap/common/WorkOrders.h"
#include "widgets/grid/Grid.h"

#include <QObject>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace board {
class OrderBook;
}

namespace dispatchmap {

/// The requests that wait for a rider, as the rider control window lists them in cxGridDvryMultiOrder, with the
/// searches by address and store and the choice of groups "요청 보기". The window lays the controls out and draws
/// the requests on its map.
class RequestedOrders : public QObject {
    Q_OBJECT

public:
    explicit RequestedOrders(QObject* parent);

    Grid<RequestedOrder>* cxGridDvryMultiOrder;
    QLineEdit* edtWorkControlEaAddr;
    QLineEdit* edtWorkControlStName;
    QPushButton* btnReadySearch;
    QPushButton* btnReadyReset;
    QComboBox* cbDvryShareCall;

    /// Writes the order into the record; the tick and the place of a ticked one start anew.
    void SetReadyCallUpdate(int record, const board::Order& order);
    /// Filters the list by the searches and the groups.
    void proc_Readycall_filter();
    /// Ticks the request or unticks it; a ticked one goes to the top.
    void tickRequest(const QString& orderNumber);
    void waitingTimesDue();

    int requestRecordOf(const QString& orderNumber) const;
    int requestRecordBySequence(int sequence) const;
    /// Whether the list shows requests of the branch, by the groups chosen.
    bool func_CheckShareGroup(const QString& branch) const;
    bool holdsSequence(const QString& sequence) const;
    bool holdsStore(const QString& storeCode) const;
    /// The numbers of the requests that the book no longer holds.
    QStringList vanished(const board::OrderBook& book) const;

signals:
    /// The searches or the groups changed.
    void searched();
};

} // namespace dispatchmap
