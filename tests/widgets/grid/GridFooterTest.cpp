#include "widgets/Theme.h"
#include "widgets/grid/Grid.h"

#include <gmock/gmock.h>

namespace {

struct Order {
    QString store;
    QString destination;
    QString memo;
};

/// The payment text stands under the destination, which lies at the view's right edge with empty footers on both sides.
class FooterAtTheEdge : public testing::Test {
protected:
    static void SetUpTestSuite() { Theme::apply(); }

    FooterAtTheEdge()
    {
        grid.setRecords({{"새벽피자 반포점", "서울 서초구 반포동", ""}});
        grid.setFooterText("ADDR4", Payments);
        grid.resize(420, 200);
        grid.show();
    }

    static constexpr char Payments[] = "현금(P)(3):27,000 카드(4):36,000";

    Grid<Order> grid{{
                         {{.name = "ST_NAME", .caption = "발주가맹점", .width = 300}, &Order::store},
                         {{.name = "ADDR4", .caption = "도착지", .width = 60}, &Order::destination},
                         {{.name = "MEMO", .caption = "메모", .width = 600}, &Order::memo},
                     },
                     {}};
};

} // namespace

TEST_F(FooterAtTheEdge, ATextThatReachesTheRightEdgeSpreadsToTheLeftAndShowsWhole)
{
    grid.grab();
    EXPECT_THAT(grid.cutTexts(), testing::IsEmpty());

    // Where no empty footer is left on either side, the text is cut, and a look says so.
    grid.setFooterText("ST_NAME", "합계");
    grid.grab();
    EXPECT_THAT(grid.cutTexts(), testing::ElementsAre(Payments));
}
