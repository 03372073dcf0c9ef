/*
 * Drives a grid of daily totals with frozen columns, two-level header bands and a footer, on
 * screen and through its Excel export. One column set and three fixed records feed all the tests,
 * so the expected totals can be worked out by hand. The scrolling test probes which column lies at
 * fixed points; the export tests filter first, then read the written sheet back.
 */
#include "platform/Xlsx.h"
#include "widgets/Theme.h"
#include "widgets/grid/Grid.h"
#include "widgets/grid/GridTable.h"

#include "support/GridDriver.h"
#include "support/Printers.h"
#include "support/Screenshot.h"

#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

struct Day {
    QString date;
    int own = 0;
    int shared = 0;
    qint64 fee = 0;
    QString memo;
};

Grid<Day>::Columns dayColumns()
{
    using enum ColumnKind;
    using enum ColumnSummary;
    using enum FrozenEdge;
    // Outermost band first. Both lists begin with the same text, so the export merges it across
    // their three columns (C1:E1), while the inner band spans only its own two (C2:D2).
    const QStringList own = {"내그룹발주", "내그룹수행"};
    const QStringList shared = {"내그룹발주", "공유그룹 수행"};
    const auto total = [](const Day& day) { return day.own + day.shared; };
    // Copies total, since the lambda outlives this function inside the returned columns. 100.0
    // keeps the division in floating point: 1 of 3 gives 33.33, not 0. A day with no counts would
    // divide by zero; no record here is one.
    const auto ratio = [total](const Day& day) { return 100.0 * day.own / total(day); };
    return {
        {{.name = "DATE", .caption = "일자", .width = 100, .frozen = Left, .summary = Count}, &Day::date},
        {{.caption = "전체\n완료 건수", .kind = Amount, .frozen = Left, .summary = Sum}, total},
        {{.name = "OWN", .caption = "건수", .kind = Amount, .band = own, .summary = Sum}, &Day::own},
        {{.name = "RATIO", .caption = "%", .kind = Number, .format = ",0.0#", .band = own}, ratio},
        {{.caption = "건수", .kind = Amount, .band = shared, .summary = Sum, .startsGroup = true}, &Day::shared},
        {{.name = "MEMO", .caption = "토", .width = 220, .band = {"01"}, .lines = 2, .captionColor = Qt::red},
         &Day::memo},
        {{.kind = Picture, .width = 40}, [](const Day&) { return Theme::icon("image").pixmap(16); }},
        {{.name = "FEE", .caption = "수수료", .kind = Amount, .frozen = Right, .summary = Sum}, &Day::fee},
    };
}

class BandedGrid : public testing::Test {
protected:
    static void SetUpTestSuite() { Theme::apply(); }

    BandedGrid()
    {
        grid.setRecords({{"2024-03-01", 1200, 300, 1500000, "=1+1"},
                         {"2024-03-02", 1, 2, -700, "09:00\n18:30"},
                         {"2024-03-03", 7, 1, 800, "비가 와서 할증을 적용하고 공유그룹에 지원을 요청한 날"}});
        // RATIO has no summary, so its footer is this fixed text.
        grid.setFooterText("RATIO", "79.9%");
        grid.resize(700, 320);
        grid.show();
    }

    Grid<Day> grid{dayColumns(), {.rowHeight = 40}};
    // Must stand before path, whose initializer asks it for a file name.
    QTemporaryDir folder;
    QString path = folder.filePath("통계.xlsx");
};

} // namespace

TEST_F(BandedGrid, FrozenColumnsStayWhileTheOthersScrollUnderThem)
{
    auto* table = grid.findChild<GridTable*>();
    const auto columnsAcross = [&] {
        QStringList names;
        // One point each in the left frozen, scrolling and right frozen parts of the 700 pixel
        // width. Each must hit a cell, as the result is dereferenced.
        for (const int x : {10, 200, 690})
            names.append(grid.column(table->cellAt({x, 5})->column).name);
        return names.join(' ');
    };
    EXPECT_EQ(columnsAcross(), "DATE OWN FEE");
    grid.focusRecord(1);
    saveScreenshot(grid, "grid-bands");

    table->horizontalScrollBar()->setValue(100);
    EXPECT_EQ(columnsAcross(), "DATE RATIO FEE");
    saveScreenshot(grid, "grid-bands-scrolled");

    // Clicking a cell of the partly hidden column brings it back into view.
    GridDriver(grid).click(0, "OWN");
    EXPECT_EQ(columnsAcross(), "DATE OWN FEE");
    grid.clear();
    grid.setFontSize(12);
    saveScreenshot(grid, "grid-empty");
}

TEST_F(BandedGrid, ExportOpensInOpenpyxlWithBandsNumbersAndFooters)
{
    // Leaves two records, and the ascending sort puts the fee of -700 first.
    grid.setFilter(GridFilter::less("DATE", "2024-03-03"));
    grid.sortBy("FEE");
    grid.exportToXlsx(path);

    QProcess python;
    // Rows print as tuples, so a line break within a cell stays escaped and splitting at line ends
    // is sound; end='' avoids an empty last item.
    python.start("/usr/bin/python3", {"-c", R"(
import openpyxl, sys
sheet = openpyxl.load_workbook(sys.argv[1]).active
for row in sheet.values:
    print(row)
print(*sorted(map(str, sheet.merged_cells.ranges)), sheet['G4'].number_format, sheet['F5'].data_type, end='')
)",
                                      path});
    ASSERT_TRUE(python.waitForFinished());
    // The picture column is left out, and "=1+1" arrives as a string (type s), not a formula.
    // Footers total the filtered rows: 1500000 - 700 = 1499300.
    EXPECT_THAT(QString(python.readAllStandardOutput()).split('\n'),
                testing::ElementsAre(R"(('일자', '전체\n완료 건수', '내그룹발주', None, None, '01', '수수료'))",
                                     R"((None, None, '내그룹수행', None, '공유그룹 수행', '토', None))",
                                     R"((None, None, '건수', '%', '건수', None, None))",
                                     R"(('2024-03-02', 3, 1, 33.33333333333334, 2, '09:00\n18:30', -700))",
                                     R"(('2024-03-01', 1500, 1200, 80, 300, '=1+1', 1500000))",
                                     R"((2, 1503, 1201, '79.9%', 302, None, 1499300))",
                                     "A1:A3 B1:B3 C1:E1 C2:D2 F2:F3 G1:G3 #,##0 s"));
}

TEST_F(BandedGrid, ExportOfAllRowsTotalsAllRows)
{
    // Only the -700 record passes, yet the footer must be 1500000 - 700 + 800 = 1,500,100.
    grid.setFilter(GridFilter::equal("OWN", 1));
    grid.exportToXlsx(path,
                      {.rows = GridExportOptions::Rows::All, .numbers = GridExportOptions::Numbers::AsShownTexts});

    const QList<QStringList> rows = platform::readXlsx(path);
    // Three header rows, three records and the footer.
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows[3].last(), "1,500,000");
    EXPECT_EQ(rows[6].last(), "1,500,100");
}
