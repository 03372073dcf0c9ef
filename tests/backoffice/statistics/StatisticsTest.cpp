/*
 * Drives the statistics page through its widgets and checks what it sends, shows, refuses and
 * exports. The fixture logs a user in and builds a page, and its helpers derive the widget names
 * from a view's name, so that one loop can walk through the six views. Server replies, box answers
 * and file names are queued before the click that uses them up. A check of the last request must
 * follow the search it means before another one is sent.
 */
#include "backoffice/statistics/STATISTICSU.h"
#include "core/ugnl.h"
#include "platform/Xlsx.h"

#include "support/GridDriver.h"
#include "support/Screenshot.h"
#include "support/SessionTest.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

using namespace testing;

namespace {

/// A row that is empty but for the given positions.
QStringList figures(int width, const QMap<int, QString>& values)
{
    // Positions not given stay null, which number columns show as 0. A position must be below the
    // width, as the list does not grow.
    QStringList row(width);
    for (const auto& [position, value] : values.asKeyValueRange())
        row[position] = value;
    return row;
}

class Statistics : public SessionTest {
protected:
    void open(const QString& user)
    {
        // The login comes first because the page differs by user. A second call replaces the page,
        // so widgets and grid drivers taken from the earlier one must not be used afterwards.
        logIn(user);
        page = std::make_unique<TFRM_STATISTICS>();
        page->resize(1130, 680);
        page->show();
    }

    void showTab(const QString& view) const
    {
        child<QTabWidget>(*page, "CPC_STATISTICS")->setCurrentWidget(child(*page, "ts" + view));
    }

    // For "Week" this clicks btnWeekSearch and returns a driver on grdWeekBndBand. The driver
    // reads the live grid, so it also shows later sorting and filtering.
    GridDriver search(const QString& view) const
    {
        showTab(view);
        click(*page, "btn" + view + "Search");
        return {*page, "grd" + view + "BndBand"};
    }

    void searchMonths(const QString& view, const QString& first, const QString& last) const
    {
        showTab(view);
        click(*page, "rdo" + view + "Month");
        type(*page, "ed" + view + "MonthStart", first);
        type(*page, "ed" + view + "MonthEnd", last);
        search(view);
    }

    // At least one request must have been sent, since last() needs a list that is not empty.
    QString lastSent()
    {
        const standin::Request request = server.requests().last();
        return request.id + " " + request.val;
    }

    std::unique_ptr<TFRM_STATISTICS> page;
};

} // namespace

TEST_F(Statistics, EveryViewSendsItsUsersRequestAndFillsItsColumns)
{
    // Each entry holds the view, its column count and the requests of the head and the branch
    // user. %1 takes both default dates, so Week sends head│7000│H0001││20260301│20260302│ for the
    // head user, with an empty field where the branch user sends B0001.
    const std::tuple<QString, int, QString, QString> views[]{
        {"Period", 21, "CS02_03_V01 head│7000│H0001││1│%1│1│", "CS02_02_V01 branch│5000│B0001│1│%1│"},
        {"Week", 16, "CS02_04_V01 head│7000│H0001││%1│", "CS02_04_V01 branch│5000│H0001│B0001│%1│"},
        {"Time", 50, "CS02_05_V01 head│7000│H0001││%1│", "CS02_05_V01 branch│5000│H0001│B0001│%1│"},
        {"Account", 20, "CS02_07_V01 head│7000│H0001││1│0│%1│1│", "CS02_06_V01 branch│5000│B0001│1│%1│"},
        {"Dvry", 18, "CS02_08_V01 head│7000│B0001│1│%1│", "CS02_08_V01 branch│5000│B0001│1│%1│"},
        {"Store", 21, "CS02_09_V01 head│7000│H0001│B0001│1│%1│", "CS02_09_V01 branch│5000│H0001│B0001│1│%1│"},
    };
    for (const QString user : {"head", "branch"}) {
        open(user);
        for (const auto& [view, columns, ofHead, ofBranch] : views) {
            const GridDriver grid = search(view);
            EXPECT_EQ(lastSent(), (user == "head" ? ofHead : ofBranch).arg("20260301│20260302"));
            EXPECT_EQ(grid.grid().columnCount(), columns);
            EXPECT_GT(grid.rowCount(), 0);
            saveScreenshot(*page, "statistics-" + user + "-" + view);
        }
        EXPECT_EQ(child<GridView>(*page, "grdPeriodBndBand")->column(0).caption, user == "head" ? "총판명" : "일자");
        EXPECT_EQ(child<GridView>(*page, "grdWeekBndBand")->column(0).isShown(), user == "head");
        EXPECT_THAT(boxes.take(), IsEmpty());
    }
    // The page is still the branch user's. A band spans two columns and the day starts at 09:
    // column 30 lies 28 columns after column 2, thus 14 hours later at 23~24, and column 32 goes
    // on with 00~01.
    const auto* hours = child<GridView>(*page, "grdTimeBndBand");
    EXPECT_THAT(hours->column(2).band + hours->column(30).band + hours->column(32).band,
                ElementsAre("09~10", "23~24", "00~01"));
}

TEST_F(Statistics, OneBranchIsOnlySummedByPeriod)
{
    open("head");
    auto* target = child<QComboBox>(*page, "cmbPeriodTargetList");
    // Picking the second entry puts B0001 into the field that was empty before and turns the last
    // field from 1 into 2.
    choose(target, target->itemText(1));
    search("Period");
    EXPECT_EQ(lastSent(), "CS02_03_V01 head│7000│H0001│B0001│1│20260301│20260302│2│");

    click(*page, "rdoPeriodTarget");
    // A refusal must leave the grid empty. Only the second answer lets the search show its rows,
    // one for each day.
    boxes.answer("아니오");
    EXPECT_EQ(search("Period").rowCount(), 0);
    boxes.answer("예");
    EXPECT_THAT(search("Period").texts(0), ElementsAre("2026-03-01", "2026-03-02"));

    child<QComboBox>(*page, "cmbAccountTargetList")->setCurrentIndex(1);
    EXPECT_EQ(search("Account").grid().column(1).caption, "대상명");
    EXPECT_EQ(lastSent(), "CS02_07_V01 head│7000│H0001│H0001│1│1│20260301│20260302│1│");
}

TEST_F(Statistics, RatioFootersAreCutOffAndGoWithTheirRows)
{
    open("branch");
    // Replies to the same request are used up in order, one by each search. The first row has 22
    // fields for 21 columns, and b is sent before a to show that the grid sorts by its first
    // column.
    server.script("CS02_02_V01", {.rows1 = {figures(22, {{0, "b"}, {1, "2"}, {4, "1"}, {10, "999"}}),
                                            figures(21, {{0, "a"}, {1, "1"}, {19, "1"}})}});
    server.script("CS02_02_V01", {.rows1 = {figures(21, {{4, "5"}})}});
    server.script("CS02_09_V01", {.rows1 = {figures(21, {{7, "1000"}, {8, "1"}})}});
    server.script("CS02_09_V01", {});

    const GridDriver period = search("Period");
    EXPECT_THAT(period.texts(4), ElementsAre("0", "1"));
    // Column 5 divides the sum of column 4 by that of column 1: 1 of 3 is 33.33 and is cut off to
    // 33.3%. Column 8 has no figures to work with and shows 0%.
    EXPECT_THAT((QStringList{period.footer(5), period.footer(8), period.footer(11), period.footer(20)}),
                ElementsAre("33.3%", "0%", "99.9%", "25.0%"));
    EXPECT_EQ(search("Period").footer(5), "");
    EXPECT_EQ(search("Store").footer(9), "0.1%");
    EXPECT_EQ(search("Store").footer(9), "");
}

TEST_F(Statistics, ARatioOfFiguresNearTheEndsOfWholeNumbersNeitherOverflowsNorWraps)
{
    // The store's card amounts (8) over its order amounts (7).
    const QString largest = "9223372036854775807";
    // Two rows of the largest value sum up past the signed 64-bit range and must still give
    // 100.0%. In the fourth case the order amounts make 9223372036854775806, just above the card
    // amount, so the ratio is cut off to 99.9% where floating point would round it to 100.0%. In
    // the last case, counting in tenths of a percent takes 18446744073709551 times 1,000, which is
    // beyond the signed range too.
    const std::pair<QList<QMap<int, QString>>, QString> cases[] = {
        {{{{7, largest}, {8, largest}}}, "100.0%"},
        {{{{7, largest}, {8, largest}}, {{7, largest}, {8, largest}}}, "100.0%"},
        {{{{7, largest}, {8, "1"}}, {{7, largest}, {8, "0"}}}, "0.0%"},
        {{{{7, largest}, {8, "9223372036854775800"}}, {{7, "-1"}, {8, "0"}}}, "99.9%"},
        {{{{7, "1"}, {8, "18446744073709551"}}}, "1844674407370955100.0%"},
    };
    open("branch");
    for (const auto& [rows, footer] : cases) {
        QList<QStringList> reply;
        for (const QMap<int, QString>& row : rows)
            reply << figures(21, row);
        server.script("CS02_09_V01", {.rows1 = reply});
        EXPECT_EQ(search("Store").footer(9), footer) << rows.first().value(8).toStdString();
    }
}

TEST_F(Statistics, CellsAndFootersFollowTheirColumnsFormats)
{
    struct Column {
        int index;
        QStringList cells;
        QString footer;
    };
    // Percentage footers come from the sums, not from the cells: in Week 1 of 4 is 25.0%, whereas
    // the mean of 33.33 and 0 would be 16.6%. They are cut off, so Period's 5 of 1,002, which is
    // 0.499%, shows as 0.4%. Account's column 2 shows a mean instead of a sum: 1,000 and 1,002
    // give 1,001.
    const std::tuple<QString, QString, QList<QMap<int, QString>>, QList<Column>> views[]{
        {"Period",
         "CS02_02_V01",
         {{{0, "a"}, {1, "1000"}, {2, "1234567"}, {4, "849"}, {5, "84.94"}, {13, "5"}, {14, "0.5"}},
          {{0, "b"}, {1, "2"}, {4, "2"}, {5, "85"}, {13, "0"}, {14, "0"}}},
         {{1, {"1,000", "2"}, "1,002"},
          {2, {"1,234,567", "0"}, "1,234,567"},
          {5, {"84.94", "85.0"}, "84.9%"},
          {14, {"0.5", "0.0"}, "0.4%"}}},
        {"Week",
         "CS02_04_V01",
         {{{0, "a"}, {1, "3"}, {2, "1"}, {3, "33.333"}}, {{0, "b"}, {1, "1"}, {3, "0"}}},
         {{2, {"1", "0"}, "1"}, {3, {"33.33", "0.0"}, "25.0%"}, {5, {"0.0", "0.0"}, "0%"}}},
        {"Time",
         "CS02_05_V01",
         {{{0, "a"}, {1, "1000"}, {48, "1"}, {49, "0.1"}}},
         {{48, {"1"}, "1"}, {49, {"0.1"}, "0.1%"}}},
        {"Account",
         "CS02_06_V01",
         {{{0, "a"}, {2, "1000"}}, {{0, "b"}, {2, "1002"}}},
         {{2, {"1,000", "1,002"}, "1,001"}}},
        {"Dvry",
         "CS02_08_V01",
         {{{2, "a"}, {3, "1200"}}, {{2, "b"}, {3, "3"}}},
         {{2, {"a", "b"}, "전체: 2"}, {3, {"1,200", "3"}, "1,203"}}},
        {"Store",
         "CS02_09_V01",
         {{{0, "a"}, {7, "30000"}, {8, "10000"}, {9, "33.33"}}, {{0, "b"}, {7, "12000"}, {8, "0"}, {9, "0"}}},
         {{0, {"a", "b"}, "전체: 2"}, {7, {"30,000", "12,000"}, "42,000"}, {9, {"33.33", "0.0"}, "23.8%"}}},
    };
    open("branch");
    for (const auto& [view, request, rows, columns] : views) {
        const int width = child<GridView>(*page, "grd" + view + "BndBand")->columnCount();
        QList<QStringList> reply;
        for (const QMap<int, QString>& row : rows)
            reply << figures(width, row);
        server.script(request, {.rows1 = reply});
        const GridDriver grid = search(view);
        for (const auto& [index, cells, footer] : columns) {
            EXPECT_EQ(grid.texts(index), cells) << view.toStdString() << " " << index;
            EXPECT_EQ(grid.footer(index), footer) << view.toStdString() << " " << index;
        }
    }
}

TEST_F(Statistics, RangesAreLimited)
{
    open("branch");
    // The end stays at 2 March 2026, so a start on 2 February already exceeds one month.
    child<QDateEdit>(*page, "edPeriodDayStart")->setDate({2026, 2, 2});
    search("Period");
    searchMonths("Week", "2020-02", "2020-05");
    searchMonths("Week", "2020", "2020-05");
    searchMonths("Week", "2020-03", "");
    searchMonths("Week", "2020-13", "2020-05");
    EXPECT_THAT(boxes.take(), ElementsAre("검색기간은 시작일로부터 최대 1개월입니다.",
                                          "검색기간은 시작일로부터 최대 3개월입니다.", "조회기간 시작 범위가 없습니다.",
                                          "조회기간 종료 범위가 없습니다.", "조회기간을 잘못 입력 하셨습니다."));
    EXPECT_THAT(server.requestIds(), IsEmpty());

    // Period accepts six months, unlike Week. The single digit month is sent as 202001, and the
    // field before the range is 2 for months and 1 for days.
    searchMonths("Period", "2020-1", "2020-06");
    EXPECT_EQ(lastSent(), "CS02_02_V01 branch│5000│B0001│2│202001│202006│");
}

TEST_F(Statistics, TheMonthPickerWritesIntoItsEdit)
{
    open("branch");
    click(*page, "rdoPeriodMonth");
    auto* edit = child<QLineEdit>(*page, "edPeriodMonthStart");
    // This is no complete month, so the picker writes 2026-03 over it when it opens.
    type(edit, "2020-0");
    trigger(*edit, "pickMonth");
    EXPECT_EQ(edit->text(), "2026-03");
    saveScreenshot(*child(*edit, "pnlPickerYearMonth"), "statistics-picker");

    child<QSpinBox>(*edit, "edPickerYear")->setValue(2025);
    click(*edit, "btnPickerMonth11");
    EXPECT_EQ(edit->text(), "2025-11");
}

TEST_F(Statistics, RidersAreSortedFilteredAndExportedWholeWithTheirBands)
{
    open("branch");
    server.script("CS02_08_V01", {.rows1 = {figures(18, {{0, "7"}, {2, "이둘"}, {3, "9"}}),
                                            figures(18, {{1, "W7"}, {2, "김하나"}, {3, "10"}}),
                                            figures(18, {{2, "박셋"}, {3, "2"}})}});
    GridDriver riders = search("Dvry");
    EXPECT_THAT(riders.texts(2), ElementsAre("김하나", "박셋", "이둘"));
    // Numbers sort by value, as text would put 10 before 2.
    riders.clickHeader(3);
    EXPECT_THAT(riders.texts(3), ElementsAre("2", "9", "10"));
    riders.clickHeader(3);

    type(*page, "edDvryReFind", " 7 ");
    press(*page, "edDvryReFind", Qt::Key_Return);
    EXPECT_THAT(riders.texts(2), ElementsAre("김하나", "이둘"));
    EXPECT_EQ(riders.footer(2), "전체: 2");

    dialogs.answer(installation.path("기사.xlsx"));
    click(*page, "btnDvryExcel");
    EXPECT_THAT(dialogs.takeProposedNames(), ElementsAre("배송원별 통계.xlsx"));
    const QList<QStringList> sheet = platform::readXlsx(installation.path("기사.xlsx"));
    // The sheet holds bands, captions, rows and then footers. Its last row shows 9 + 10 + 2 = 21,
    // so 박셋 is exported although the filter hides that row.
    EXPECT_THAT((QStringList{sheet.at(0).at(0), sheet.at(1).at(2), sheet.at(2).at(2), sheet.last().at(3)}),
                ElementsAre("배송원", "배송원명", "김하나", "21"));
    EXPECT_THAT(riders.texts(2), ElementsAre("김하나", "이둘"));
}

TEST_F(Statistics, FailuresAreShownAndLeaveTheTabsUsable)
{
    open("branch");
    GS_ATIM_FROM = "1200";
    GS_ATIM_TO = "1230";
    // The first reply breaks off with a failure after one good row, and the second has a row of 3
    // fields where 16 are needed. Both searches keep the good row and open a box.
    server.scriptPackets("CS02_04_V01", {{.rows1 = {figures(16, {})}}, {.code = "9", .message = "점검"}});
    server.script("CS02_04_V01", {.rows1 = {figures(16, {}), figures(3, {})}});

    EXPECT_EQ(search("Week").rowCount(), 1);
    EXPECT_EQ(search("Week").rowCount(), 1);

    EXPECT_THAT(boxes.take(), ElementsAre("Code9: 점검", "조회 중 오류가 발생했습니다."));
    EXPECT_THAT(installation.log(), Contains(HasText("CS02_04_V01(grdWeekBndBand) Exception Err ")));
    EXPECT_TRUE(child(*page, "pnlInfomation")->isVisible());
    EXPECT_EQ(child<QLabel>(*page, "lbInfomation")->text(), "※ 12:00 ~ 12:30 사이에는 조회가 불가합니다.");
}
