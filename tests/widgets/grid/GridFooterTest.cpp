#include "widgets/grid/GridFooter.h"
#include "widgets/Theme.h"
#include "widgets/grid/Grid.h"
#include "widgets/grid/GridTable.h"

#include <QApplication>
#include <QPainter>
#include <QPicture>
#include <QScrollBar>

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

TEST(GridFooter, ShowsItsSumInTheFormatThatTheColumnHasNow)
{
    struct Trip {
        double kilometres = 0;
        int fee = 0;
    };
    using enum ColumnKind;
    Grid<Trip> grid(
        {{{.name = "KM", .caption = "거리", .kind = Number, .summary = ColumnSummary::Sum}, &Trip::kilometres},
         {{.name = "FEE", .caption = "요금", .kind = Amount, .summary = ColumnSummary::Count}, &Trip::fee}},
        {.footerRow = true});
    grid.setRecords({{1.25, 3000}, {2.5, 4500}});
    EXPECT_EQ(grid.footerText("KM"), "4");
    EXPECT_EQ(grid.footerText("FEE"), "2");

    grid.changeColumn("KM", [](GridColumn& column) { column.summaryFormat = ",0.00Km"; });
    EXPECT_EQ(grid.footerText("KM"), "3.75Km");
    // A count is a whole number whatever the column's own format.
    grid.changeColumn("FEE", [](GridColumn& column) { column.format = "0.0"; });
    EXPECT_EQ(grid.footerText("FEE"), "2");
    grid.changeColumn("KM", [](GridColumn& column) {
        column.summaryFormat.clear();
        column.format = "0.0";
    });
    EXPECT_EQ(grid.footerText("KM"), "3.8");
}

TEST(GridFooter, ASumJustRightOfTheViewShowsItsHeadOverTheEmptyFootersOnItsLeft)
{
    Theme::apply();
    struct Trip {
        QString store;
        int fee = 0;
    };
    Grid<Trip> grid(
        {{{.name = "STORE", .caption = "가맹점", .width = 300}, &Trip::store},
         {{.name = "FEE", .caption = "요금", .kind = ColumnKind::Amount, .width = 40, .summary = ColumnSummary::Sum},
          &Trip::fee}},
        {.footerRow = true});
    grid.setRecords({{"새벽피자", 123'000'000}, {"반포점", 456'789}});
    grid.resize(420, 200);
    grid.show();
    QApplication::processEvents();
    auto* footer = grid.findChild<GridFooter*>();
    // The fee's column begins where the view ends.
    grid.setColumnWidth("STORE", footer->width());
    QApplication::processEvents();
    ASSERT_EQ(grid.footerText("FEE"), "123,456,789");

    const QImage picture = footer->grab().toImage();
    const QRgb ground = picture.pixel(picture.width() - 60, picture.height() / 2);
    int inked = 0;
    for (int x = picture.width() - 40; x < picture.width(); ++x) {
        for (int y = 2; y < picture.height() - 2; ++y)
            inked += picture.pixel(x, y) != ground;
    }
    EXPECT_GT(inked, 20);
    EXPECT_THAT(grid.cutTexts(), testing::IsEmpty());
}

TEST(GridFooter, WritesItsTextsOnTheScreensImageAsThePainterBlendsThemElsewhere)
{
    Theme::apply();
    struct Trip {
        int number = 0;
        QString store;
        int fee = 0;
        QString memo;
    };
    using enum ColumnKind;
    Grid<Trip> grid(
        {{{.name = "NO",
           .caption = "번호",
           .kind = Number,
           .width = 60,
           .frozen = FrozenEdge::Left,
           .summary = ColumnSummary::Count},
          &Trip::number},
         {{.name = "STORE", .caption = "가맹점", .width = 120}, &Trip::store},
         {{.name = "FEE", .caption = "요금", .kind = Amount, .width = 70, .summary = ColumnSummary::Sum}, &Trip::fee},
         {{.name = "MEMO", .caption = "메모", .width = 90}, &Trip::memo},
         {{.name = "MORE", .caption = "비고", .width = 200}, &Trip::memo}},
        {.footerRow = true});
    grid.setRecords({{1, "새벽피자", 123'000, ""}, {2, "반포점", 456'789'000, ""}});
    // A text that spreads over the empty footer beside it, one cut in a narrow column, and marks that reach far
    // above and below their letter.
    grid.setFooterText("STORE", "현금(P)(3):27,000 카드(4):36,000");
    grid.setFooterText("MORE", "Z̈̈̈̈̈̈ ḁ̤̤̤ gjpq 합계");
    grid.resize(420, 200);
    grid.show();
    QApplication::processEvents();
    auto& footer = *grid.findChild<GridFooter*>();

    const auto drawnInto = [&footer](QImage::Format format) {
        QImage image(footer.size(), format);
        image.fill(Qt::white);
        footer.render(&image);
        return image.convertToFormat(QImage::Format_RGB32);
    };
    // Recorded, where the footer cannot reach any pixels, and played into an image of the form.
    const auto blendedInto = [&footer](QImage::Format format) {
        QPicture recorded;
        footer.render(&recorded);
        QImage image(footer.size(), format);
        image.fill(Qt::white);
        QPainter(&image).drawPicture(0, 0, recorded);
        return image.convertToFormat(QImage::Format_RGB32);
    };
    const auto compare = [&](const std::string& what) {
        for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            const QImage blended = blendedInto(format);
            for (int time = 0; time < 2; ++time)
                EXPECT_EQ(drawnInto(format), blended) << what << ", format " << format << ", " << time;
        }
    };
    compare("whole");
    // The texts under the frozen column's edge, and partly out of view.
    grid.findChild<GridTable*>()->horizontalScrollBar()->setValue(50);
    QApplication::processEvents();
    compare("scrolled");

    // Where no text lies the footer shows its own colour.
    const QImage shown = drawnInto(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(shown.width() - 2, shown.height() / 2), 0xffeff3f9);
}
