/*
 * Checks that a sorted column's mark and its filter button stand one above the other in a single
 * strip at the caption's right. One test tells this from whether the caption is cut at a given
 * column width. The other clicks high and low in the strip, and reads the order of the rows and
 * whether a value list is open.
 */
#include "support/GridDriver.h"
#include "widgets/Theme.h"
#include "widgets/grid/Grid.h"
#include "widgets/grid/GridHeader.h"
#include "widgets/grid/GridTable.h"
#include "widgets/grid/GridValueList.h"

#include <gmock/gmock.h>

#include <QTest>

namespace {

struct Numbered {
    QString number;
};

/// A grid with filter buttons, as the order boards have it, sorted by its one column with the pointer left on it.
QStringList cutWhenSortedAndPointedAt(int width)
{
    Grid<Numbered> grid({{{.name = "NO", .caption = "당일접수번호", .width = width}, &Numbered::number}},
                        {.filterButtons = true});
    grid.setRecords({{"2"}, {"1"}});
    grid.resize(400, 200);
    grid.show();
    GridDriver(grid).clickHeader("NO");
    grid.grab();
    return grid.cutTexts();
}

} // namespace

TEST(GridCaptions, ASortedCaptionThatThePointerIsOnSharesOneStripWithItsFilterButton)
{
    Theme::apply();
    // The board's width for the column leaves room for the caption and one strip of marks, not for two.
    EXPECT_THAT(cutWhenSortedAndPointedAt(104), testing::IsEmpty());
    // Fourteen pixels less no longer hold the caption beside the strip, so it is the one text
    // reported as cut.
    EXPECT_THAT(cutWhenSortedAndPointedAt(90), testing::ElementsAre("당일접수번호"));
}

TEST(GridCaptions, TheSortMarkAboveTheFilterButtonSortsAndOnlyTheButtonOpensTheValues)
{
    Theme::apply();
    Grid<Numbered> grid({{{.name = "NO", .caption = "번호", .width = 120}, &Numbered::number}},
                        {.filterButtons = true});
    grid.setRecords({{"2"}, {"1"}, {"3"}});
    grid.resize(400, 200);
    grid.show();
    GridDriver driver(grid);
    driver.clickHeader("NO");
    ASSERT_EQ(driver.texts("NO"), (QStringList{"1", "2", "3"}));

    const auto& table = *grid.findChild<GridTable*>();
    GridHeader& header = *table.header();
    // Eight pixels in from the column's right edge lie on the strip, so that only the height of a
    // click tells the mark from the button.
    const int stripX = table.columnGeometry().sectionOf(0)->viewRight - 8;
    const auto valuesShown = [&] {
        // Searched afresh at each call: while the header has no value list, this is empty and the
        // answer is false.
        const auto lists = header.findChildren<GridValueList*>();
        return std::ranges::any_of(lists, [](const GridValueList* list) { return list->isVisible(); });
    };
    const auto clickStrip = [&](int y) {
        QTest::mouseMove(&header, {stripX, y});
        QTest::mouseClick(&header, Qt::LeftButton, {}, {stripX, y});
    };

    // The header click left the rows at 1, 2, 3; the mark turns them round.
    clickStrip(4);
    EXPECT_EQ(driver.texts("NO"), (QStringList{"3", "2", "1"}));
    EXPECT_FALSE(valuesShown());

    // Near the bottom the button takes the click: the list opens and the order stays 3, 2, 1.
    clickStrip(header.height() - 4);
    EXPECT_TRUE(valuesShown());
    EXPECT_EQ(driver.texts("NO"), (QStringList{"3", "2", "1"}));
}
