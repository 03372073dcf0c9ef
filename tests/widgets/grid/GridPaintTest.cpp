#include "support/EventCount.h"
#include "widgets/Theme.h"
#include "widgets/grid/Grid.h"
#include "widgets/grid/GridFooter.h"
#include "widgets/grid/GridHeader.h"
#include "widgets/grid/GridTable.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPicture>
#include <QScreen>
#include <QScrollBar>

#include <gmock/gmock.h>

#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Orders, newest on top, on a grid that shows ten of them and a total of their fees.
class GridPaint : public testing::Test {
protected:
    struct Order {
        int number = 0;
        QString memo;
        int fee = 0;
    };

    static constexpr int RowHeight = 25;

    static Grid<Order>::Columns columns()
    {
        using enum ColumnKind;
        return {
            {{.name = "NO", .caption = "번호", .kind = Number, .width = 80}, &Order::number},
            {{.name = "MEMO", .caption = "메모", .width = 200}, &Order::memo},
            {{.name = "FEE", .caption = "요금", .kind = Amount, .width = 90, .summary = ColumnSummary::Sum},
             &Order::fee},
        };
    }

    static void SetUpTestSuite() { Theme::apply(); }

    GridPaint()
    {
        std::vector<Order> orders;
        for (int number = 1; number <= 200; ++number)
            orders.push_back({number, QString("메모 %1").arg(number), 1000});
        grid.setKey([](const Order& order) { return QString::number(order.number); });
        grid.setRecords(std::move(orders));
        grid.sortBy("NO", Qt::DescendingOrder);
        grid.setRowHeight(RowHeight);
        grid.resize(420, 10 * RowHeight + 80);
        grid.show();
        settle();
        grid.resize(grid.width(), grid.height() + 10 * RowHeight - table().viewport()->height());
        settle();
        for (QWidget* watched :
             {table().viewport(), static_cast<QWidget*>(table().footer()), static_cast<QWidget*>(table().header())})
            watched->installEventFilter(&paints);
    }

    GridTable& table() const { return *grid.findChild<GridTable*>(); }

    static void settle()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }

    int recordOf(int number) const { return grid.indexOf(QString::number(number)); }

    void changeMemo(int number, const QString& memo)
    {
        grid.modify(recordOf(number), [&](Order& order) { order.memo = memo; });
    }

    /// The grid as it stands on the screen, and as it is drawn afresh.
    QImage onScreen() const
    {
        return grid.screen()->grabWindow(grid.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage drawnAfresh() { return grid.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    /// Records the paint events of the rows, the footer and the header.
    struct Paints : QObject {
        explicit Paints(GridPaint* test)
            : test(test)
        {
        }
        GridPaint* test;
        std::set<int> rows;
        int footers = 0;
        int headers = 0;

        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() != QEvent::Paint)
                return false;
            if (watched == test->table().viewport()) {
                for (const QRect& rect : static_cast<QPaintEvent*>(event)->region()) {
                    for (int row = rect.top() / RowHeight; row <= rect.bottom() / RowHeight; ++row)
                        rows.insert(row);
                }
            } else {
                ++(watched == test->table().footer() ? footers : headers);
            }
            return false;
        }

        void clear()
        {
            settle();
            rows.clear();
            footers = headers = 0;
        }
    };

    Grid<Order> grid{columns(), {.footerRow = true}};
    Paints paints{this};
};

/// A ground of its own for every third row, a translucent one for every fifth, the panel's colour for the rest.
QColor groundOfRow(int number, const QColor& tinted = QColor(200, 230, 255))
{
    return number % 3 == 0 ? tinted : number % 5 == 0 ? QColor(255, 0, 0, 128) : QColor();
}

/// A dark ground of its own for every fourth row's cell in the column.
auto darkCellsIn(int column)
{
    return [column](const auto& delivery, int at, CellStyle& style) {
        if (at == column && delivery.number % 4 == 0)
            style.background = QColor(40, 44, 52);
    };
}

/// Shows the grid at the size with the record focused, and gives its table.
GridTable& shownFocused(GridView& grid, int record, QSize size)
{
    grid.focusRecord(record);
    grid.resize(size);
    grid.show();
    QApplication::processEvents();
    return *grid.findChild<GridTable*>();
}

/// The rows of the grid drawn into an image of the form, alone: the styled frame around them blends otherwise in each
/// form.
QImage rowsDrawnInto(QWidget& grid, const GridTable& table, QImage::Format format, const QRegion& region = {})
{
    QImage image(grid.size(), format);
    image.fill(Qt::white);
    grid.render(&image, {}, region);
    return image.convertToFormat(QImage::Format_RGB32)
        .copy(QRect(table.viewport()->mapTo(&grid, QPoint(0, 0)), table.viewport()->size()));
}

/// The same as the painter draws it alone: recorded whole, where the grid cannot reach any pixels, played into an
/// image of the form, and kept only inside the region.
QImage rowsBlendedInto(QWidget& grid, const GridTable& table, QImage::Format format, const QRegion& region = {})
{
    QPicture recorded;
    grid.render(&recorded);
    QImage image(grid.size(), format);
    image.fill(Qt::white);
    QPainter(&image).drawPicture(0, 0, recorded);
    const QRect rows(table.viewport()->mapTo(&grid, QPoint(0, 0)), table.viewport()->size());
    const QImage whole = image.convertToFormat(QImage::Format_RGB32).copy(rows);
    if (region.isEmpty())
        return whole;
    QImage kept(whole.size(), QImage::Format_RGB32);
    kept.fill(Qt::white);
    // The region's corner is drawn at the image's, as QWidget::render() places it.
    const QPoint corner = region.boundingRect().topLeft();
    QPainter painter(&kept);
    painter.setClipRegion(region.translated(-rows.topLeft() - corner));
    painter.drawImage(-corner, whole);
    return kept;
}

} // namespace

TEST_F(GridPaint, AnUpdatePaintsOnlyTheChangedRowsOnScreenAndTheFooterOnlyForANewTotal)
{
    ASSERT_EQ(table().viewport()->height(), 10 * RowHeight);
    paints.clear();

    // Fifty changes, three of them on the screen (rows 0, 4 and 9 hold orders 200, 196 and 191); no total moves.
    {
        const GridView::Update update(grid);
        for (int number = 100; number < 147; ++number)
            changeMemo(number, "바뀐 메모");
        for (const int number : {200, 196, 191})
            changeMemo(number, "바뀐 메모");
    }
    settle();
    EXPECT_THAT(paints.rows, ElementsAre(0, 4, 9));
    EXPECT_EQ(paints.footers, 0);
    EXPECT_EQ(paints.headers, 0);
    EXPECT_EQ(onScreen(), drawnAfresh());

    // A fee changed out of view moves the total only.
    paints.clear();
    grid.modify(recordOf(20), [](Order& order) { order.fee = 3000; });
    settle();
    EXPECT_THAT(paints.rows, IsEmpty());
    EXPECT_EQ(paints.footers, 1);
    EXPECT_EQ(grid.footerText("FEE"), "202,000");
    EXPECT_EQ(onScreen(), drawnAfresh());
}

TEST_F(GridPaint, AChangeReachesTheScreenInOneTurnOfTheEventLoopAndPaintsNothingAroundItsRows)
{
    paints.clear();
    {
        const EventCount around(QEvent::Paint, &grid);
        changeMemo(200, "바뀐 메모");
        QApplication::processEvents();
        EXPECT_THAT(paints.rows, ElementsAre(0));
        EXPECT_EQ(around.count(), 0);
    }
    EXPECT_EQ(onScreen(), drawnAfresh());
}

TEST_F(GridPaint, NewRecordsOnTopMoveTheRowsOnTheScreenAndOnlyTheNewAreDrawn)
{
    paints.clear();
    {
        const GridView::Update update(grid);
        grid.append({201, "새 주문", 1000});
        grid.append({202, "새 주문", 1000});
    }
    settle();
    EXPECT_THAT(paints.rows, ElementsAre(0, 1));
    EXPECT_EQ(paints.footers, 1);
    EXPECT_EQ(onScreen(), drawnAfresh());

    // Orders that leave from above move the rest up, and the rows that come in at the bottom are drawn.
    paints.clear();
    {
        const GridView::Update update(grid);
        grid.remove(recordOf(202));
        grid.remove(recordOf(201));
        grid.remove(recordOf(200));
    }
    settle();
    EXPECT_THAT(paints.rows, ElementsAre(7, 8, 9));
    EXPECT_EQ(onScreen(), drawnAfresh());
}

TEST_F(GridPaint, RowsScrolledDownStayPutWhenOrdersComeAboveAndTheFocusMovesOnlyItsRows)
{
    grid.focusRecord(recordOf(150));
    settle();
    const int top = grid.topRow();
    ASSERT_GT(top, 0);
    paints.clear();

    grid.append({201, "새 주문", 1000});
    settle();
    EXPECT_EQ(grid.topRow(), top + 1);
    EXPECT_THAT(paints.rows, IsEmpty());
    EXPECT_EQ(onScreen(), drawnAfresh());

    // Order 150 stands on the last row, 151 above it.
    paints.clear();
    grid.focusRecord(recordOf(151));
    settle();
    EXPECT_THAT(paints.rows, ElementsAre(8, 9));
    EXPECT_EQ(onScreen(), drawnAfresh());

    // Scrolled by the user, the rows move and only those that come into view are drawn.
    paints.clear();
    grid.scrollByRows(2);
    settle();
    EXPECT_THAT(paints.rows, ElementsAre(8, 9));
    EXPECT_EQ(onScreen(), drawnAfresh());
}

TEST_F(GridPaint, NewRecordsOnTopWhileEveryRowChangedAreDrawnAsAFreshGridWithTheirGrounds)
{
    // Even orders on an opaque ground, those ending in 5 on a translucent one over the panel's colour.
    const QColor opaque(200, 230, 255);
    const QColor translucent(255, 0, 0, 128);
    grid.setRowStyle([&](const Order& order) {
        return CellStyle{.background = order.number % 2 == 0 ? opaque : order.number % 5 == 0 ? translucent : QColor()};
    });
    settle();
    paints.clear();

    {
        const GridView::Update update(grid);
        grid.append({201, "새 주문", 1000});
        grid.append({202, "새 주문", 1000});
        for (int number = 191; number <= 200; ++number)
            changeMemo(number, "바뀐 메모");
    }
    settle();
    EXPECT_THAT(paints.rows, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    const QImage screen = onScreen();
    EXPECT_EQ(screen, drawnAfresh());

    // Rows 0 and 5 hold orders 202 and 197; row 7 holds 195. Their grounds, left of the texts in the memo column.
    QImage panel(1, 1, QImage::Format_RGB32);
    panel.fill(Theme::color(Theme::Color::Panel));
    QImage blended = panel;
    QPainter(&blended).fillRect(0, 0, 1, 1, translucent);
    const QPoint memo = table().viewport()->mapTo(&grid, QPoint(80 + 2, RowHeight / 2));
    const qreal scale = grid.devicePixelRatioF();
    const auto groundOfRow = [&](int row) { return screen.pixel(((memo + QPoint(0, row * RowHeight)) * scale)); };
    EXPECT_EQ(groundOfRow(0), opaque.rgb());
    EXPECT_EQ(groundOfRow(5), panel.pixel(0, 0));
    EXPECT_EQ(groundOfRow(7), blended.pixel(0, 0));
}

TEST(GridLines, AreDrawnOnTheScreensImageAsThePainterDrawsThemElsewhere)
{
    struct Delivery {
        int number = 0;
        QString memo;
        int fee = 0;
        QString state;
    };
    using enum ColumnKind;
    const Grid<Delivery>::Columns columns = {
        {{.name = "NO", .caption = "번호", .kind = Number, .width = 70, .frozen = FrozenEdge::Left}, &Delivery::number},
        {{.name = "MEMO", .caption = "메모", .width = 230}, &Delivery::memo},
        {{.name = "FEE", .caption = "요금", .kind = Amount, .width = 90, .startsGroup = true}, &Delivery::fee},
        {{.name = "STATE", .caption = "상태", .width = 120}, &Delivery::state},
        {{.name = "MORE", .caption = "비고", .width = 400, .startsGroup = true}, &Delivery::memo},
    };
    Theme::apply();
    std::vector<Delivery> deliveries;
    for (int number = 1; number <= 30; ++number)
        deliveries.push_back({number, QString("메모 %1").arg(number), 1000 * number, number % 3 ? "배차" : "완료"});
    Grid<Delivery> grid(columns);
    grid.setRecords(deliveries);
    // Grounds of their own, opaque and translucent, beside rows on the panel's colour; a cell that differs from its
    // row; the focused row's frame.
    grid.setRowStyle([](const Delivery& delivery) { return CellStyle{.background = groundOfRow(delivery.number)}; });
    grid.setCellStyle(darkCellsIn(3));
    GridTable& table = shownFocused(grid, 4, {480, 400});

    // The painter draws into an image that it blends in another form itself; the lines on the screen's forms are
    // written straight into their pixels.
    const QPoint rowsTopLeft = table.viewport()->mapTo(&grid, QPoint(0, 0));
    const auto drawnInto = [&](QImage::Format format, const QRegion& region = {}) {
        return rowsDrawnInto(grid, table, format, region);
    };
    // Scrolled by 260, the fee's group line lies under the frozen number column, which hides it.
    for (const int scrolled : {0, 37, 200, 260}) {
        table.horizontalScrollBar()->setValue(scrolled);
        QApplication::processEvents();
        ASSERT_EQ(table.horizontalScrollBar()->value(), scrolled);
        const QImage byThePainter = drawnInto(QImage::Format_ARGB32);
        for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
            EXPECT_EQ(drawnInto(format), byThePainter) << "scrolled by " << scrolled << ", format " << format;
    }
    // The state of the fourth delivery has a dark ground of its own, and so a light text ("배차").
    table.horizontalScrollBar()->setValue(0);
    QApplication::processEvents();
    const QImage shown = drawnInto(QImage::Format_RGB32);
    const QRect state(70 + 230 + 90, 3 * table.rowHeight(), 60, table.rowHeight() - 1);
    EXPECT_EQ(shown.pixel(state.topLeft() + QPoint(1, 1)), qRgb(40, 44, 52));
    int light = 0;
    for (int y = state.top(); y <= state.bottom(); ++y) {
        for (int x = state.left(); x <= state.right(); ++x)
            light += qGray(shown.pixel(x, y)) > 160;
    }
    EXPECT_GT(light, 10);

    // A region of its own: the rows of a paint that the changes of a poll ask for.
    const QRegion rows =
        QRegion(0, 25, 480, 50).translated(rowsTopLeft) + QRegion(0, 150, 200, 25).translated(rowsTopLeft);
    EXPECT_EQ(drawnInto(QImage::Format_RGB32, rows), drawnInto(QImage::Format_ARGB32, rows));
}

TEST(GridTexts, AreCopiedOntoOpaqueGroundsOfTheScreensImageAsThePainterBlendsThemElsewhere)
{
    struct Delivery {
        int number = 0;
        QString memo;
        QString lines;
        QString state;
    };
    using enum ColumnKind;
    const Grid<Delivery>::Columns columns = {
        {{.name = "NO", .caption = "번호", .kind = Number, .width = 60, .frozen = FrozenEdge::Left}, &Delivery::number},
        {{.name = "MEMO", .caption = "메모", .width = 110}, &Delivery::memo},
        {{.name = "TWO", .caption = "둘", .width = 120, .lines = 2}, &Delivery::lines},
        {{.name = "RULED", .caption = "칸", .width = 120, .lines = 2, .stacked = true}, &Delivery::lines},
        {{.name = "STATE", .caption = "상태", .width = 90, .alignment = Qt::AlignHCenter}, &Delivery::state},
    };
    Theme::apply();
    std::vector<Delivery> deliveries;
    for (int number = 1; number <= 24; ++number) {
        // Long memos are cut; marks stacked on a letter reach far above and below it; a state shows on many rows of
        // other grounds.
        const QString memo = number % 3 == 0 ? QString("Z̈̈̈̈̈̈̈̈ ḁ̤̤̤̤ gjpq %1").arg(number)
                             : number % 2    ? QString("강남구 역삼동 %1-4 대치빌딩 605호").arg(number)
                                             : QString("%1-04").arg(number);
        deliveries.push_back({number, memo,
                              QString("%1 배차\n12-29 01:%2").arg(number).arg(number % 60, 2, 10, QChar('0')),
                              number % 2 ? "배차" : "완료"});
    }
    Grid<Delivery> grid(columns);
    grid.setRecords(deliveries);
    grid.setRowHeight(44);
    // Opaque grounds and translucent ones beside the panel's colour, bold rows, a cell of a dark ground of its own, and
    // the focused row.
    QColor tinted(200, 230, 255);
    grid.setRowStyle([&tinted](const Delivery& delivery) {
        return CellStyle{.background = groundOfRow(delivery.number, tinted), .bold = delivery.number % 4 == 1};
    });
    grid.setCellStyle(darkCellsIn(4));
    GridTable& table = shownFocused(grid, 5, {420, 420});

    const QPoint rowsTopLeft = table.viewport()->mapTo(&grid, QPoint(0, 0));
    const auto drawnInto = [&](QImage::Format format, const QRegion& region = {}) {
        return rowsDrawnInto(grid, table, format, region);
    };
    // A line is copied once it has shown on its ground before: each form is drawn three times, and held to the
    // painter's own drawing of the same form, which blends every line.
    const auto compare = [&](const std::string& what, const QRegion& region = {}) {
        for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            const QImage blended = rowsBlendedInto(grid, table, format, region);
            for (int time = 0; time < 3; ++time) {
                EXPECT_EQ(drawnInto(format, region), blended) << what << ", format " << format << ", " << time;
            }
        }
    };
    compare("whole");
    // Cut by the frozen column's edge: a copy would reach under it.
    const auto scroll = [&table](int by) {
        table.horizontalScrollBar()->setValue(by);
        QApplication::processEvents();
        ASSERT_EQ(table.horizontalScrollBar()->value(), by);
    };
    scroll(45);
    compare("scrolled");
    scroll(0);
    // The rows of a poll's paint, one of them only in part.
    compare("in part",
            QRegion(0, 44, 420, 88).translated(rowsTopLeft) + QRegion(100, 220, 150, 30).translated(rowsTopLeft));
    // Rows of another colour now, as a poll's changes of status make them.
    tinted = QColor(210, 250, 210);
    grid.update();
    QApplication::processEvents();
    compare("grounds changed");

    // Rows lower than their texts: the ink of a line reaches outside its room, across the lines between the rows and
    // under the lines of the rows beside it.
    grid.setFontSize(14);
    grid.setRowHeight(18);
    QApplication::processEvents();
    compare("tight");
    scroll(45);
    compare("tight, scrolled");
}
