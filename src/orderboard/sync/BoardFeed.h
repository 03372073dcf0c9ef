#pragma once

#include "core/request/ListLoad.h"
#include "core/request/Reply.h"
#include "orderboard/sync/Announcements.h"
#include "orderboard/sync/ChangeLists.h"
#include "orderboard/sync/OrderBook.h"
#include "orderboard/sync/Riders.h"

#include <QObject>
#include <QSet>

#include <functional>

namespace board {

/// Today's orders, the riders and the cash, kept in step with the server. It has no widgets: the board and the control
/// maps both read it and follow its signals.
///
/// A sync key is stored only when every packet of its reply was applied, so that a failed poll loses nothing.
class BoardFeed : public QObject {
    Q_OBJECT

public:
    BoardFeed();

    const OrderBook& orders() const { return m_book; }
    const RiderCounts& riderCounts() const { return WK_STATE_CNT; }
    ChangeLists& changeLists() { return m_changeLists; }

    void proc_Load_Order();
    void proc_Dvry_List();
    void proc_Load_Cash();

    /// The second half of proc_Load_Order, for packets that were read before.
    void applyOrders(const Replies& replies);
    /// A full load from the bodies of packets that were received before, each read as a full load reads it as it
    /// arrives.
    void loadOrderPackets(const QByteArrayList& bodies);

    /// Makes the next loads of orders and cash fetch everything.
    void forgetSyncKeys();

    /// Fetches all orders anew, as stores and branches that have just become known need. Nothing happens before the
    /// first load.
    void refetchOrders();

    /// Ticks these branches in every window.
    void selectBranches(const QStringList& codes);

    /// For the end of the start-up load: ticks the saved branches and loads the riders.
    void referenceDataLoaded();

signals:
    /// A load that replaces all orders has dropped them, before it reads the new ones: let go of the orders that you
    /// hold, so that the day is not held twice. ordersChanged follows, its changes cleared.
    void ordersDropped();

    /// Comes after every load of the orders, also one that changed nothing. A slot must not open a message box.
    void ordersChanged(const board::OrderChanges& changes);

    /// A load of the orders is over, its printing and sounds included: the time to read the change lists.
    void ordersLoaded();

    void branchesChanged();

    /// A poll of the riders is over: the time to read their change lists.
    void ridersLoaded();

    /// The balances in USER_INFO and in the offices' and stores' records may have changed.
    void cashLoaded();

    void printRequested(const board::PrintJob& job);

    /// Every eleventh second: the minutes that requests have been waiting are to be shown anew.
    void waitingTimesDue();

private:
    enum class Reading {
        ReplacesAll,          // a full load
        ReplacesAllOfChanges, // a poll that the server answered with all the orders
        Changes,
    };

    void logNoOrders();
    /// Sends or reads the packets: each to `read`, and where the load can, each packet's head to `beforeRows` before
    /// its rows are built and each row to `eachRow` as it is built, in place of the packet's.
    using OrdersLoad =
        std::function<ListOutcome(const PacketReader& read, const PacketReader& beforeRows, const RowReader& eachRow)>;
    /// Reads the packets of `load` into the book, and tells what changed.
    void readOrders(Reading reading, const OrdersLoad& load);
    void moveSyncKey(const QString& key, const QSet<QString>& unread);
    void announce(const Announcements& announcements);
    void print(const std::vector<PrintJob>& receipts);

    ChangeLists m_changeLists;
    OrderBook m_book{m_changeLists};
    RiderCounts WK_STATE_CNT;
    RiderCounter m_riderCounter;
    QString gsSyncDate;
    /// The last load kept its key, to ask once more for the rows that it could not read.
    bool m_askingAgain = false;
    /// The load that asks again started from no key, like a full load, but it is no first load: what it brings new is
    /// announced.
    bool m_repeatsFullLoad = false;
    QString gsSyncCashDate;
    QString GS_DVRY_SYNC_DATE;
    int FTEST_CNT = 0; ///< Order requests sent.
};

} // namespace board
