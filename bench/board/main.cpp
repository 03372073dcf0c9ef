// The real board on the stand-in, on the real clock. The yardstick is QJsonDocument parsing the full reply alone;
// the former one, which also splits every row into its fields, stays beside it.
// Usage: board_bench [orders [live share]]; a day of other than 20,000 orders names its figures after its size.
//        board_bench --turns small-orders big-orders [live share]: the two days side by side in one process, by turns.

#include "core/request/Connection.h"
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
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <malloc.h>

namespace {

/// Of these, the head office has 2,000 stores and 500 riders; it receives all the orders.
constexpr standin::AgencySize DefaultSize{.stores = 2126, .riders = 600, .orders = 20'000, .liveOrders = 2000};
constexpr int ChangesPerPoll = 50;
constexpr int Runs = 9;

constexpr double DefaultLiveShare = 0.1;

standin::AgencySize sizeOf(int orders, double liveShare)
{
    standin::AgencySize size = DefaultSize;
    size.orders = orders;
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

/// Gives back to the system what the allocator holds free, and tells what is resident then.
double trimmedResidentBytes()
{
    malloc_trim(0);
    return bench::residentBytes();
}

/// Starts the resident high-water mark afresh.
void clearPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// What the board's reload does: every order asked for again and read as it comes.
void reload(TFRM_ORD& window)
{
    window.feed().forgetSyncKeys();
    window.proc_Load_Order();
    bench::paint();
}

/// The same from packets received before, each read as it would arrive, so that the stand-in's time is no part of it.
void load(TFRM_ORD& window, const QByteArrayList& bodies)
{
    window.feed().forgetSyncKeys();
    window.feed().loadOrderPackets(bodies);
    bench::paint();
}

/// A full load of a day without orders, which leaves the board and its book with nothing of the day before.
void loadAnEmptyDay(TFRM_ORD& window)
{
    load(window, {R"({"OUT_CODE":"1","OUT_MSG":"","OUT_VAL":"","OUT_ROW1":[]})"});
    if (window.liveGrid().recordCount() != 0 || !window.feed().orders().ordersIn(board::Place::Completed).empty())
        throw std::runtime_error("An empty day left orders on the board");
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
    std::vector<double> milliseconds;       ///< All three requests of a poll, with the stand-in's time to answer them.
    std::vector<double> clientMilliseconds; ///< Of these, the board's own work.
};

/// Polls the board the runs' number of times, each time after `prepare`, and adds the times to `times`.
void samplePolls(TFRM_ORD& window, PollTimes& times, const std::function<void()>& prepare = {}, int runs = Runs)
{
    const std::vector<double> milliseconds = bench::runMilliseconds(
        runs, [&] { times.clientMilliseconds.push_back(bench::pollBoard(window).total()); }, prepare);
    times.milliseconds.insert(times.milliseconds.end(), milliseconds.begin(), milliseconds.end());
}

/// A poll in which nothing changed since the last.
PollTimes measureIdlePoll(TFRM_ORD& window)
{
    PollTimes times;
    samplePolls(window, times);
    return times;
}

/// Polls that each follow changes to the newest orders: the requested are dispatched, the others requested, and those
/// with a rider completed, each in the place of a new order, so that the live orders stay as many however long it goes.
void samplePollsWithChanges(TFRM_ORD& window, StandIn& server, PollTimes& times, int runs = Runs)
{
    const auto changeNewestOrders = [&] {
        const board::OrderGrid& grid = window.liveGrid();
        const std::vector<int> shown = grid.shownRecords();
        for (int row = 0, changes = 0; changes < ChangesPerPoll; ++row) {
            const board::Order& order = grid.record(shown.at(row)).order;
            if (order.isRequested()) {
                server.command("dispatch", {{"order", order.number()}, {"rider", "W00001"}});
                ++changes;
            } else if (!order.isWithRider()) {
                server.command("setStatus", {{"order", order.number()}, {"status", 2001}});
                ++changes;
            } else if (changes + 2 <= ChangesPerPoll) {
                server.command("setStatus", {{"order", order.number()}, {"status", 4001}});
                server.command("addOrder", {{"status", 1001}});
                changes += 2;
            }
        }
    };
    bench::pollBoard(window);
    samplePolls(window, times, changeNewestOrders, runs);
}

/// Rows painted by a poll of 50 changes, 5 of them on the screen, none of which moves a row. A dispatch brings the
/// group's fee, which the footer sums, so the footer is painted for a new total.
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

/// A letter typed into the address search and taken back, timed from the letter to its painted result.
std::vector<double> sampleKeystrokes(TFRM_ORD& window, int runs = Runs)
{
    auto* edit = window.findChild<QLineEdit*>("CTE_CU_ADDR");
    const auto press = [edit](int key, const QString& text) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(edit, &event);
        bench::paint();
    };
    std::vector<double> times = bench::runMilliseconds(
        runs, [&] { press(Qt::Key_unknown, "ㅇ"); }, [&] { press(Qt::Key_Backspace, {}); });
    press(Qt::Key_Backspace, {}); // the board as it was, with every order shown
    return times;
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
    const double json = bench::medianMilliseconds(PastRuns, [&] { bench::parseJson(bodies); });
    const double parse = bench::medianMilliseconds(PastRuns, [&] { bench::parseAndSplit(bodies); });
    const double load = bench::medianMilliseconds(PastRuns, [&] {
        window.showOrders(bench::parseReplies(bodies));
        bench::paint();
    });
    bench::report("past_orders", window.findChild<GridView*>("CTV_MAIN")->recordCount());
    bench::report("past_json_parse_ms", json);
    bench::report("past_load_ms", load);
    bench::report("past_load_vs_json", load / json);
    bench::report("past_load_vs_parse", load / parse);
}

/// Two days' boards in one process, each on a stand-in of its own, polled and typed into by turns, so that a change
/// in the machine's load weighs on both alike.
void compareByTurns(const standin::AgencySize& smallSize, const standin::AgencySize& bigSize)
{
    constexpr int Turns = 7;
    constexpr int RunsPerTurn = Runs;
    bench::BoardOnStandIn small(smallSize);
    // The big day's connection while the small one's board runs, and the other way round.
    std::unique_ptr<platform::TcpClient> parked;
    CreateTcpClient(parked);
    StandIn bigServer({.size = bigSize});
    if (!ConnectServer(*parked, "127.0.0.1", bigServer.dispatchPort()))
        throw std::runtime_error("The second stand-in does not answer");
    std::swap(TCP_CLIENT, parked);
    TFRM_ORD bigWindow;
    bigWindow.applyUser();
    bigWindow.feed().referenceDataLoaded();
    bigWindow.resize(1850, 990);
    bigWindow.show();
    reload(bigWindow);
    std::swap(TCP_CLIENT, parked);
    reload(small.window);

    struct Side {
        TFRM_ORD& window;
        StandIn& server;
        std::string suffix;
        PollTimes polls;
        std::vector<double> keystrokes;
    };
    Side sides[] = {{small.window, small.server, sizeSuffix(smallSize), {}, {}},
                    {bigWindow, bigServer, sizeSuffix(bigSize), {}, {}}};
    for (int turn = 0; turn < Turns; ++turn) {
        for (Side& side : sides) {
            samplePollsWithChanges(side.window, side.server, side.polls, RunsPerTurn);
            const std::vector<double> keystrokes = sampleKeystrokes(side.window, RunsPerTurn);
            side.keystrokes.insert(side.keystrokes.end(), keystrokes.begin(), keystrokes.end());
            std::swap(TCP_CLIENT, parked);
        }
    }
    FreeTcpClient(parked);

    bench::report("turns", Turns);
    for (const Side& side : sides) {
        bench::report("turns_board_live_orders" + side.suffix, side.window.liveGrid().recordCount());
        bench::report("turns_poll_client_cpu_ms" + side.suffix, bench::median(side.polls.clientMilliseconds));
        bench::report("turns_filter_ms" + side.suffix, bench::median(side.keystrokes));
    }
    const auto ratio = [&](const std::string& name, const auto& figure) {
        bench::report(name + sides[1].suffix + "_vs" + sides[0].suffix, figure(sides[1]) / figure(sides[0]));
    };
    ratio("poll_cpu", [](const Side& side) { return bench::median(side.polls.clientMilliseconds); });
    ratio("filter", [](const Side& side) { return bench::median(side.keystrokes); });
}

/// The figures of one day.
void measureDay(const standin::AgencySize& size)
{
    const std::string suffix = sizeSuffix(size);
    const auto report = [&suffix](const std::string& name, double value) { bench::report(name + suffix, value); };
    bench::BoardOnStandIn board(size);
    TFRM_ORD& window = board.window;
    StandIn& server = board.server;

    const double bytesBefore = trimmedResidentBytes();
    reload(window);
    const double bytesTaken = bench::residentBytes() - bytesBefore;
    const double ordersBytes = trimmedResidentBytes() - bytesBefore;
    const auto live = window.liveGrid().recordCount();
    const auto orders = live + std::ssize(window.feed().orders().ordersIn(board::Place::Completed));
    report("board_orders", orders);
    report("board_live_orders", live);
    report("board_stores", ST_LIST.size());
    report("board_riders", MY_WORKER.size());
    // The first reload against the whole process after the first load; then the peak of five against the orders' own
    // memory.
    constexpr int Reloads = 5;
    clearPeakResident();
    reload(window);
    report("reload_peak_vs_first", bench::peakResidentBytes() / (bytesBefore + ordersBytes));
    for (int again = 1; again < Reloads; ++again)
        reload(window);
    report("reload_peak_over_orders", (bench::peakResidentBytes() - bytesBefore) / ordersBytes);

    const QByteArrayList bodies = bench::fetchBodies(board::ordersRequest({}));
    bench::reportReplySize("full_load" + suffix, bodies);

    const double json = bench::medianMilliseconds(Runs, [&] { bench::parseJson(bodies); });
    const double parse = bench::medianMilliseconds(Runs, [&] { bench::parseAndSplit(bodies); });
    report("json_parse_ms", json);
    report("parse_ms", parse);
    // The client's own reading of the same packets into rows, by itself.
    const double read = bench::medianMilliseconds(Runs, [&] { bench::parseReplies(bodies); });
    report("read_ms", read);
    report("read_vs_json", read / json);
    const auto compare = [&](const std::string& name, double milliseconds) {
        report(name + "_ms", milliseconds);
        report(name + "_vs_json", milliseconds / json);
        report(name + "_vs_parse", milliseconds / parse);
    };
    // The same day loaded again takes over every record from the day before; a fresh load builds them all.
    compare("load", bench::medianMilliseconds(Runs, [&] { load(window, bodies); }));
    const double freshLoad = bench::medianMilliseconds(
        Runs, [&] { load(window, bodies); }, [&] { loadAnEmptyDay(window); });
    report("fresh_load_ms", freshLoad);
    report("fresh_load_vs_json", freshLoad / json);
    report("unchanged_rows_vs_json", measureUnchangedRows(window, bodies) / json);
    PollTimes poll;
    samplePollsWithChanges(window, server, poll);
    compare("poll", bench::median(poll.milliseconds));
    compare("poll_client_cpu", bench::median(poll.clientMilliseconds));
    // What the last poll with changes left to paint is no part of a poll without them.
    bench::paint();
    const PaintCounter paints;
    const PollTimes idlePoll = measureIdlePoll(window);
    report("idle_poll_paints", static_cast<double>(paints.count()) / Runs);
    report("idle_poll_ms", bench::median(idlePoll.milliseconds));
    report("idle_poll_cpu_ms", bench::median(idlePoll.clientMilliseconds));
    report("poll_cpu_vs_idle", bench::median(poll.clientMilliseconds) / bench::median(idlePoll.clientMilliseconds));
    const auto [paintedRows, paintedFooters] = measurePaintedRows(window, server);
    report("poll_painted_rows", paintedRows);
    report("poll_painted_footers", paintedFooters);
    report("minute_refresh_ms", bench::medianMilliseconds(Runs, [&] {
               window.liveGrid().refreshMinutes();
               bench::paint();
           }));
    compare("filter", bench::median(sampleKeystrokes(window)));
    report("bytes_per_order", bytesTaken / orders);
    if (suffix.empty())
        measurePastOrders();
}

} // namespace

int main(int argc, char** argv)
{
    platform::returnLargeBlocksWhenFreed(); // as the program does
    const QApplication application(argc, argv);
    Theme::apply();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments.front() == "--turns") {
        if (arguments.size() < 3)
            throw std::invalid_argument("--turns needs the orders of the small day and of the big day");
        const double liveShare = arguments.size() > 3 ? std::stod(arguments.at(3)) : DefaultLiveShare;
        compareByTurns(sizeOf(std::stoi(arguments.at(1)), liveShare), sizeOf(std::stoi(arguments.at(2)), liveShare));
    } else {
        measureDay(sizeOf(arguments.empty() ? DefaultSize.orders : std::stoi(arguments.at(0)),
                          arguments.size() > 1 ? std::stod(arguments.at(1)) : DefaultLiveShare));
    }
    FreeTcpClient(TCP_CLIENT);
}
