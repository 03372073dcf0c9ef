#pragma once

#include "core/request/Reply.h"
#include "core/text/Times.h"
#include "orderboard/order/OrderTally.h"
#include "orderboard/sync/ChangeLists.h"
#include "orderboard/sync/OrderChange.h"

#include <QHash>
#include <QString>
#include <QVarLengthArray>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <vector>

struct TMyWorker;

namespace board {

/// Whether the order counts for the branches that are ticked.
bool func_CheckOrderViewYN(const Order& order);

/// The latest state of each of today's orders, and the place where the board lists it. It keeps the counters, the
/// stores' counters and the riders' order lists equal to that.
class OrderBook {
public:
    explicit OrderBook(ChangeLists& changeLists);

    /// Also finds a hidden order. Null when there is none; the pointer holds until the next load.
    const Order* find(const QString& number) const;
    /// By order number.
    std::vector<Order> ordersIn(Place place) const;
    /// The text of the row that the book holds for the order of a row of this text, where it is that very text; a null
    /// text otherwise. The orders of the day before count while a load replaces it.
    QString heldRowText(QStringView rowText) const;
    bool isEmpty() const { return m_entries.isEmpty(); }
    /// The delivery requests in the live grid.
    std::vector<Order> shownRequests() const;
    const OrderTally& tally() const { return m_tally; }

    /// Starts a load that replaces the day. Until forgetDayBefore(), what the book holds is the day before: an entry
    /// whose row brings nothing new is kept as it is, and one that changed is built again; forgetDayBefore() drops the
    /// orders that no row named. A load whose first rows find none of their orders there is of another day: the day
    /// before goes at once, and the two are not held side by side. What the load leaves is what it would leave on an
    /// empty book.
    void clear();
    void forgetDayBefore();

    /// Takes the row's order unless the book has that state of it already, or a later one; a row that brings nothing
    /// new is left before its order is built. Throws as Order does.
    void take(const Row& row);
    /// Before the row at `next` is taken, asks for the memory that take() reads first of the rows a little after it,
    /// so that rows that bring nothing new are told apart without waiting for each.
    [[gnu::always_inline]] static void aboutToTake(const Rows& rows, qsizetype next)
    {
        // The ends of a row are read to find its texts: they are asked for twice as far ahead.
        constexpr qsizetype TextsAhead = 4;
        const auto size = std::ssize(rows);
        if (next + 2 * TextsAhead < size)
            rows[static_cast<size_t>(next + 2 * TextsAhead)].prefetchEnds(OrderField::ModifiedAt);
        if (next + TextsAhead < size)
            rows[static_cast<size_t>(next + TextsAhead)].prefetchText(OrderField::ModifiedAt);
    }

    /// Shows the requests whose share time has come, and hides those that are no longer the user's to see.
    void func_Load_Ready_Data();

    /// Counts, shows and hides the orders for the branches that are ticked now.
    void followBranches();

    // For records that were built anew: the counters, the stores' among them, and the riders' order lists.
    void proc_ReCalc_CallSum();
    void refillRiderOrders();

    /// What happened since the last call.
    OrderChanges takeChanges();

private:
    /// An order's number, stamp and status, kept apart from its entry in the order of the rows that brought the orders,
    /// so that a row is compared with them without reaching into the table or the order's own row, and the rows of a
    /// load that come in the order of the load before read them one after another.
    class Freshness {
    public:
        Freshness() = default;
        /// Keeps the texts that fit, as long as each character fits one byte; the stamp and status go before the
        /// number.
        Freshness(QStringView number, QStringView stamp, QStringView status);
        /// Whether it was kept for the order of that number.
        bool isOf(QStringView number) const;
        /// Whether a row of that stamp and status is a later state; none when the texts were not kept.
        std::optional<bool> supersededBy(QStringView stamp, QStringView status) const;

    private:
        static constexpr quint8 NotKept = 0xff;

        std::array<char, 61> m_texts{};
        quint8 m_stampLength = NotKept;
        quint8 m_statusLength = 0;
        quint8 m_numberLength = NotKept;
    };

    /// Where an order's state and row lie, to be asked for before they are read.
    struct Whereabouts {
        Row::Memory row;
        const void* order = nullptr;
    };
    static Whereabouts whereabouts(const Order& order) { return {order.row().memory(), order.heldAt()}; }

    struct Entry {
        Order order;
        Place place = Place::Hidden;
        QString statusBeforeRequest;
        /// Its moment in m_shareMoments, where a request has one at most.
        std::optional<LocalTime> shareMoment;
        /// The last load that named the order, or the one that was reading when a poll brought it.
        quint32 load = 0;
        /// Its place among the rows of that load, the first row of it that came, and of its freshness in m_freshness.
        qsizetype row = 0;
        /// While it equals m_listedRound, the order stands in the maps' list of changed orders.
        quint64 listedInRound = 0;
    };

    /// How far a rider's order list is, while a load replaces the day, the one that the load would give him on an empty
    /// book: the list of the day before is kept while its orders come in its order, and built again otherwise.
    struct RiderList {
        qsizetype confirmed = 0;
        bool hadOrders = false;
        bool rebuilt = false;
    };

    /// Asks for the order of the day before that comes a few rows after the last.
    void prefetchDayBefore() const;
    /// Whether the entry is of the day before, which no row of the load that replaces it named yet.
    bool isDayBefore(const Entry& entry) const { return m_dayBeforeLeft > 0 && entry.load != m_load; }
    /// A row of the load that replaces the day found no order of the day before; so many of them first tell another
    /// day.
    void notInDayBefore();
    /// A row of the load that replaces the day brought nothing new for the entry of the day before.
    void keep(Entry& entry);
    /// The entry of the day before is taken as new.
    void startAfresh(Entry& entry);
    /// Gives the entry that holds the order the next place among the rows of the load.
    void placeAmongRows(Entry& entry, const Order& order, bool ofDayBefore);
    void emptyRiderOrders();
    /// Drops the orders of the day before that no row named.
    void dropDayBefore();
    /// The rider takes the order in a load that replaces the day.
    void confirmRiderOrder(TMyWorker& rider, const Order& order);
    /// The rider's list is built again when the load ends.
    void rebuildRiderList(TMyWorker& rider, const QString& number);
    void finishRiderLists();
    RiderList& riderListOf(const TMyWorker& rider);
    void listEveryOrderAsChanged();
    void put(Entry& entry, const Order& order, Place place);
    /// Places the order anew; a hidden request is looked at again when its moment comes.
    void reviewPlace(Entry& entry);
    void awaitShareMoment(Entry& entry);
    void forgetShareMoment(Entry& entry);
    void count(const Entry& entry, int step);
    void proc_Update_Order_Cache(Entry& entry, const Order* known, const Order& order);
    /// Puts the order into the maps' list of changed orders, unless the book knows that it stands there.
    void listAsChanged(Entry& entry, const QString& number);
    /// The rider is the one that holds the order, or null.
    void takeFromRider(TMyWorker* rider, const Order& order);
    void giveToRider(TMyWorker* rider, const Order& order);

    ChangeLists& m_changeLists;
    /// The round of the list of changed orders, and its size when the book last listed an order in it.
    quint64 m_listedRound = 1;
    std::size_t m_listedSize = 0;
    /// An order number kept in the table itself, so that a look-up reads no other memory to tell the numbers apart;
    /// the server's numbers fit, a longer one is kept on the heap.
    class NumberKey {
    public:
        explicit NumberKey(QStringView number)
            : m_number(number.utf16(), number.utf16() + number.size())
        {
        }
        bool operator==(const NumberKey&) const = default;
        friend size_t qHash(const NumberKey& key, size_t seed)
        {
            return qHash(QStringView(key.m_number.data(), key.m_number.size()), seed);
        }

    private:
        QVarLengthArray<char16_t, 16> m_number;
    };

    /// By order number. A look-up of a row's number costs little more than the row's own memory: the table holds the
    /// numbers and their entries side by side.
    QHash<NumberKey, Entry> m_entries;
    /// Counts the loads that replace the day.
    quint32 m_load = 0;
    /// The entries of the day before that the load that replaces it has not named yet.
    qsizetype m_dayBeforeLeft = 0;
    bool m_dayBeforeMatched = false;
    bool m_replacing = false;
    qsizetype m_rowsOfLoad = 0;
    /// Of the entries by their places among the rows of the load, as far as it has come; the entries of the day before
    /// that it has not named keep none.
    std::vector<Freshness> m_freshness;
    /// Where the orders of m_freshness lie, place for place, so that a load that replaces the day asks for the orders
    /// of the day before a few rows before it reads them. Nothing is read through them: an order may have gone since.
    std::vector<Whereabouts> m_whereabouts;
    /// The place among the rows of the load after that of the order which the last row brought: the next row's order,
    /// as long as the rows come in the order of the rows of the load.
    qsizetype m_nextRow = 0;
    /// Of each rider, in the riders' order.
    std::vector<RiderList> m_riderLists;
    int m_notInDayBefore = 0;
    std::set<QString> gsl_ReadyOrdNo;
    /// The hidden requests, each by the moment from which the clock alone may show it.
    std::multimap<LocalTime, QString> m_shareMoments;
    /// What the requests were last placed for, besides themselves and the clock.
    QString m_placeInputs;
    OrderTally m_tally;
    OrderChanges m_changes;
};

} // namespace board
