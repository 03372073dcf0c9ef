// The real board on the stand-in, on the real clock. The yardstick is the plainest way to read the full reply.

#include "core/uTcpClient.h"
#include "core/ugnl.h"
#include "orderboard/ORDU.h"
#include "orderboard/grid/OrderGrid.h"
#include "orderboard/past/ORD_OLDU.h"
#include "orderboard/past/PastSearch.h"
#include "orderboard/sync/Requests.h"
#include "support/Board.h"
#include "support/Client.h"
#include "support/Measure.h"
#include "support/ScratchInstallation.h"
#include "support/StandIn.h"
#include "widgets/Theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <vector>

namespace {

/// Of these, the head office has 2,000 stores and 500 riders; it receives all the orders.
constexpr standin::AgencySize Size{.stores = 2126, .riders = 600, .orders = 20'000, .liveOrders = 2000};
constexpr int ChangesPerPoll = 50;
constexpr int Runs = 9;

void load(TFRM_ORD& window, const QByteArrayList& bodies)
{
    window.feed().forgetSyncKeys();
    window.feed().applyOrders(bench::parseReplies(bodies));
    bench::paint();
}

struct PollTimes {
    double milliseconds;       ///< All three requests of a poll, with the time that the stand-in takes to answer them.
    double clientMilliseconds; ///< Of these, the board's own work.
};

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
    const QApplication application(argc, argv);
    Theme::apply();
    bench::BoardOnStandIn board(Size);
    TFRM_ORD& window = board.window;
    StandIn& server = board.server;

    const QByteArrayList bodies = bench::fetchBodies(board::ordersRequest({}));
    const double bytesBefore = bench::residentBytes();
    load(window, bodies);
    const double bytesTaken = bench::residentBytes() - bytesBefore;
    const auto live = window.liveGrid().recordCount();
    const auto orders = live + std::ssize(window.feed().orders().ordersIn(board::Place::Completed));
    bench::report("board_orders", orders);
    bench::report("board_live_orders", live);
    bench::report("board_stores", ST_LIST.size());
    bench::report("board_riders", MY_WORKER.size());

    const double parse = bench::medianMilliseconds(Runs, [&] { bench::parseAndSplit(bodies); });
    bench::report("parse_ms", parse);
    const auto compare = [parse](const std::string& name, double milliseconds) {
        bench::report(name + "_ms", milliseconds);
        bench::report(name + "_vs_parse", milliseconds / parse);
    };
    compare("load", bench::medianMilliseconds(Runs, [&] { load(window, bodies); }));
    const PollTimes poll = measurePoll(window, server);
    compare("poll", poll.milliseconds);
    compare("poll_client_cpu", poll.clientMilliseconds);
    compare("filter", measureKeystroke(window));
    bench::report("bytes_per_order", bytesTaken / orders);
    measurePastOrders();
    FreeTcpClient(TCP_CLIENT);
}
