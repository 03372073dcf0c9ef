#include "support/GridDriver.h"
#include "widgets/Theme.h"
#include "widgets/grid/Grid.h"

#include <gmock/gmock.h>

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
    EXPECT_THAT(cutWhenSortedAndPointedAt(90), testing::ElementsAre("당일접수번호"));
}
