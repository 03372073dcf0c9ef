// A working day on the real board and the stand-in: 14,400 polls, one every third second of twelve hours, while
// 20,000 orders arrive and go through their lives. The day is compressed: the polls follow each other without the
// three seconds between them, so the clocks of the client and of the server move by minutes, not hours.
//
// The board's own processor time early in the day and at its end is compared under the same load of the machine: a
// second process of this program (--morning) goes through the same day's first polls on a stand-in of its own, and
// its polls from FirstComparedCpuPoll on take turns with the day's last ones, one poll each. The two boards run on one
// processor, for those of a virtual machine differ in speed; the stand-ins run where the system puts them.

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
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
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
/// The morning's polls that take turns with the day's last: those whose whole time and processor time are compared.
constexpr int MorningPolls = FirstComparedCpuPoll + ComparedPolls;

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
void reportCpuSteps(const std::vector<bench::PollSteps>& first, const std::vector<bench::PollSteps>& last)
{
    const auto compare = [&](const std::string& name, const std::function<double(const bench::PollSteps&)>& step) {
        const auto medianOf = [&](const std::vector<bench::PollSteps>& polls) {
            std::vector<double> times;
            std::transform(polls.begin(), polls.end(), std::back_inserter(times), step);
            return bench::median(times);
        };
        bench::report("day_cpu_" + name + "first_ms", medianOf(first));
        bench::report("day_cpu_" + name + "last_ms", medianOf(last));
        bench::report("day_cpu_" + name + "last_vs_first", medianOf(last) / medianOf(first));
    };
    compare("riders_", &bench::PollSteps::riders);
    compare("orders_", &bench::PollSteps::orders);
    compare("cash_", &bench::PollSteps::cash);
    compare("paint_", &bench::PollSteps::paint);
    compare("", &bench::PollSteps::total);
}

/// The second process, which goes through the morning of the day and polls from FirstComparedCpuPoll on when asked.
class Morning {
public:
    Morning()
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(), {"--morning"});
        if (!m_process.waitForStarted())
            throw std::runtime_error("The morning's process does not start");
    }

    ~Morning()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished();
    }

    /// Waits until its board has loaded the day, so that it runs beside none of the day's own polls, and tells the
    /// processor that its board stays on, or -1.
    int waitUntilReady()
    {
        std::istringstream answer(readLine());
        std::string ready;
        int processor = -1;
        answer >> ready >> processor;
        if (ready != "ready" || !answer)
            throw std::runtime_error("The morning's process is not ready");
        return processor;
    }

    struct Poll {
        double milliseconds = 0; ///< its whole time, with its stand-in's
        bench::PollSteps steps;
    };

    /// Its next poll.
    Poll poll()
    {
        m_process.write("poll\n");
        std::istringstream answer(readLine());
        Poll poll;
        answer >> poll.milliseconds >> poll.steps.riders >> poll.steps.orders >> poll.steps.cash >> poll.steps.paint;
        if (!answer)
            throw std::runtime_error("The morning's process answers no poll");
        return poll;
    }

private:
    std::string readLine()
    {
        // Its morning costs far less than the day's polls before the last.
        constexpr int Patience = 600'000;
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(Patience))
                throw std::runtime_error("The morning's process has stopped");
        }
        return m_process.readLine().trimmed().toStdString();
    }

    QProcess m_process;
};

/// The process of --morning: the day's first MorningPolls polls, one for each line on the standard input, each
/// answered on the standard output by its whole time and its steps' processor times.
void goThroughTheMorning()
{
    bench::BoardOnStandIn board(Size);
    TFRM_ORD& window = board.window;
    bench::pollBoard(window);
    Day day(board.server);
    std::printf("ready %d\n", bench::stayOnProcessor());
    std::fflush(stdout);
    int poll = 0;
    for (std::string line; poll < MorningPolls && std::getline(std::cin, line); ++poll) {
        day.before(poll);
        const bench::Stopwatch stopwatch;
        const bench::PollSteps steps = bench::pollBoard(window);
        std::printf("%.6f %.6f %.6f %.6f %.6f\n", stopwatch.milliseconds(), steps.riders, steps.orders, steps.cash,
                    steps.paint);
        std::fflush(stdout);
    }
    FreeTcpClient(TCP_CLIENT);
}

} // namespace

int main(int argc, char** argv)
{
    const bench::Stopwatch dayClock;
    const QApplication application(argc, argv);
    Theme::apply();
    if (argc > 1 && std::string(argv[1]) == "--morning") {
        goThroughTheMorning();
        return 0;
    }
    Morning morning;
    const int morningProcessor = morning.waitUntilReady();
    bench::BoardOnStandIn board(Size);
    const int processor = morningProcessor < 0 ? -1 : bench::stayOnProcessor(morningProcessor);
    TFRM_ORD& window = board.window;
    bench::pollBoard(window);

    Day day(board.server);
    std::vector<double> times;
    times.reserve(Polls);
    std::vector<bench::PollSteps> cpu; // the board's own processor time of each poll's steps
    cpu.reserve(Polls);
    std::vector<Morning::Poll> morningPolls; // the morning's, by turns with the day's last
    // The memory when the caches of the painting have filled up, in the middle of the day and at its end.
    std::vector<std::pair<double, int>> heap;
    for (int poll = 0; poll < Polls + PollsToComplete; ++poll) {
        if (poll == WarmUpPolls || poll == (WarmUpPolls + Polls) / 2 || poll == Polls)
            heap.emplace_back(bench::heapBytes(), day.orders());
        if (poll >= Polls - MorningPolls && poll < Polls)
            morningPolls.push_back(morning.poll());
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
    // The morning's polls that took turns with the day's last saw the same load of the machine, and the same other
    // process between two polls.
    std::vector<double> morningTimes;
    std::vector<bench::PollSteps> morningCpu;
    for (const Morning::Poll& poll : morningPolls) {
        morningTimes.push_back(poll.milliseconds);
        morningCpu.push_back(poll.steps);
    }
    const double first = bench::median({morningTimes.begin(), morningTimes.begin() + ComparedPolls});
    const double last = bench::median({times.end() - ComparedPolls, times.end()});
    const auto bytesPerOrder = [&](int from, int to) {
        return (heap.at(to).first - heap.at(from).first) / (heap.at(to).second - heap.at(from).second);
    };
    bench::report("day_processor", processor);
    bench::report("day_polls", static_cast<double>(times.size()));
    bench::report("day_orders", day.orders());
    // Same-day parcels are not among them, as they have lists of their own.
    bench::report("day_orders_on_board", static_cast<double>(ordersAfterTheDay));
    bench::report("day_orders_in_fresh_load", static_cast<double>(shownOrders()));
    bench::report("day_first_polls_ms", first);
    bench::report("day_last_polls_ms", last);
    bench::report("day_last_vs_first", last / first);
    reportCpuSteps({morningCpu.begin() + FirstComparedCpuPoll, morningCpu.end()},
                   {cpu.end() - ComparedPolls, cpu.end()});
    // The same morning polls in the day's own process, back to back, where the machine's load may differ from the
    // evening's.
    bench::report("day_first_polls_alone_ms", bench::median({times.begin(), times.begin() + ComparedPolls}));
    std::vector<double> alone;
    std::transform(cpu.begin() + FirstComparedCpuPoll, cpu.begin() + FirstComparedCpuPoll + ComparedPolls,
                   std::back_inserter(alone), [](const bench::PollSteps& steps) { return steps.total(); });
    bench::report("day_cpu_first_alone_ms", bench::median(alone));
    bench::report("day_heap_bytes_per_order_morning", bytesPerOrder(0, 1));
    bench::report("day_heap_bytes_per_order_afternoon", bytesPerOrder(1, 2));
    bench::report("day_idle_heap_bytes_per_poll", heapInEvening / (EveningPolls - PollsToComplete));
    bench::report("day_seconds", dayClock.milliseconds() / 1000);
    FreeTcpClient(TCP_CLIENT);
}
