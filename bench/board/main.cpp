// The real board on the stand-in, on the real clock. The yardstick is the plainest way to read the full reply.
// Usage: board_bench [orders [live share]]; a day of other than 20,000 orders names its figures after its size.

#include "core/uTcpClient.h"
#include "core/ugnl.h"
#include "orderboard/ORDU.h"
#include "orderboard/grid/OrderGrid.h"
#include "orderboard/past/ORD_OLDU.h"
#include "orderboard/past/PastSearch.h"
#include "orderboard/sync/Requests.h"
#include "platform/Memory.h"
#include "support/Board.h"
#include "support/Client.h"
#include "support/Measure.h"
#include "support/ScratchInstallation.h"
#include "support/StandIn.h"
#include "widgets/Theme.h"
#include "widgets/grid/GridFooter.h"
#include "widgets/grid/GridTable.h"

#include <QApplication>
#include <QHash>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <malloc.h>

namespace {

/// Of these, the head office has 2,000 stores and 500 riders; it receives all the orders.
constexpr standin::AgencySize DefaultSize{.stores = 2126, .riders = 600, .orders = 20'000, .liveOrders = 2000};
constexpr int ChangesPerPoll = 50;
constexpr int Runs = 9;

standin::AgencySize sizeOf(int argc, char** argv)
{
    standin::AgencySize size = DefaultSize;
    if (argc > 1)
        size.orders = std::stoi(argv[1]);
    const double liveShare = argc > 2 ? std::stod(argv[2]) : 0.1;
    size.liveOrders = static_cast<int>(size.orders * liveShare);
    return size;
}

/// "_80k" for a day of 80,000 orders; nothing for the usual day.
std::string sizeSuffix(const standin::AgencySize& size)
{
    if (size.orders == DefaultSize.orders)
        return {};
    return size.orders % 1000 == 0 ? "_" + std::to_string(size.orders / 1000) + "k" : "_" + std::to_string(size.orders);
}

/// The paint events that the application delivers while it lives.
class PaintCounter : public QObject {
public:
    PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_count;
        return QObject::eventFilter(watched, event);
    }

private:
    int m_count = 0;
};

/// The rows of the order grids and their footers that the application paints while it lives; a row counts once for
/// each paint that touches it.
class RowPaintCounter : public QObject {
public:
    explicit RowPaintCounter(TFRM_ORD& window)
    {
        for (GridTable* table : window.findChildren<GridTable*>()) {
            table->viewport()->installEventFilter(this);
            table->footer()->installEventFilter(this);
            m_rowHeights.insert(table->viewport(), table->rowHeight());
        }
    }
    int rows() const { return m_rows; }
    int footers() const { return m_footers; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        const int rowHeight = m_rowHeights.value(watched);
        if (rowHeight == 0) {
            ++m_footers;
            return false;
        }
        std::set<int> rows;
        for (const QRect& rect : static_cast<QPaintEvent*>(event)->region()) {
            for (int row = rect.top() / rowHeight; row <= rect.bottom() / rowHeight; ++row)
                rows.insert(row);
        }
        m_rows += static_cast<int>(rows.size());
        return false;
    }

private:
    QHash<QObject*, int> m_rowHeights; ///< of each grid's rows, by its viewport
    int m_rows = 0;
    int m_footers = 0;
};

/// The most memory resident while `work` runs, against what is resident before it once the allocator has given back
/// what it holds free.
double peakResidentRatio(const std::function<void()>& work)
{
    malloc_trim(0);
    const double before = bench::residentBytes();
    std::ofstream("/proc/self/clear_refs") << "5"; // starts the resident high-water mark afresh
    work();
    return bench::peakResidentBytes() / before;
}

/// What the board's reload does: every order asked for again and read as it comes.
void reload(TFRM_ORD& window)
{
    window.feed().forgetSyncKeys();
    window.proc_Load_Order();
    bench::paint();
}

/// The same from packets received before, so that the stand-in's time is no part of it.
void load(TFRM_ORD& window, const QByteArrayList& bodies)
{
    window.feed().forgetSyncKeys();
    window.feed().applyOrders(bench::parseReplies(bodies));
    bench::paint();
}

/// The bare parse of the reply, the least that any reading of it costs.
double jsonParseMilliseconds(const QByteArrayList& bodies)
{
    return bench::medianMilliseconds(Runs, [&] {
        for (const QByteArray& body : bodies)
            QJsonDocument::fromJson(body);
    });
}

/// The day's own rows read again as a poll's changes: none of them is newer than what the board holds.
double measureUnchangedRows(TFRM_ORD& window, const QByteArrayList& bodies)
{
    Replies replies;
    return bench::medianMilliseconds(
        Runs,
        [&] {
            window.feed().applyOrders(replies);
            bench::paint();
        },
        [&] { replies = bench::parseReplies(bodies); });
}

struct PollTimes {
    double milliseconds;       ///< All three requests of a poll, with the time that the stand-in takes to answer them.
    double clientMilliseconds; ///< Of these, the board's own work.
};

/// A poll in which nothing changed since the last.
PollTimes measureIdlePoll(TFRM_ORD& window)
{
    std::vector<double> clientTimes;
    const double milliseconds = bench::medianMilliseconds(Runs, [&] {
        const double start = bench::threadCpuMilliseconds();
        bench::pollBoard(window);
        clientTimes.push_back(bench::threadCpuMilliseconds() - start);
    });
    std::ranges::sort(clientTimes);
    return {milliseconds, clientTimes.at(clientTimes.size() / 2)};
}

PollTimes measurePoll(TFRM_ORD& window, StandIn& server)
{
    std::vector<double> clientTimes;
    const auto poll = [&] {
        const double start = bench::threadCpuMilliseconds();
        bench::pollBoard(window);
        clientTimes.push_back(bench::threadCpuMilliseconds() - start);
    };
    const auto changeNewestOrders = [&] {
        const board::OrderGrid& grid = window.liveGrid();
        const std::vector<int> shown = grid.shownRecords();
        for (int row = 0; row < ChangesPerPoll; ++row) {
            const board::Order& order = grid.record(shown.at(row)).order;
            if (order.isRequested())
                server.command("dispatch", {{"order", order.number()}, {"rider", "W00001"}});
            else
                server.command("setStatus", {{"order", order.number()}, {"status", order.isWithRider() ? 4001 : 2001}});
        }
    };
    poll();
    clientTimes.clear();
    const double milliseconds = bench::medianMilliseconds(Runs, poll, changeNewestOrders);
    std::ranges::sort(clientTimes);
    return {milliseconds, clientTimes.at(clientTimes.size() / 2)};
}

/// Rows painted by a poll of 50 changes, 5 of them on the screen, none of which moves a row or a total.
std::pair<double, double> measurePaintedRows(TFRM_ORD& window, StandIn& server)
{
    constexpr int OnScreen = 5;
    const board::OrderGrid& grid = window.liveGrid();
    const int screenRows = grid.findChild<GridTable*>()->rowsPerPage();
    std::vector<double> rows;
    std::vector<double> footers;
    for (int run = 0; run < Runs; ++run) {
        const std::vector<int> shown = grid.shownRecords();
        const int top = grid.topRow();
        for (int change = 0; change < ChangesPerPoll; ++change) {
            const int row = change < OnScreen ? top + change : top + screenRows + 10 + change;
            const board::Order& order = grid.record(shown.at(row)).order;
            if (order.isRequested())
                server.command("dispatch", {{"order", order.number()}, {"rider", "W00001"}});
            else
                server.command("setStatus", {{"order", order.number()}, {"status", 2001}});
        }
        bench::paint();
        const RowPaintCounter paints(window);
        bench::pollBoard(window);
        rows.push_back(paints.rows());
        footers.push_back(paints.footers());
    }
    std::ranges::sort(rows);
    std::ranges::sort(footers);
    return {rows.at(rows.size() / 2), footers.at(footers.size() / 2)};
}

double measureKeystroke(TFRM_ORD& window)
{
    auto* edit = window.findChild<QLineEdit*>("CTE_CU_ADDR");
    const auto press = [edit](int key, const QString& text) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(edit, &event);
        bench::paint();
    };
    return bench::medianMilliseconds(
        Runs, [&] { press(Qt::Key_unknown, "ㅇ"); }, [&] { press(Qt::Key_Backspace, {}); });
}

void measurePastOrders()
{
    constexpr int Days = 6;
    constexpr int PastRuns = 3;
    Request request = board::pastOrdersRequest({}, workDate().addDays(-Days), workDate().addDays(-1));
    request.timeout = std::chrono::minutes(3);
    const QByteArrayList bodies = bench::fetchBodies(request);
    bench::reportReplySize("past_orders", bodies);

    TFRM_ORD_OLD window;
    window.resize(1850, 990);
    window.show();
    const double parse = bench::medianMilliseconds(PastRuns, [&] { bench::parseAndSplit(bodies); });
    const double load = bench::medianMilliseconds(PastRuns, [&] {
        window.showOrders(bench::parseReplies(bodies));
        bench::paint();
    });
    bench::report("past_orders", window.findChild<GridView*>("CTV_MAIN")->recordCount());
    bench::report("past_load_ms", load);
    bench::report("past_load_vs_parse", load / parse);
}

} // namespace

int main(int argc, char** argv)
{
    platform::returnLargeBlocksWhenFreed(); // as the program does
    const QApplication application(argc, argv);
    Theme::apply();
    const standin::AgencySize size = sizeOf(argc, argv);
    const std::string suffix = sizeSuffix(size);
    const auto report = [&suffix](const std::string& name, double value) { bench::report(name + suffix, value); };
    bench::BoardOnStandIn board(size);
    TFRM_ORD& window = board.window;
    StandIn& server = board.server;

    const double bytesBefore = bench::residentBytes();
    reload(window);
    const double bytesTaken = bench::residentBytes() - bytesBefore;
    const auto live = window.liveGrid().recordCount();
    const auto orders = live + std::ssize(window.feed().orders().ordersIn(board::Place::Completed));
    report("board_orders", orders);
    report("board_live_orders", live);
    report("board_stores", ST_LIST.size());
    report("board_riders", MY_WORKER.size());
    report("reload_peak_vs_first", peakResidentRatio([&] { reload(window); }));

    const QByteArrayList bodies = bench::fetchBodies(board::ordersRequest({}));
    bench::reportReplySize("full_load" + suffix, bodies);

    const double parse = bench::medianMilliseconds(Runs, [&] { bench::parseAndSplit(bodies); });
    report("parse_ms", parse);
    const auto compare = [&](const std::string& name, double milliseconds) {
        report(name + "_ms", milliseconds);
        report(name + "_vs_parse", milliseconds / parse);
    };
    const double loadTime = bench::medianMilliseconds(Runs, [&] { load(window, bodies); });
    compare("load", loadTime);
    const double json = jsonParseMilliseconds(bodies);
    report("load_vs_json", loadTime / json);
    report("unchanged_rows_vs_json", measureUnchangedRows(window, bodies) / json);
    const PollTimes poll = measurePoll(window, server);
    compare("poll", poll.milliseconds);
    compare("poll_client_cpu", poll.clientMilliseconds);
    // What the last poll with changes left to paint is no part of a poll without them.
    bench::paint();
    const PaintCounter paints;
    const PollTimes idlePoll = measureIdlePoll(window);
    report("idle_poll_paints", static_cast<double>(paints.count()) / Runs);
    report("idle_poll_ms", idlePoll.milliseconds);
    report("idle_poll_cpu_ms", idlePoll.clientMilliseconds);
    report("poll_cpu_vs_idle", poll.clientMilliseconds / idlePoll.clientMilliseconds);
    const auto [paintedRows, paintedFooters] = measurePaintedRows(window, server);
    report("poll_painted_rows", paintedRows);
    report("poll_painted_footers", paintedFooters);
    report("minute_refresh_ms", bench::medianMilliseconds(Runs, [&] {
               window.liveGrid().refreshMinutes();
               bench::paint();
           }));
    compare("filter", measureKeystroke(window));
    report("bytes_per_order", bytesTaken / orders);
    if (suffix.empty())
        measurePastOrders();
    FreeTcpClient(TCP_CLIENT);
}
