// A working day on the real board and the stand-in: 14,400 polls, one every third second of twelve hours, while
// 20,000 orders arrive and go through their lives. The day is compressed: the polls follow each other without the
// three seconds between them, so the clocks of the client and of the server move by minutes, not hours.

#include "core/uTcpClient.h"
#include "core/ugnl.h"
#include "orderboard/ORDU.h"
#include "orderboard/grid/OrderGrid.h"
#include "support/Board.h"
#include "support/Client.h"
#include "support/Measure.h"
#include "support/ScratchInstallation.h"
#include "support/StandIn.h"
#include "widgets/Theme.h"

#include <QApplication>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int Polls = 14'400;
constexpr int Orders = 20'000;
/// After the day, the last orders are completed, and then the board is polled with nothing changing.
constexpr int EveningPolls = 600;
constexpr int PollsToComplete = 200;
/// The first hour, in which the pictures of the grid's texts fill their cache.
constexpr int WarmUpPolls = 1200;
/// The first and the last polls of the day whose median cost is compared.
constexpr int ComparedPolls = 500;
/// The board's own processor time is compared from here on, past the polls in which its caches first fill.
constexpr int FirstComparedCpuPoll = 200;

/// The head office has 2,000 stores and 500 riders; the day starts with no orders.
constexpr standin::AgencySize Size{.stores = 2126, .riders = 600, .orders = 0, .liveOrders = 0};

/// The steps of an order's life after its arrival, in polls: requested, dispatched, departed, completed.
struct Step {
    int afterPolls;
    int status;
};
constexpr Step Life[] = {{20, 2001}, {40, 3001}, {100, 3003}, {PollsToComplete, 4001}};

struct Action {
    QString order;
    int status;
    QString rider;
};

class Day {
public:
    explicit Day(StandIn& server)
        : m_server(server)
        , m_stores(ST_LIST.keys())
        , m_riders(MY_WORKER.keys())
        , m_actions(Polls + EveningPolls)
    {
    }

    int orders() const { return m_orders; }

    /// What happens at the server before the poll: the orders due arrive, the others take their steps.
    void before(int poll)
    {
        for (; poll < Polls && static_cast<qint64>(m_orders) * Polls < static_cast<qint64>(poll + 1) * Orders;
             ++m_orders)
            arrive(poll);
        for (const Action& action : m_actions.at(poll)) {
            if (action.rider.isEmpty())
                m_server.command("setStatus", {{"order", action.order}, {"status", action.status}});
            else
                m_server.command("dispatch", {{"order", action.order}, {"rider", action.rider}});
        }
        m_actions.at(poll).clear();
    }

private:
    void arrive(int poll)
    {
        const QString store = m_stores.at(m_orders % m_stores.size());
        const QString order = m_server.command("addOrder", {{"store", store}, {"status", 1001}}).toString();
        const QString rider = m_riders.at(m_orders % m_riders.size());
        for (const Step& step : Life)
            m_actions.at(poll + step.afterPolls).push_back({order, step.status, step.status == 3001 ? rider : ""});
    }

    StandIn& m_server;
    const QStringList m_stores;
    const QStringList m_riders;
    std::vector<std::vector<Action>> m_actions; ///< By poll.
    int m_orders = 0;
};

/// Each step's processor time in the day's last polls against that in its polls from FirstComparedCpuPoll on, the
/// medians of each, and then the same for the whole poll.
void reportCpuSteps(const std::vector<bench::PollSteps>& polls)
{
    const auto compare = [&](const std::string& name, const std::function<double(const bench::PollSteps&)>& step) {
        const auto medianOver = [&](auto begin, auto end) {
            std::vector<double> times;
            std::transform(begin, end, std::back_inserter(times), step);
            return bench::median(times);
        };
        const double first =
            medianOver(polls.begin() + FirstComparedCpuPoll, polls.begin() + FirstComparedCpuPoll + ComparedPolls);
        const double last = medianOver(polls.end() - ComparedPolls, polls.end());
        bench::report("day_cpu_" + name + "first_ms", first);
        bench::report("day_cpu_" + name + "last_ms", last);
        bench::report("day_cpu_" + name + "last_vs_first", last / first);
    };
    compare("riders_", &bench::PollSteps::riders);
    compare("orders_", &bench::PollSteps::orders);
    compare("cash_", &bench::PollSteps::cash);
    compare("paint_", &bench::PollSteps::paint);
    compare("", &bench::PollSteps::total);
}

} // namespace

int main(int argc, char** argv)
{
    const bench::Stopwatch dayClock;
    const QApplication application(argc, argv);
    Theme::apply();
    bench::BoardOnStandIn board(Size);
    TFRM_ORD& window = board.window;
    bench::pollBoard(window);

    Day day(board.server);
    std::vector<double> times;
    times.reserve(Polls);
    std::vector<bench::PollSteps> cpu; // the board's own processor time of each poll's steps
    cpu.reserve(Polls);
    // The memory when the caches of the painting have filled up, in the middle of the day and at its end.
    std::vector<std::pair<double, int>> heap;
    for (int poll = 0; poll < Polls + PollsToComplete; ++poll) {
        if (poll == WarmUpPolls || poll == (WarmUpPolls + Polls) / 2 || poll == Polls)
            heap.emplace_back(bench::heapBytes(), day.orders());
        day.before(poll);
        const bench::Stopwatch stopwatch;
        const bench::PollSteps steps = bench::pollBoard(window);
        if (poll < Polls) {
            times.push_back(stopwatch.milliseconds());
            cpu.push_back(steps);
        }
    }
    const double heapAtNight = bench::heapBytes();
    for (int poll = Polls + PollsToComplete; poll < Polls + EveningPolls; ++poll)
        bench::pollBoard(window);
    const double heapInEvening = bench::heapBytes() - heapAtNight;

    const auto shownOrders = [&] { return window.liveGrid().recordCount() + window.completedGrid().recordCount(); };
    const auto ordersAfterTheDay = shownOrders();
    window.feed().forgetSyncKeys();
    bench::pollBoard(window);
    const double first = bench::median({times.begin(), times.begin() + ComparedPolls});
    const double last = bench::median({times.end() - ComparedPolls, times.end()});
    const auto bytesPerOrder = [&](int from, int to) {
        return (heap.at(to).first - heap.at(from).first) / (heap.at(to).second - heap.at(from).second);
    };
    bench::report("day_polls", static_cast<double>(times.size()));
    bench::report("day_orders", day.orders());
    // Same-day parcels are not among them, as they have lists of their own.
    bench::report("day_orders_on_board", static_cast<double>(ordersAfterTheDay));
    bench::report("day_orders_in_fresh_load", static_cast<double>(shownOrders()));
    bench::report("day_first_polls_ms", first);
    bench::report("day_last_polls_ms", last);
    bench::report("day_last_vs_first", last / first);
    reportCpuSteps(cpu);
    bench::report("day_heap_bytes_per_order_morning", bytesPerOrder(0, 1));
    bench::report("day_heap_bytes_per_order_afternoon", bytesPerOrder(1, 2));
    bench::report("day_idle_heap_bytes_per_poll", heapInEvening / (EveningPolls - PollsToComplete));
    bench::report("day_seconds", dayClock.milliseconds() / 1000);
    FreeTcpClient(TCP_CLIENT);
}
