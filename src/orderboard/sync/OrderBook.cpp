#include "orderboard/sync/OrderBook.h"

#include "core/Codes.h"
#include "core/domain/OrderSharing.h"
#include "core/records/Organisation.h"
#include "core/records/Store.h"
#include "core/records/User.h"
#include "core/records/Worker.h"

#include <algorithm>
#include <array>
#include <utility>

namespace board {
namespace {

using enum OrderField;

/// By StatusKind, from Received to Completed.
constexpr std::array StoreCounters{&TST_LIST::IST1, &TST_LIST::IST2, &TST_LIST::IST3, &TST_LIST::IST4, &TST_LIST::IST5};

void proc_GetStCallIndex(const Order& order, int step)
{
    if (order.statusKind() > StatusKind::Completed)
        return;
    if (TST_LIST* store = ST_LIST.find(order.view(StoreCode)))
        store->*StoreCounters[static_cast<int>(order.statusKind()) - 1] += step;
}

ShareQuery shareQueryOf(const Order& order)
{
    const bool assigned = order.isAssigned();
    return {.shareCheck = order.isDelivery(),
            .delaySeconds = order.shareDelaySeconds(),
            .secondBranch = order.text(DeliveringBranch),
            .orderTime = order.text(RequestedAt),
            .status = order.text(Status),
            .storeGroup = assigned ? order.text(RiderGroup) : QString(),
            .branchStore = assigned ? order.text(RiderStore) : QString(),
            .orderGroup = order.text(StoreGroup),
            .ownGroup = order.text(Group),
            .branch = order.text(Branch)};
}

Place placeFor(const Order& order)
{
    if (order.isEnded())
        return Place::Completed;
    return GI_SEL_BR_CNT != 1 || CheckOrderShareView(shareQueryOf(order)) ? Place::Live : Place::Hidden;
}

/// All that decides the place of an order besides the order and the clock.
QString placeInputs()
{
    return QString::number(GI_SEL_BR_CNT) + u'|' + shareViewInputs();
}

/// A stamp cannot tell apart two changes of one moment, nor any changes of a row that carries only its order time;
/// a change of status is never lost to that.
template <class Text>
bool supersedes(QStringView stamp, QStringView status, Text knownStamp, Text knownStatus)
{
    const int byStamp = stamp.compare(knownStamp);
    return byStamp > 0 || (byStamp == 0 && status.compare(knownStatus) != 0);
}

bool supersedes(QStringView stamp, QStringView status, const Order& known)
{
    return supersedes(stamp, status, known.stamp(), known.status());
}

bool differsOnMap(const Order& order, const Order& known)
{
    // A field that came as it came before, blanks and all, is the same without them.
    const auto differs = [&](OrderField field) {
        return order.row().view(field) != known.row().view(field) && order.view(field) != known.view(field);
    };
    return std::ranges::any_of(std::array{Status, RiderCode, PayMethodCode, GoodsAmount}, differs)
           || order.address() != known.address();
}

TMyWorker* riderHolding(const Order& order)
{
    return order.isWithRider() ? MY_WORKER.find(order.view(RiderCode)) : nullptr;
}

void writeRiderOrder(TMyWorker& rider, const Order& order)
{
    rider.WkOrders.findOrAdd(order.number()) = {.WkOrderNo = order.number(),
                                                .WkOrderStatusCD = order.status(),
                                                .WkOrderData = order.row().text(),
                                                .WkOrderReadyChangeDate = order.view(RequestedAt),
                                                .WkOrderEAddr = order.address(),
                                                .record = order.holder()};
}

/// The book's entries in the order of their numbers, for all that shows that order.
template <class Entries>
auto byNumber(Entries& entries)
{
    std::vector<decltype(&*entries.begin())> sorted;
    sorted.reserve(entries.size());
    for (auto& entry : entries)
        sorted.push_back(&entry);
    std::ranges::sort(sorted, {}, [](const auto* entry) -> const QString& { return entry->order.number(); });
    return sorted;
}

void zeroStoreCounters()
{
    for (TST_LIST& store : ST_LIST) {
        for (const auto counter : StoreCounters)
            store.*counter = 0;
    }
}

} // namespace

bool func_CheckOrderViewYN(const Order& order)
{
    const auto isTicked = [](QStringView branch) { return !branch.isEmpty() && GSL_SEL_BR_CODE.contains(branch); };
    return isTicked(order.view(Branch)) || isTicked(order.view(RiderBranch))
           || (order.view(RiderBranch).isEmpty() && order.status() < OrderStatus::Dispatched
               && USER_INFO.userType() == UserType::Branch);
}

OrderBook::OrderBook(ChangeLists& changeLists)
    : m_changeLists(changeLists)
{
}

const Order* OrderBook::find(const QString& number) const
{
    const auto found = m_entries.find(NumberKey(number));
    return found == m_entries.end() || isDayBefore(*found) ? nullptr : &found->order;
}

QString OrderBook::heldRowText(QStringView rowText) const
{
    static_assert(static_cast<int>(Number) == 0, "the number is the first field of a row");
    const qsizetype numberEnd = rowText.indexOf(GS_SEP);
    const auto found =
        m_entries.constFind(NumberKey(rowText.first(numberEnd < 0 ? rowText.size() : numberEnd).trimmed()));
    if (found == m_entries.cend() || !sameCharacters(found->order.row().text(), rowText))
        return {};
    return found->order.row().text();
}

std::vector<Order> OrderBook::ordersIn(Place place) const
{
    std::vector<Order> orders;
    for (const auto* entry : byNumber(m_entries)) {
        if (entry->place == place && !isDayBefore(*entry))
            orders.push_back(entry->order);
    }
    return orders;
}

std::vector<Order> OrderBook::shownRequests() const
{
    std::vector<Order> orders;
    for (const QString& number : gsl_ReadyOrdNo) {
        if (const Entry& entry = *m_entries.constFind(NumberKey(number));
            entry.place == Place::Live && !isDayBefore(entry))
            orders.push_back(entry.order);
    }
    return orders;
}

void OrderBook::clear()
{
    // The new day is mostly the one before: its entries stay where they are, and the rows of the new day tell which of
    // them are still the day's. The requests wait for their moments anew.
    forgetDayBefore();
    ++m_load;
    m_rowsOfLoad = 0;
    m_nextRow = 0;
    m_freshness.reserve(static_cast<size_t>(m_entries.size()));
    m_whereabouts.reserve(static_cast<size_t>(m_entries.size()));
    m_dayBeforeLeft = m_entries.size();
    m_dayBeforeMatched = false;
    m_notInDayBefore = 0;
    for (const auto& moment : m_shareMoments)
        m_entries.find(NumberKey(moment.second))->shareMoment.reset();
    m_shareMoments.clear();
    m_placeInputs.clear();
    m_changes = {.cleared = true};
    // A load that replaces the day mostly lists every order of the day before again.
    m_changes.list.reserve(static_cast<size_t>(m_entries.size()));
    // The counters start from nothing, as on an empty book, and count each order as its row comes.
    proc_ReCalc_CallSum();
    // On an empty book the load builds all there is, and the riders' lists with it.
    m_replacing = !m_entries.isEmpty();
    if (!m_replacing) {
        m_changeLists.GSL_ORD_CHANGED.clear();
        emptyRiderOrders();
        return;
    }
    // The riders' lists stand as they are; a load that replaces the day gives every rider that had orders a new list.
    m_riderLists.clear();
    m_riderLists.reserve(MY_WORKER.size());
    for (const TMyWorker& rider : MY_WORKER) {
        const bool hadOrders = !rider.WkOrders.empty();
        if (hadOrders)
            m_changeLists.GSL_WK_CNT_CHANGED.try_emplace(rider.WkCode);
        m_riderLists.push_back({.hadOrders = hadOrders});
    }
}

void OrderBook::forgetDayBefore()
{
    dropDayBefore();
    m_freshness.resize(static_cast<size_t>(m_rowsOfLoad));
    m_whereabouts.resize(static_cast<size_t>(m_rowsOfLoad));
    if (std::exchange(m_replacing, false)) {
        finishRiderLists();
        listEveryOrderAsChanged();
    }
}

void OrderBook::listEveryOrderAsChanged()
{
    // Every order of the load is new to the maps, as if the book had been empty. The list holds none but the book's
    // orders, those of the day before that went are taken out as they go, and it mostly holds the others already, when
    // no map has looked since the day before.
    std::set<QString>& changed = m_changeLists.GSL_ORD_CHANGED;
    if (std::ssize(changed) == m_entries.size())
        return;
    std::vector<const Entry*> byRow;
    byRow.reserve(m_entries.size());
    for (const Entry& entry : std::as_const(m_entries))
        byRow.push_back(&entry);
    // A load brings its rows by number, so that each mostly goes at the end.
    std::ranges::sort(byRow, {}, &Entry::row);
    for (const Entry* entry : byRow)
        changed.emplace_hint(changed.end(), entry->order.number());
}

void OrderBook::dropDayBefore()
{
    if (m_dayBeforeLeft == 0)
        return;
    m_entries.removeIf([this](auto entry) {
        Entry& left = entry.value();
        if (left.load == m_load)
            return false;
        gsl_ReadyOrdNo.erase(left.order.number());
        m_changeLists.GSL_ORD_CHANGED.erase(left.order.number());
        forgetShareMoment(left);
        return true;
    });
    m_dayBeforeLeft = 0;
}

void OrderBook::prefetchDayBefore() const
{
    // Mostly the load brings the orders of the day before in the order of its rows, which read all of each order's row
    // to tell whether it changed: those that come a few rows after this one are asked for now.
    constexpr qsizetype RowsAhead = 4;
    const qsizetype ahead = m_rowsOfLoad + RowsAhead;
    if (ahead >= std::ssize(m_whereabouts))
        return;
    const Whereabouts& next = m_whereabouts[static_cast<size_t>(ahead)];
    __builtin_prefetch(next.order);
    Row::prefetch(next.row);
}

void OrderBook::take(const Row& row)
{
    if (m_dayBeforeLeft > 0)
        prefetchDayBefore();
    const QStringView number = trimmedView(row.view(Number));
    // The fields of a keyed row, and of a text row as long as the order's, which holds no text with the separator in
    // it, stand where the order's do: one that brings nothing new is told before its order is built. A longer text row
    // may hold the separator in a text, and only the order's layout places its fields; a shorter row is refused.
    const auto fieldCount = static_cast<qsizetype>(FieldCount);
    const bool fieldsInPlace = row.isKeyed() ? row.size() >= fieldCount : row.size() == fieldCount;
    // The order after the last row's is mostly this row's: when it is, and the row brings nothing new, the table is
    // not asked. While a load replaces the day, only the table tells whether the row's order is of the day before.
    if (fieldsInPlace && m_dayBeforeLeft == 0 && m_nextRow < m_rowsOfLoad) {
        if (const Freshness& next = m_freshness[static_cast<size_t>(m_nextRow)]; next.isOf(number)) {
            const std::optional<bool> later = next.supersededBy(Order::stampOf(row), trimmedView(row.view(Status)));
            if (later && !*later) {
                ++m_nextRow;
                return;
            }
        }
    }
    auto found = m_entries.find(NumberKey(number));
    // While a load replaces the day, the first row of an order finds it in the day before, as if the book were empty.
    const bool dayBefore = found != m_entries.end() && isDayBefore(*found);
    if (!dayBefore && m_dayBeforeLeft > 0) {
        notInDayBefore();
        found = m_entries.find(NumberKey(number));
    }
    const Order* before = found == m_entries.end() || dayBefore ? nullptr : &found->order;
    if (before) {
        m_nextRow = found->row + 1;
        if (fieldsInPlace) {
            const QStringView stamp = Order::stampOf(row);
            const QStringView status = trimmedView(row.view(Status));
            const std::optional<bool> later = m_freshness[static_cast<size_t>(found->row)].supersededBy(stamp, status);
            if (!(later ? *later : supersedes(stamp, status, *before)))
                return;
        }
    }
    const Order order(row, dayBefore ? &found->order : before);
    // Holds as the order's layout has no shorter row, and a row's freshness is written anew whenever its order is.
    Q_ASSERT(!before || !fieldsInPlace
             || (order.stamp() == Order::stampOf(row) && order.status() == trimmedView(row.view(Status))));
    // A row whose fields stand in place was told newer above; the order's own reading tells it for any other.
    if (before && !fieldsInPlace && !supersedes(order.stamp(), order.status(), *before))
        return;
    if (dayBefore) {
        m_dayBeforeMatched = true;
        --m_dayBeforeLeft;
        found->load = m_load;
        placeAmongRows(*found, found->order, true);
        if (order.heldAt() == found->order.heldAt())
            return keep(*found);
        startAfresh(*found);
    }
    const bool isNew = found == m_entries.end();
    Entry& entry =
        isNew ? *m_entries.emplace(NumberKey(order.number()), Entry{.order = order, .load = m_load}) : *found;
    if (isNew)
        placeAmongRows(entry, order, false);
    proc_Update_Order_Cache(entry, before, order);
    const bool waits = order.isRequested();
    // The list holds the book's requests as their orders stand: one that was none is not in it.
    const bool waited = !isNew && entry.order.isRequested();
    entry.statusBeforeRequest = waits && entry.place == Place::Live ? entry.order.text(Status) : QString();
    if (waits)
        gsl_ReadyOrdNo.insert(order.number());
    else if (waited)
        gsl_ReadyOrdNo.erase(order.number());
    put(entry, order, placeFor(order));
}

void OrderBook::func_Load_Ready_Data()
{
    if (QString inputs = placeInputs(); inputs != m_placeInputs) {
        m_placeInputs = std::move(inputs);
        for (const QString& number : gsl_ReadyOrdNo)
            reviewPlace(*m_entries.find(NumberKey(number)));
        return;
    }
    // Otherwise only the clock has moved, and only the hidden requests whose moment has come can have changed.
    const LocalTime now = localNow();
    while (!m_shareMoments.empty() && m_shareMoments.begin()->first <= now) {
        Entry& entry = *m_entries.find(NumberKey(m_shareMoments.begin()->second));
        m_shareMoments.erase(m_shareMoments.begin());
        entry.shareMoment.reset();
        reviewPlace(entry);
    }
}

void OrderBook::proc_ReCalc_CallSum()
{
    m_tally = {};
    zeroStoreCounters();
    for (const Entry& entry : std::as_const(m_entries))
        count(entry, 1);
}

void OrderBook::followBranches()
{
    proc_ReCalc_CallSum();
    for (Entry* entry : byNumber(m_entries)) {
        // A request waits for the next load, which announces it.
        if (!entry->order.isRequested())
            reviewPlace(*entry);
    }
}

void OrderBook::refillRiderOrders()
{
    emptyRiderOrders();
    for (const Entry* entry : byNumber(m_entries))
        giveToRider(riderHolding(entry->order), entry->order);
}

void OrderBook::emptyRiderOrders()
{
    for (TMyWorker& rider : MY_WORKER) {
        if (!rider.WkOrders.empty())
            m_changeLists.GSL_WK_CNT_CHANGED.try_emplace(rider.WkCode);
        rider.WkOrders.clear();
    }
}

OrderBook::Freshness::Freshness(QStringView number, QStringView stamp, QStringView status)
{
    const auto keep = [this](QStringView text, qsizetype at) {
        if (at + text.size() > std::ssize(m_texts))
            return false;
        // Some character beyond one byte sets a bit above the lowest eight.
        char16_t bits = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text.utf16()[i];
            bits |= c;
            m_texts[static_cast<size_t>(at + i)] = static_cast<char>(c);
        }
        return bits <= 0xff;
    };
    if (!keep(stamp, 0) || !keep(status, stamp.size()))
        return;
    m_stampLength = static_cast<quint8>(stamp.size());
    m_statusLength = static_cast<quint8>(status.size());
    if (keep(number, m_stampLength + m_statusLength))
        m_numberLength = static_cast<quint8>(number.size());
}

bool OrderBook::Freshness::isOf(QStringView number) const
{
    return m_numberLength != NotKept && number.size() == m_numberLength
           && number.compare(QLatin1StringView(m_texts.data() + m_stampLength + m_statusLength, m_numberLength)) == 0;
}

std::optional<bool> OrderBook::Freshness::supersededBy(QStringView stamp, QStringView status) const
{
    if (m_stampLength == NotKept)
        return std::nullopt;
    return supersedes(stamp, status, QLatin1StringView(m_texts.data(), m_stampLength),
                      QLatin1StringView(m_texts.data() + m_stampLength, m_statusLength));
}

OrderChanges OrderBook::takeChanges()
{
    return std::exchange(m_changes, {});
}

void OrderBook::notInDayBefore()
{
    // So many rows of another day cost little beside a whole day held twice.
    constexpr int OtherDayRows = 64;
    // The riders' lists and the maps' changes go with it: the rest of the load is read as onto an empty book.
    if (!m_dayBeforeMatched && ++m_notInDayBefore == OtherDayRows)
        forgetDayBefore();
}

void OrderBook::keep(Entry& entry)
{
    // As an order new to the book would be taken, with nothing of it built again.
    const Order& order = entry.order;
    if (TMyWorker* rider = riderHolding(order))
        confirmRiderOrder(*rider, order);
    entry.statusBeforeRequest.clear();
    const Place place = placeFor(order);
    if (place != Place::Hidden)
        m_changes.list.push_back({.order = order, .place = place});
    entry.place = place;
    count(entry, 1);
    if (place == Place::Hidden && order.isRequested())
        awaitShareMoment(entry);
}

void OrderBook::startAfresh(Entry& entry)
{
    entry.place = Place::Hidden;
}

void OrderBook::placeAmongRows(Entry& entry, const Order& order, bool ofDayBefore)
{
    const auto rowBefore = static_cast<size_t>(entry.row);
    entry.row = m_rowsOfLoad++;
    m_nextRow = m_rowsOfLoad;
    const auto row = static_cast<size_t>(entry.row);
    // The order of the day before has its freshness where its row was in the load before, unless a row of this load
    // has taken that place since; mostly its row comes in the same place.
    if (ofDayBefore && rowBefore == row)
        return;
    const Freshness freshness = ofDayBefore && rowBefore > row
                                    ? m_freshness[rowBefore]
                                    : Freshness(order.number(), order.stamp(), order.status());
    if (row < m_freshness.size()) {
        m_freshness[row] = freshness;
        m_whereabouts[row] = whereabouts(order);
    } else {
        m_freshness.push_back(freshness);
        m_whereabouts.push_back(whereabouts(order));
    }
}

void OrderBook::put(Entry& entry, const Order& order, Place place)
{
    const bool wasListed = entry.place != Place::Hidden;
    if (wasListed || place != Place::Hidden) {
        m_changes.list.push_back({.order = order,
                                  .place = place,
                                  .before = wasListed ? std::optional(entry.order) : std::nullopt,
                                  .placeBefore = entry.place,
                                  .statusBeforeRequest = entry.statusBeforeRequest});
    }
    count(entry, -1);
    if (order.heldAt() != entry.order.heldAt()) {
        m_freshness[static_cast<size_t>(entry.row)] = Freshness(order.number(), order.stamp(), order.status());
        m_whereabouts[static_cast<size_t>(entry.row)] = whereabouts(order);
        entry.order = order;
    }
    entry.place = place;
    count(entry, 1);
    if (place == Place::Hidden && order.isRequested())
        awaitShareMoment(entry);
    else
        forgetShareMoment(entry);
}

void OrderBook::reviewPlace(Entry& entry)
{
    if (const Place place = placeFor(entry.order); place != entry.place)
        put(entry, entry.order, place);
    else if (place == Place::Hidden)
        awaitShareMoment(entry);
}

void OrderBook::awaitShareMoment(Entry& entry)
{
    const auto moment = nextShareMoment(shareQueryOf(entry.order), localNow());
    if (moment == entry.shareMoment)
        return;
    forgetShareMoment(entry);
    if (moment)
        m_shareMoments.emplace(*moment, entry.order.number());
    entry.shareMoment = moment;
}

void OrderBook::forgetShareMoment(Entry& entry)
{
    if (!entry.shareMoment)
        return;
    const auto [from, to] = m_shareMoments.equal_range(*std::exchange(entry.shareMoment, std::nullopt));
    const auto found =
        std::find_if(from, to, [&](const auto& moment) { return moment.second == entry.order.number(); });
    if (found != to)
        m_shareMoments.erase(found);
}

void OrderBook::count(const Entry& entry, int step)
{
    // The day before counts for nothing while a load replaces it: the counters start from nothing.
    if (entry.place == Place::Hidden || isDayBefore(entry))
        return;
    if (func_CheckOrderViewYN(entry.order))
        m_tally.count(entry.order, step);
    proc_GetStCallIndex(entry.order, step);
}

void OrderBook::proc_Update_Order_Cache(Entry& entry, const Order* known, const Order& order)
{
    TMyWorker* const rider = riderHolding(order);
    if (known && !differsOnMap(order, *known)) {
        if (rider)
            writeRiderOrder(*rider, order);
        return;
    }
    // A load brings its rows by number, so that each new one mostly goes at the end. One that replaces the day lists
    // its orders when it ends.
    if (!m_replacing)
        listAsChanged(entry, order.number());
    if (known) {
        if (TMyWorker* const riderBefore = riderHolding(*known); riderBefore != rider)
            takeFromRider(riderBefore, *known);
    }
    giveToRider(rider, order);
}

void OrderBook::listAsChanged(Entry& entry, const QString& number)
{
    // While no map looks, the list holds the day, and finding an order among so many costs more than the rest of its
    // change. The book knows what it listed as long as the list has the size that it left: a map that empties it, or
    // anything else that changes it, starts a new round, in which no entry is listed yet.
    std::set<QString>& changed = m_changeLists.GSL_ORD_CHANGED;
    if (changed.size() != m_listedSize)
        ++m_listedRound;
    if (entry.listedInRound != m_listedRound) {
        changed.emplace_hint(changed.end(), number);
        entry.listedInRound = m_listedRound;
    }
    m_listedSize = changed.size();
}

void OrderBook::takeFromRider(TMyWorker* rider, const Order& order)
{
    if (rider) {
        if (m_replacing)
            return rebuildRiderList(*rider, order.number());
        rider->WkOrders.remove(order.number());
        m_changeLists.GSL_WK_CNT_CHANGED.try_emplace(rider->WkCode, order.number());
    }
}

void OrderBook::giveToRider(TMyWorker* rider, const Order& order)
{
    if (rider) {
        if (m_replacing)
            return rebuildRiderList(*rider, order.number());
        writeRiderOrder(*rider, order);
        m_changeLists.GSL_WK_CNT_CHANGED.try_emplace(rider->WkCode, order.number());
    }
}

void OrderBook::confirmRiderOrder(TMyWorker& rider, const Order& order)
{
    RiderList& list = riderListOf(rider);
    // The order of the day before that comes next in the rider's list is as the load would write it.
    if (!list.rebuilt && list.confirmed < rider.WkOrders.size()
        && rider.WkOrders[static_cast<int>(list.confirmed)].record.get() == order.heldAt())
        ++list.confirmed;
    else
        rebuildRiderList(rider, order.number());
}

void OrderBook::rebuildRiderList(TMyWorker& rider, const QString& number)
{
    RiderList& list = riderListOf(rider);
    list.rebuilt = true;
    if (!list.hadOrders)
        m_changeLists.GSL_WK_CNT_CHANGED.try_emplace(rider.WkCode, number);
}

OrderBook::RiderList& OrderBook::riderListOf(const TMyWorker& rider)
{
    // The riders lie side by side, and none comes or goes while the book is loaded.
    const auto index = static_cast<size_t>(&rider - &*MY_WORKER.begin());
    if (index >= m_riderLists.size())
        m_riderLists.resize(index + 1, {.rebuilt = true});
    return m_riderLists[index];
}

void OrderBook::finishRiderLists()
{
    std::vector<TMyWorker*> rebuilt;
    for (TMyWorker& rider : MY_WORKER) {
        if (const RiderList& list = riderListOf(rider); list.rebuilt || list.confirmed != rider.WkOrders.size())
            rebuilt.push_back(&rider);
    }
    m_riderLists.clear();
    if (rebuilt.empty())
        return;
    std::ranges::sort(rebuilt);
    for (TMyWorker* rider : rebuilt)
        rider->WkOrders.clear();
    // In the order of the rows that brought them, as on an empty book.
    std::vector<const Entry*> given;
    for (const Entry& entry : std::as_const(m_entries)) {
        if (TMyWorker* rider = riderHolding(entry.order); rider && std::ranges::binary_search(rebuilt, rider))
            given.push_back(&entry);
    }
    std::ranges::sort(given, {}, &Entry::row);
    for (const Entry* entry : given)
        writeRiderOrder(*riderHolding(entry->order), entry->order);
}

} // namespace board
