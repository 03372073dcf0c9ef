#include "orderboard/sync/BoardFeed.h"

#include "core/Codes.h"
#include "core/Guard.h"
#include "core/Log.h"
#include "core/records/Organisation.h"
#include "core/records/SettingFlag.h"
#include "core/records/User.h"
#include "core/records/Worker.h"
#include "core/request/ListLoad.h"
#include "core/request/RequestLog.h"
#include "core/request/RowLayout.h"
#include "core/uTcpClient.h"
#include "orderboard/sync/BranchSelection.h"
#include "orderboard/sync/Cash.h"
#include "orderboard/sync/Requests.h"
#include "orderboard/sync/StepLog.h"
#include "session/Events.h"
#include "session/Settings.h"
#include "session/Sounds.h"

#include <algorithm>
#include <utility>

namespace board {
namespace {

void playSoundOf(OrderEvent event)
{
    const auto playIf = [](const QString& option, session::Sound sound) {
        if (SettingFlag::isOn(option))
            session::proc_playsound(sound);
    };
    switch (event) {
    case OrderEvent::Accepted:
        return playIf(USER_SET.Alam_1001, session::Sound::NewOrder);
    case OrderEvent::Dispatched:
        return playIf(USER_SET.Alam_3001, session::Sound::Dispatched);
    case OrderEvent::Departed:
        return playIf(USER_SET.Alam_3003, session::Sound::Departed);
    case OrderEvent::Completed:
        return playIf(USER_SET.Alam_4001, session::Sound::Completed);
    }
}

/// The server may send all of the day's orders in place of the changes. Only when all arrived can they stand for the
/// board.
bool replacesAllOrders(const Replies& replies)
{
    return replies.front().message.startsWith(u'A') && std::ranges::all_of(replies, &Reply::ok);
}

/// False when the row could not be read; that was logged.
bool takeRow(OrderBook& book, const Row& row)
{
    if (guarded(OrdersRequestId, [&] { book.take(row); }))
        return true;
    const QString number = row.value(OrderField::Number).trimmed();
    const std::vector<Order> live = book.ordersIn(Place::Live);
    const auto found = std::ranges::find(live, number, &Order::number);
    const qsizetype position = found == live.end() ? -1 : found - live.begin();
    WriteLog(QString("Order No is %1, gsl_OrdNoFind Result - %2").arg(number).arg(position));
    WriteLog(QString("CTV_MAIN Result -  %1").arg(position));
    return false;
}

} // namespace

BoardFeed::BoardFeed()
{
    // Records that were built anew know nothing of what earlier polls reported.
    using session::Events;
    connect(&session::events(), &Events::storesLoaded, this, [this] {
        gsSyncCashDate.clear();
        m_book.proc_ReCalc_CallSum();
    });
    connect(&session::events(), &Events::workersLoaded, this, [this] {
        GS_DVRY_SYNC_DATE.clear();
        m_book.refillRiderOrders();
    });
    connectGuarded(&session::events(), &Events::referenceReloaded, this, "referenceDataLoaded",
                   &BoardFeed::referenceDataLoaded);
}

void BoardFeed::proc_Load_Order()
{
    ++FTEST_CNT;
    Request request = ordersRequest(gsSyncDate);
    if (!gsSyncDate.isEmpty() || m_repeatsFullLoad)
        return applyOrders(SendRequestList(request));

    // A full load replaces the day. Each row is read as it is built, once the old day is let go, so that the old and
    // the new day are never held at once, nor a packet's rows beside both. The rows that the book holds as they come
    // are not kept while their packet does.
    if (!m_book.isEmpty())
        request.heldRowText = [this](QStringView text) { return m_book.heldRowText(text); };
    readOrders(Reading::ReplacesAll,
               [&](const PacketReader& read, const PacketReader& beforeRows, const RowReader& eachRow) {
                   return loadEachPacket(request, read, beforeRows, eachRow);
               });
}

void BoardFeed::applyOrders(const Replies& replies)
{
    if (replies.empty())
        return logNoOrders();
    // A repeated full load keeps what the board shows, so that only what changed meanwhile is new.
    const bool incremental = !gsSyncDate.isEmpty() || std::exchange(m_repeatsFullLoad, false);
    Reading reading = Reading::ReplacesAll;
    if (incremental)
        reading = replacesAllOrders(replies) ? Reading::ReplacesAllOfChanges : Reading::Changes;
    readOrders(reading, [&](const PacketReader& read, const PacketReader&, const RowReader&) {
        return readPackets(OrdersRequestId, replies, read);
    });
}

void BoardFeed::loadOrderPackets(const QByteArrayList& bodies)
{
    readOrders(Reading::ReplacesAll,
               [&](const PacketReader& read, const PacketReader& beforeRows, const RowReader& eachRow) {
                   return readEachPacket(OrdersRequestId, bodies, read, beforeRows, eachRow);
               });
}

void BoardFeed::logNoOrders()
{
    WriteLog(QString("%1 ERR[NO RESULT] - %2").arg(OrdersRequestId).arg(FTEST_CNT));
    GB_CONNECTED = false;
}

void BoardFeed::readOrders(Reading reading, const OrdersLoad& load)
{
    StepLog steps;
    steps.reached(1);
    bool read = false;
    QSet<QString> unread;
    QString key;
    // At the first packet that is read, before its rows where the load can tell them apart.
    const auto begin = [&](const Reply& packet) {
        if (std::exchange(read, true))
            return;
        key = packet.value;
        if (reading != Reading::Changes) {
            m_book.clear();
            emit ordersDropped();
        }
        steps.reached(2);
    };
    const auto readRow = [&](const Row& row) {
        if (!takeRow(m_book, row))
            unread.insert(row.value(OrderField::Number).trimmed());
    };
    const auto readPacket = [&](const Reply& packet) {
        begin(packet);
        for (qsizetype next = 0; next < std::ssize(packet.rows); ++next) {
            OrderBook::aboutToTake(packet.rows, next);
            readRow(packet.rows[static_cast<size_t>(next)]);
        }
    };
    const ListOutcome outcome = load(readPacket, begin, [&](Row&& row) { readRow(row); });
    m_book.forgetDayBefore();
    if (!outcome.answered()) {
        logNoOrders();
        // What came before the reply broke off stands for the day until the next poll loads it whole.
        if (!read)
            return;
    }
    if (outcome.complete())
        moveSyncKey(key, unread);
    steps.reached(3);
    m_book.func_Load_Ready_Data();

    // From here on the book is whole again: printing may open a box, under which the next poll runs.
    OrderChanges changes = m_book.takeChanges();
    changes.brokeOff = !outcome.complete();
    emit ordersChanged(changes);
    if (reading != Reading::ReplacesAll)
        announce(announcementsFor(changes));
    steps.reached(7);
    emit ordersLoaded();
    steps.reached(8);
    steps.finish("proc_LoadOrder:");
}

void BoardFeed::moveSyncKey(const QString& key, const QSet<QString>& unread)
{
    // A row that could not be read is asked for once more by the next poll, which starts from the same key. After that
    // one repeat the key moves whatever could not be read, so that the polls that follow ask only for what changed.
    if (!unread.isEmpty() && !m_askingAgain) {
        m_askingAgain = true;
        m_repeatsFullLoad = gsSyncDate.isEmpty();
        return;
    }
    for (const QString& number : unread)
        WriteLog(QString("%1 Order No is %2 not shown: its row cannot be read").arg(OrdersRequestId, number));
    m_askingAgain = false;
    gsSyncDate = key;
}

void BoardFeed::proc_Dvry_List()
{
    if (USER_INFO.HD.isEmpty())
        return;
    const LoadedRows loaded = loadRows(ridersRequest(GS_DVRY_SYNC_DATE));
    const int knownRiders = MY_WORKER.size();
    readEachRow(RidersRequestId, riderLayout().wholeRows(RidersRequestId, loaded.rows),
                [this](const Row& row) { applyRiderRow(row, m_changeLists); });
    if (loaded.complete())
        GS_DVRY_SYNC_DATE = loaded.value;
    if (MY_WORKER.size() != knownRiders)
        m_book.refillRiderOrders();
    WK_STATE_CNT = m_riderCounter.proc_Chk_WkCnt();
    emit ridersLoaded();
}

void BoardFeed::proc_Load_Cash()
{
    const QString logName = OrdersRequestId + " Cash Info";
    const Replies replies = SendRequestList(cashRequest(gsSyncCashDate));
    if (replies.empty()) {
        logNoReply(logName);
        GB_CONNECTED = false;
        return;
    }
    const auto readPacket = [&](const Reply& packet) { readEachRow(logName, packet.rows2, applyCashRow); };
    if (readPackets(OrdersRequestId, replies, readPacket).complete())
        gsSyncCashDate = replies.front().value;
    if (replies.front().ok())
        emit cashLoaded();
}

void BoardFeed::forgetSyncKeys()
{
    gsSyncDate.clear();
    m_askingAgain = m_repeatsFullLoad = false;
    gsSyncCashDate.clear();
}

void BoardFeed::refetchOrders()
{
    if (gsSyncDate.isEmpty())
        return;
    // A full load prints and rings for nothing, so what came in since the last poll is taken as a change first.
    proc_Load_Order();
    forgetSyncKeys();
    proc_Load_Order();
}

void BoardFeed::selectBranches(const QStringList& codes)
{
    tickBranches(codes);
    m_book.followBranches();
    WK_STATE_CNT = m_riderCounter.proc_Chk_WkCnt();
    emit ordersChanged(m_book.takeChanges());
    emit branchesChanged();
}

void BoardFeed::referenceDataLoaded()
{
    session::loadSavedBranchFilter();
    selectBranches(GSL_SEL_BR_CODE);
    proc_Dvry_List();
}

void BoardFeed::announce(const Announcements& announcements)
{
    print(announcements.receipts);
    for (const OrderEvent event : announcements.events)
        playSoundOf(event);
}

void BoardFeed::print(const std::vector<PrintJob>& receipts)
{
    if (!receipts.empty() && USER_INFO.DATA_STATUS != DataStatus::Normal) {
        WriteLog(QString("STATUS :[%1] CASH MINUS NOT PRTING[%2]:%3")
                     .arg(USER_INFO.DATA_STATUS, QString::number(receipts.size()), receipts.back().orderNumber));
        return;
    }
    for (int index = 0; const PrintJob& job : receipts) {
        const QStringList fields{job.orderNumber, job.address, job.customerOrders, job.storeName};
        WriteLog(QString("PRT[%1]:").arg(index++) + fields.join(u'\x02'));
        emit printRequested(job);
    }
}

} // namespace board
