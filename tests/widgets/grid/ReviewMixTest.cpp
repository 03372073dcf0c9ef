// Throw-away review test: random mixes of keystrokes, filters, record changes and the clock against a fresh grid.
#include "widgets/Theme.h"
#include "widgets/grid/Grid.h"

#include <QApplication>
#include <QRandomGenerator>

#include <gmock/gmock.h>

namespace {

struct Job {
    QString name;
    int cash = 0;
    int takenAt = 0;
    int kind = 0;
};

// Holds the state that the columns and filters read through this, so the long-lived grid and the
// fresh ones see the same clock, hidden kind and search text.
class ReviewMix : public testing::Test {
protected:
    static void SetUpTestSuite() { Theme::apply(); }

    Grid<Job>::Columns columns()
    {
        using enum ColumnKind;
        return {
            {{.name = "NAME", .summary = ColumnSummary::Count}, &Job::name},
            {{.name = "CASH", .kind = Number, .summary = ColumnSummary::Sum},
             [](const Job& job) { return CellValue(job.cash); }},
            {{.name = "AVG", .kind = Number, .summary = ColumnSummary::Average},
             [](const Job& job) { return CellValue(job.cash % 7); }},
            {{.name = "MINUTES", .kind = Number, .summary = ColumnSummary::Sum, .readsClock = true},
             [this](const Job& job) { return CellValue(now - job.takenAt); }},
        };
    }

    // The lambdas read hiddenKind and part when they are called. Changing a field therefore does
    // nothing to a grid's rows until refilter() or research() is called.
    void configure(Grid<Job>& grid)
    {
        grid.setKey(&Job::name);
        grid.setRecordFilter([this](const Job& job) { return job.kind != hiddenKind; });
        grid.setRecordSearch([this](const Job& job) { return job.name.contains(part); });
    }

    int now = 0;
    // Kinds run from 0 to 2, so -1 hides none. An empty part likewise lets each name through, as a
    // string contains the empty string.
    int hiddenKind = -1;
    QString part;
};

TEST_F(ReviewMix, AnyMixEndsLikeAFreshGrid)
{
    Grid<Job> grid(columns());
    configure(grid);
    // A fixed seed gives the same steps on each run, so the step and roll in a failure message
    // lead back to the same state.
    QRandomGenerator random(5);
    // Counts up and is not reused after a removal, which keeps the names unique, as they are the
    // key.
    int next = 0;
    int sort = 0;
    // A limit of -1 means no filter on that column, while 0 is a real limit: no cash is less than
    // 0, so it hides each job.
    int cashLimit = -1;
    int minutesLimit = -1;
    const auto applySort = [&](Grid<Job>& each) {
        if (sort == 0)
            each.sortBy("NAME");
        else if (sort == 1)
            each.sortBy({"MINUTES", Qt::DescendingOrder}, {"NAME", Qt::AscendingOrder});
        else
            each.sortBy({"CASH", Qt::AscendingOrder}, {"MINUTES", Qt::AscendingOrder});
    };
    const auto applyFilter = [&](Grid<Job>& each) {
        std::vector<GridFilter> all;
        if (cashLimit >= 0)
            all.push_back(GridFilter::less("CASH", cashLimit));
        if (minutesLimit >= 0)
            all.push_back(GridFilter::less("MINUTES", minutesLimit));
        each.setFilter(GridFilter::all(all));
    };
    for (int step = 0; step < 3000; ++step) {
        const int roll = random.bounded(12);
        // An empty grid gets a record whatever the roll, so modify and remove below have an index
        // to pick.
        if (roll < 3 || grid.recordCount() == 0) {
            // Braces evaluate from left to right, so the random numbers fall to the same fields
            // with any compiler. The job was taken up to 29 before now.
            grid.append({QString::number(next++), random.bounded(100), now - random.bounded(30), random.bounded(3)});
        } else if (roll == 3) {
            const int at = random.bounded(grid.recordCount());
            // Cash and kind can change the sorting, the filters and the footers at once. The name
            // stays, because it is the key.
            grid.modify(at, [&](Job& job) {
                job.cash = random.bounded(100);
                job.kind = random.bounded(3);
            });
        } else if (roll == 4) {
            grid.remove(random.bounded(grid.recordCount()));
        } else if (roll == 5 || roll == 6) {
            part = random.bounded(4) == 0 ? QString() : QString::number(random.bounded(10));
            grid.research();
        } else if (roll == 7) {
            hiddenKind = random.bounded(4) - 1;
            grid.refilter();
        } else if (roll == 8) {
            cashLimit = random.bounded(3) == 0 ? -1 : random.bounded(100);
            minutesLimit = random.bounded(3) == 0 ? random.bounded(40) : -1;
            applyFilter(grid);
        } else if (roll == 9) {
            sort = random.bounded(3);
            applySort(grid);
        } else {
            now += random.bounded(3);
            // As the board does: the caller tests the filters again, then the grid follows the clock.
            if (grid.hasFilters())
                grid.refilter();
            grid.timePassed();
        }
        // Built anew at each step from the current settings and the full record list, hidden jobs
        // included. It has no past, so a difference means that the long-lived grid missed an
        // update.
        Grid<Job> fresh(columns());
        configure(fresh);
        applySort(fresh);
        applyFilter(fresh);
        fresh.setRecords(grid.records());
        ASSERT_EQ(grid.shownRecords(), fresh.shownRecords()) << "step " << step << " roll " << roll;
        for (const char* column : {"NAME", "CASH", "AVG", "MINUTES"})
            ASSERT_EQ(grid.footerText(column).toStdString(), fresh.footerText(column).toStdString())
                << "step " << step << " roll " << roll << " column " << column;
    }
}

} // namespace
