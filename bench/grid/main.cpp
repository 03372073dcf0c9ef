/*
 * Times a grid of generated orders through filling, polling, filtering, scrolling and sorting, and
 * reports each figure by name. One board goes through every step and keeps its state between them,
 * so the order of the steps matters: memory is read first, on a board that has had no records, and
 * the polling, filter, scroll and sort steps work on the 20,000 rows that the first timed fill
 * leaves.
 */
#include "SampleBoard.h"

#include "support/Measure.h"
#include "widgets/Theme.h"

#include <QApplication>

namespace {

constexpr int OrderCount = 20'000;
constexpr int LargeOrderCount = 100'000;
constexpr int ChangesPerPoll = 50;

std::vector<SampleOrder> makeOrders(int count)
{
    std::vector<SampleOrder> orders;
    orders.reserve(count);
    for (int number = 1; number <= count; ++number)
        orders.emplace_back(number);
    return orders;
}

/// Every figure runs until the change is on the screen.
void measure(const char* name, const std::function<void()>& change, const std::function<void()>& prepare = {})
{
    const auto painted = [](const std::function<void()>& step) {
        return [step] {
            // The prepare argument defaults to an empty function, and calling one would throw
            // std::bad_function_call.
            if (step)
                step();
            QApplication::processEvents();
            // The second pass gives a turn to events that were posted during the first.
            QApplication::processEvents();
        };
    };
    bench::report(name, bench::medianMilliseconds(9, painted(change), painted(prepare)));
}

void measureMemory(SampleBoard& board)
{
    QApplication::processEvents();
    const double before = bench::residentBytes();
    // The orders are a temporary, so this function holds no second set of them when the memory is
    // read again.
    board.setRecords(makeOrders(OrderCount));
    QApplication::processEvents();
    bench::report("grid_bytes_per_row", (bench::residentBytes() - before) / OrderCount);
}

void measureFill(const char* name, SampleBoard& board, const std::vector<SampleOrder>& orders)
{
    measure(
        name, [&] { board.setRecords(orders); }, [&] { board.clear(); });
}

void measurePoll(SampleBoard& board)
{
    int revision = 0;
    std::vector<SampleOrder> changed;
    const auto receive = [&] {
        changed.clear();
        ++revision;
        // Takes every fourth order from the end: 20,000, then 19,996, down to 19,804. The raised
        // revision keeps an order from being replaced by an identical one.
        for (int i = 0; i < ChangesPerPoll; ++i)
            changed.emplace_back(OrderCount - 4 * i, revision);
    };
    const auto apply = [&] {
        // Lives through the whole loop, so the 50 replacements share one update, which ends before
        // the events are processed.
        const GridView::Update update(board);
        for (const SampleOrder& order : changed)
            board.replace(board.indexOf(order.field(1).toString()), order);
    };
    measure("grid_update_50_ms", apply, receive);
}

void measureFilter(SampleBoard& board)
{
    int number = 10;
    const auto type = [&] {
        // The counter outlives the runs, so each run filters by a new text: 11 first, then 12.
        const QString text = QString::number(++number);
        board.setFilter(GridFilter::any({GridFilter::contains("STORE", text), GridFilter::contains("ADDRESS", text),
                                         GridFilter::contains("RIDER", text)}));
    };
    measure("grid_filter_ms", type);
    // Drops the last filter, so that scrolling and sorting do not run on its matches alone.
    board.setFilter({});
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    Theme::apply();
    SampleBoard board;
    board.resize(1900, 900);
    board.show();

    measureMemory(board);
    measureFill("grid_fill_ms", board, makeOrders(OrderCount));
    measurePoll(board);
    measureFilter(board);
    measure("grid_scroll_step_ms", [&] { board.scrollByRows(3); });
    measure("grid_scroll_page_ms", [&] { board.scrollByRows(100); });
    // Each run is prepared by sorting by NO again; otherwise the second run would find the rows
    // already in the order it asks for.
    measure(
        "grid_sort_text_ms", [&] { board.sortBy("ADDRESS"); }, [&] { board.sortBy("NO"); });
    measure(
        "grid_sort_number_ms", [&] { board.sortBy("KM"); }, [&] { board.sortBy("NO"); });

    board.sortBy("NO", Qt::DescendingOrder);
    // The orders are made before measure is entered, so making them is not part of the fill, and
    // the temporary lives until the call returns.
    measureFill("grid_fill_100000_ms", board, makeOrders(LargeOrderCount));
}
