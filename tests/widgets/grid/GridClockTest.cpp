/*
 * Checks what a grid repaints, reorders and totals when only time has passed and no record was
 * changed. The fixture's minutes column reads the test's own clock, so a test sets the clock and
 * then calls timePassed() to make the grid follow. A paint log hung on the grid's widgets then
 * shows which of them were painted and where, while the driver reads the texts in cells and
 * footers.
 */
#include "widgets/Theme.h"
#include "widgets/grid/Grid.h"
#include "widgets/grid/GridFooter.h"

#include "support/GridDriver.h"

#include <QApplication>
#include <QPaintEvent>
#include <QScrollBar>

#include <gmock/gmock.h>

#include <optional>

using testing::ElementsAre;

namespace {

/// The paint events of the grid's widgets, with the region that each covered.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget& root)
    {
        // Only the widgets that exist now are watched, so the log is made after the grid is shown
        // and set up.
        root.installEventFilter(this);
        for (QWidget* child : root.findChildren<QWidget*>())
            child->installEventFilter(this);
    }

    /// What was painted since the last call.
    std::vector<std::pair<QWidget*, QRegion>> take()
    {
        // The second turn delivers what the first one posts, so that no late paint slips into the
        // next call's result.
        QApplication::processEvents();
        QApplication::processEvents();
        return std::exchange(m_painted, {});
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Both casts hold because the filter sits on widgets only and a Paint event is a
        // QPaintEvent.
        if (event->type() == QEvent::Paint)
            m_painted.emplace_back(static_cast<QWidget*>(watched), static_cast<QPaintEvent*>(event)->region());
        // The event goes on to its widget, which paints as usual.
        return false;
    }

private:
    std::vector<std::pair<QWidget*, QRegion>> m_painted;
};

/// Jobs whose minutes count from when they were taken, on the test's own clock; a held job keeps its minutes.
class GridClock : public testing::Test {
protected:
    struct Job {
        QString name;
        int takenAt = 0;
        std::optional<int> heldMinutes;
    };

    static void SetUpTestSuite() { Theme::apply(); }

    Grid<Job>::Columns columns()
    {
        using enum ColumnKind;
        // Reads the clock through the fixture each time it is called. A job taken at -20 gives 20
        // at minute 0 and 30 at minute 10; held minutes win over both.
        const auto minutes = [this](const Job& job) { return CellValue(job.heldMinutes.value_or(now - job.takenAt)); };
        return {
            {{.name = "NAME", .summary = ColumnSummary::Count}, &Job::name},
            {{.name = "MINUTES", .kind = Number, .width = 60, .summary = ColumnSummary::Sum, .readsClock = true},
             minutes},
            {{.name = "NOTE", .width = 200}, [](const Job& job) { return "job " + job.name; }},
        };
    }

    GridClock()
    {
        std::vector<Job> jobs;
        // Job n was taken at minute -n, so that at minute 0 its minutes equal its number.
        for (int number = 0; number < 60; ++number)
            jobs.push_back({QString::asprintf("%02d", number), -number});
        // Job 05 stays at 9, level with job 09 at first, and is overtaken as the clock runs.
        jobs[5].heldMinutes = 9;
        grid.setKey(&Job::name);
        grid.setRecords(std::move(jobs));
        grid.resize(400, 300);
        grid.show();
        QApplication::processEvents();
    }

    // Setting this alone tells the grid nothing; timePassed() must follow. It stands before the
    // grid, whose columns read it.
    int now = 0;
    Grid<Job> grid{columns()};
    GridDriver driver{grid};
};

TEST_F(GridClock, TimePassingPaintsTheMinutesOnScreenAndNothingElse)
{
    // Nothing sorts or totals by the minutes.
    grid.sortBy("NAME");
    grid.changeColumn("MINUTES", [](GridColumn& column) { column.summary = ColumnSummary::Blank; });
    grid.scrollByRows(20);
    PaintLog paints(grid);
    // Drops the paints that the set-up above still had waiting.
    paints.take();

    now = 10;
    grid.timePassed();
    const auto painted = paints.take();
    // One event, on the rows' viewport alone: neither the header nor the footer was touched.
    ASSERT_EQ(painted.size(), 1);
    QWidget* rows = grid.findChild<QAbstractScrollArea*>()->viewport();
    EXPECT_EQ(painted[0].first, rows);
    const QRect minutes = painted[0].second.boundingRect();
    // The column's own width, over the full height of the view.
    EXPECT_EQ(minutes.width(), 60);
    EXPECT_EQ(minutes.height(), rows->height());
    EXPECT_EQ(grid.topRow(), 20);
    EXPECT_EQ(driver.text(20, "MINUTES"), "30");
    EXPECT_EQ(driver.text(59, "MINUTES"), "69");
    EXPECT_EQ(driver.text(5, "MINUTES"), "9");
}

TEST_F(GridClock, RowsSortedOrTotalledByTheMinutesFollowThem)
{
    grid.sortBy("MINUTES", Qt::DescendingOrder);
    // Jobs 59 to 10 fill the first fifty rows. Jobs 05 and 09 tie at 9 and keep the order of their
    // records.
    EXPECT_THAT(driver.texts("NAME").mid(50), ElementsAre("05", "09", "08", "07", "06", "04", "03", "02", "01", "00"));
    // 0 to 59 add up to 1,770, and the held job counts 9 instead of 5.
    EXPECT_EQ(driver.footer("MINUTES"), "1,774");

    now = 3;
    grid.timePassed();
    // Job 09 now has 12, 08 has 11 and 07 has 10, all past the held 9; job 06 has just reached it
    // and comes after 05.
    EXPECT_THAT(driver.texts("NAME").mid(50), ElementsAre("09", "08", "07", "05", "06", "04", "03", "02", "01", "00"));
    // Fifty-nine running jobs gained 3 minutes each, 177 in all.
    EXPECT_EQ(driver.footer("MINUTES"), "1,951");
}

TEST_F(GridClock, MinutesThatMoveTheOrderOrATotalRepaintTheRowsOrTheFooter)
{
    struct Case {
        const char* name;
        const char* sortedBy;
        ColumnSummary summary;
        bool rows;
        bool footer;
    };
    for (const Case& test : {Case{"sorted by the minutes", "MINUTES", ColumnSummary::Blank, true, false},
                             Case{"totalled by the minutes", "NAME", ColumnSummary::Sum, false, true},
                             Case{"both", "MINUTES", ColumnSummary::Sum, true, true}}) {
        SCOPED_TRACE(test.name);
        now = 0;
        grid.sortBy(test.sortedBy, Qt::DescendingOrder);
        grid.changeColumn("MINUTES", [&](GridColumn& column) { column.summary = test.summary; });
        // Scrolls by the difference, since an earlier case may have left the grid away from the
        // top.
        grid.scrollByRows(20 - grid.topRow());
        QWidget* rows = grid.findChild<QAbstractScrollArea*>()->viewport();
        QWidget* footer = grid.findChild<GridFooter*>();
        // Made anew for each case, after its sorting and scrolling; Qt drops the filter when the
        // log goes at the end of the turn.
        PaintLog paints(grid);
        paints.take();

        now = 3;
        grid.timePassed();
        QRegion rowsPainted;
        bool footerPainted = false;
        for (const auto& [widget, region] : paints.take()) {
            rowsPainted += widget == rows ? region : QRegion();
            footerPainted |= widget == footer;
        }
        // With the minutes in the sort any row may have moved, so the whole view must be covered,
        // in however many pieces.
        if (test.rows) {
            EXPECT_TRUE(QRegion(rows->rect()).subtracted(rowsPainted).isEmpty());
        }
        EXPECT_TRUE(rowsPainted.contains(driver.centreOf(20, "MINUTES")));
        // Asks for a footer paint where the total moved, but lets one pass where it did not.
        EXPECT_TRUE(footerPainted || !test.footer);
        EXPECT_EQ(grid.topRow(), 20);
    }
}

} // namespace
