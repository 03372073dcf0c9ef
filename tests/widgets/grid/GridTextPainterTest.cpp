/*
 * Draws texts through GridTextPainter into images and compares them pixel by pixel with a
 * reference, mostly one that Qt draws by itself. painterWithFont() and cellPicture() supply the
 * painter's side, drawnByQt() the expected ink, and largestDifference() boils a pair of pictures
 * down to one number: up to 1 passes as rounding, while the test of line breaks demands 0. A
 * painter may reuse what it drew before, so the tests start a new one where a clean start matters
 * and keep one where the reuse itself is tested. The last two tests exercise TwoGenerationCache
 * alone, by the keys it still finds and the copies it makes.
 */
#include "widgets/grid/GridTextPainter.h"
#include "widgets/Theme.h"
#include "widgets/grid/Grid.h"
#include "widgets/grid/GridTable.h"
#include "widgets/grid/TwoGenerationCache.h"

#include <QApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QRect Cell(0, 0, 120, 22);

// The ground is opaque white, so translucent ink shows up blended: pure red at alpha 128 gives
// about (255, 127, 127) where it covers a pixel fully. The painter comes in by reference, so what
// it keeps from one call can serve the next.
QImage cellPicture(GridTextPainter& text, const QString& line, const QColor& color)
{
    QImage picture(Cell.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    text.draw(painter, Cell, line, {.foreground = color}, Qt::AlignLeft);
    return picture;
}

/// The largest difference of one colour channel between the two pictures.
int largestDifference(const QImage& left, const QImage& right)
{
    // Both pictures must have the same size, since the loops run over the left one and read the
    // right one at the same places. Alpha is left out of the comparison, which is enough here
    // because the grounds are opaque.
    int largest = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb a = left.pixel(x, y);
            const QRgb b = right.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return largest;
}

// The default argument is evaluated at each call, so a test that applies the theme first gets the
// application's font as it is after that.
GridTextPainter painterWithFont(const QFont& font = QApplication::font())
{
    GridTextPainter text;
    text.setFont(font);
    return text;
}

/// Qt's own drawing of the line on a clear picture of the scale, as wide as its advance, which the painter keeps.
QImage drawnByQt(const QString& line, const QFont& font, const QColor& color, qreal scale)
{
    const QFontMetrics metrics(font);
    // The metrics are in logical pixels and the image is in device pixels. QSize rounds each side
    // of the product: a line of 33 by 15 at scale 1.5 is 49.5 by 22.5 and becomes 50 by 23.
    QImage picture(QSize(metrics.horizontalAdvance(line), metrics.height()) * scale,
                   QImage::Format_ARGB32_Premultiplied);
    // Set before the QPainter is opened, so that the font and the coordinates below stay in
    // logical pixels and Qt does the scaling.
    picture.setDevicePixelRatio(scale);
    // A new QImage has undefined contents. Clearing it to transparent also lets the finished
    // picture be laid on a ground of another colour.
    picture.fill(Qt::transparent);
    QPainter drawing(&picture);
    drawing.setFont(font);
    drawing.setPen(color);
    // drawText() takes the baseline as y, so the ascent puts the top of the line at the top edge
    // of the picture.
    drawing.drawText(0, metrics.ascent(), line);
    return picture;
}

} // namespace

TEST(GridTextPainter, DrawsALineInANewColourAsIfItWereDrawnInThatColourFirst)
{
    const QString line = "강남구 역삼동 123-4 (Test)";
    // White ink vanishes on the white ground, so black left over from the drawing before would
    // show at once. The blue is opaque, and the red is half transparent, which tests the blending
    // as well.
    for (const QColor& second : {QColor(Qt::white), QColor(40, 90, 200), QColor(255, 0, 0, 128)}) {
        GridTextPainter text = painterWithFont();
        cellPicture(text, line, QColor(0, 0, 0, 100)); // translucent, so no ground for others
        cellPicture(text, line, Qt::black);
        // By now the painter has drawn the same line in two other colours, so this picture can
        // come from what it kept. The fresh painter below has nothing to start from.
        const QImage tinted = cellPicture(text, line, second);

        GridTextPainter fresh = painterWithFont();
        const QImage drawn = cellPicture(fresh, line, second);
        // Qt's blending rounds a little otherwise here and there.
        EXPECT_LE(largestDifference(tinted, drawn), 1) << second.name(QColor::HexArgb).toStdString();
        // Guards the check above against passing on two pictures that both ignored the colour: a
        // drawing in the second colour has to be far from one in black.
        EXPECT_GT(largestDifference(drawn, cellPicture(fresh, line, Qt::black)), 100);
    }
}

TEST(GridTextPainter, PutsPlainLinesTogetherFromTheirCharactersAsQtDrawsThem)
{
    // A line of many different syllables, whose pictures the cache must keep apart while it grows.
    QString syllables;
    // Unicode orders Hangul syllables so that 28 neighbours differ just in their final consonant.
    // Steps of 28 therefore give 150 syllables without one, from 0xAC00 and 0xAC1C up to 0xBC4C,
    // each with a shape of its own.
    for (char16_t syllable = 0xAC00; syllable < 0xAC00 + 150 * 28; syllable += 28)
        syllables += QChar(syllable);
    // In a font that has Hangul, all but the last line are put together; in one without, Qt draws the Hangul.
    const QString lines[] = {"010-9000-2215",   "19,844",  "12-29 01:30",        "Test 1a2b [x]",
                             "으뜸식당 방배점", syllables, "대치동 713-8 605호", "현금(3,500):116,578,200",
                             "배달료 ①"};
    // Much wider than Cell, because drawnByQt() draws the whole line: a text cut with an ellipsis
    // would not match it.
    const QRect wide(0, 0, 2000, Cell.height());
    const QFont plain("DejaVu Sans", 9);
    Theme::apply();
    for (const QFont& base : {plain, QApplication::font()}) {
        for (const QString& line : lines) {
            for (const bool bold : {false, true}) {
                // A new painter for each combination, so that nothing kept from another font,
                // weight or line can help or spoil the result.
                GridTextPainter text = painterWithFont(base);
                QImage painted(wide.size(), QImage::Format_ARGB32_Premultiplied);
                painted.fill(Qt::white);
                QPainter painting(&painted);
                text.draw(painting, wide, line, {.foreground = Qt::black, .bold = bold}, Qt::AlignLeft);
                painting.end();

                // The font is asked of the painter itself, so the expected picture has the same
                // family, size and weight as the painted one.
                const QImage picture = drawnByQt(line, text.font({.bold = bold}), Qt::black, 1);
                QImage drawn(wide.size(), QImage::Format_ARGB32_Premultiplied);
                drawn.fill(Qt::white);
                QPainter placing(&drawn);
                // A line is centred in the height with integer division, so an odd spare row ends
                // up below it: 15 rows in a cell of 22 start at (22 - 15) / 2 = 3.
                placing.drawImage(GridTextPainter::Padding, (Cell.height() - picture.height()) / 2, picture);
                placing.end();

                EXPECT_LE(largestDifference(painted, drawn), 1)
                    << base.family().toStdString() << ": " << line.toStdString() << (bold ? " bold" : "");
            }
        }
    }
}

TEST(GridTextPainter, DrawsLinesAsQtDrawsThemAtEveryScale)
{
    // Wide enough for all but the last line, which is cut.
    const QRect cell(0, 0, 260, 22);
    const QColor dark(40, 44, 52);
    const struct {
        const char* name;
        QColor ground;
        CellStyle style;
        QString text;
    } cases[] = {
        {"black", Qt::white, {.foreground = Qt::black}, "010-9000-2215 으뜸식당 방배점"},
        {"white on dark", dark, {.foreground = Qt::white}, "대치동 713-8 605호 Test 1a2b [x]"},
        {"translucent", Qt::white, {.foreground = QColor(200, 30, 30, 128)}, "12-29 01:30 현금(3,500)"},
        {"bold", Qt::white, {.foreground = QColor(20, 80, 200), .bold = true}, "19,844 배달료"},
        {"struck out", Qt::white, {.foreground = Qt::black, .strikeOut = true}, "취소 0011 (x)"},
        {"elided", dark, {.foreground = QColor(250, 220, 120)}, QString("서울특별시 강남구 테헤란로 ").repeated(4)},
        {"not composed", Qt::white, {.foreground = Qt::black}, "배달료 ①"},
    };
    Theme::apply();
    for (const QFont& base : {QFont("DejaVu Sans", 9), QApplication::font()}) {
        for (const qreal scale : {1.0, 2.0, 1.5}) {
            for (const auto& each : cases) {
                GridTextPainter text = painterWithFont(base);
                // At scale 1.5 the cell of 260 by 22 becomes 390 by 33 device pixels, both whole
                // numbers, so the image ends exactly where the cell does.
                QImage painted(cell.size() * scale, QImage::Format_ARGB32_Premultiplied);
                painted.setDevicePixelRatio(scale);
                painted.fill(each.ground);
                QPainter painting(&painted);
                text.draw(painting, cell, each.text, each.style, Qt::AlignLeft);
                painting.end();

                // Qt's own drawing of the line, cut where it does not fit.
                const QFont font = text.font(each.style);
                const QFontMetrics metrics(font);
                // The padding is taken off on both sides before Qt shortens the text. elidedText()
                // returns a text that fits unchanged, so the same path serves the cases that are
                // not cut.
                const int room = cell.width() - 2 * GridTextPainter::Padding;
                const QString line = metrics.elidedText(each.text, Qt::ElideRight, room);
                const QImage picture = drawnByQt(line, font, each.style.foreground, scale);
                // Logical size, unlike picture.height(), which counts device pixels and would be
                // twice as much at scale 2.
                const QSize size(metrics.horizontalAdvance(line), metrics.height());
                QImage drawn(cell.size() * scale, QImage::Format_ARGB32_Premultiplied);
                drawn.setDevicePixelRatio(scale);
                drawn.fill(each.ground);
                QPainter placing(&drawn);
                // The stroke hangs on this value too: with a line height of 15, top is 3 and the
                // stroke lies at 3 + (15 - 1) / 2 + 1 = 11.
                const int top = (cell.height() - size.height()) / 2;
                placing.drawImage(GridTextPainter::Padding, top, picture);
                // The grid's own stroke: one point through the middle of the line, as long as its advance.
                if (each.style.strikeOut)
                    placing.fillRect(GridTextPainter::Padding, top + (size.height() - 1) / 2 + 1, size.width(), 1,
                                     each.style.foreground);
                placing.end();

                EXPECT_LE(largestDifference(painted, drawn), 1)
                    << base.family().toStdString() << " at " << scale << ": " << each.name;
            }
        }
    }
}

TEST(GridTextPainter, AGridDrawsItsTextsAsQtDrawsThemAtTheScreensScale)
{
    struct Delivery {
        int number = 0;
        QString memo;
        QString fee;
        QString state;
    };
    using enum ColumnKind;
    // The widths fix where the cells are expected below: 200, 90 and 70 put the left edges at 0,
    // 200 and 290. Change one here and the table of cells has to follow.
    const Grid<Delivery>::Columns columns = {
        {{.name = "MEMO", .caption = "메모", .width = 200}, &Delivery::memo},
        {{.name = "FEE", .caption = "요금", .width = 90, .alignment = Qt::AlignRight}, &Delivery::fee},
        {{.name = "STATE", .caption = "상태", .width = 70, .alignment = Qt::AlignHCenter}, &Delivery::state},
    };
    constexpr int RowHeight = 25;
    constexpr int Rows = 12;
    std::vector<Delivery> deliveries;
    for (int number = 0; number < Rows; ++number)
        deliveries.push_back(
            {number, QString("메모 %1 (Test)").arg(number), QString::number(1000 + 37 * number), "배달"});
    const QColor ink(30, 60, 120);
    // Over twelve rows this gives each mix of styles: 1, 4, 7 and 10 are bold, 2, 6 and 10 are
    // struck out, so row 10 is both and row 0 is neither.
    const auto styleOf = [&](const Delivery& delivery) {
        return CellStyle{.foreground = ink, .bold = delivery.number % 3 == 1, .strikeOut = delivery.number % 4 == 2};
    };

    Theme::apply();
    Grid<Delivery> grid(columns);
    grid.setRecords(deliveries);
    grid.setRowHeight(RowHeight);
    grid.setRowStyle(styleOf);
    grid.resize(420, Rows * RowHeight + 100);
    grid.show();
    // Lets the pending show and layout events run, so the viewport has its final size and scale
    // before they are read.
    QApplication::processEvents();
    QWidget& rows = *grid.findChild<GridTable*>()->viewport();
    const qreal scale = rows.devicePixelRatio();
    // Run once more on screens of other scales, which say theirs here.
    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        EXPECT_EQ(scale, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
    const QImage painted = rows.grab().toImage();
    ASSERT_EQ(painted.devicePixelRatio(), scale);

    // The same grid with no ink, and Qt's drawing of each cell's text laid on it.
    grid.setRowStyle([&](const Delivery& delivery) {
        // Weight and stroke stay as they were and just the ink goes, so the second grab differs
        // from the first by the texts and not by the lines or grounds of the cells.
        CellStyle style = styleOf(delivery);
        style.foreground = Qt::transparent;
        return style;
    });
    QImage drawn = rows.grab().toImage();
    // Makes sure that the transparent ink really took the texts away. Otherwise the grid's own ink
    // would already be in the expected picture.
    ASSERT_NE(largestDifference(painted, drawn), 0);
    GridTextPainter fonts = painterWithFont(rows.parentWidget()->font());
    QPainter placing(&drawn);
    // Stops at the first row that begins below the viewport. A row's top is taken as its number
    // times RowHeight, which supposes that the grid is not scrolled.
    for (int row = 0; row < Rows && row * RowHeight < rows.height(); ++row) {
        const Delivery& delivery = deliveries[row];
        const CellStyle style = styleOf(delivery);
        const QFont font = fonts.font(style);
        const QFontMetrics metrics(font);
        const struct {
            QString text;
            int left;
            int width;
            Qt::Alignment alignment;
        } cells[] = {{delivery.memo, 0, 200, Qt::AlignLeft},
                     {delivery.fee, 200, 90, Qt::AlignRight},
                     {delivery.state, 290, 70, Qt::AlignHCenter}};
        for (const auto& cell : cells) {
            // Inside the lines along the cell's right and bottom edges, less the padding on either side.
            const int padding = cell.alignment == Qt::AlignHCenter ? 2 : GridTextPainter::Padding;
            // For the state column this gives a left edge of 290 + 2 = 292 and a width of 70 - 1 -
            // 4 = 65. A text 25 wide then leaves 40 to spare and starts 20 further in, at 312.
            const QRect area(cell.left + padding, row * RowHeight, cell.width - 1 - 2 * padding, RowHeight - 1);
            const QSize size(metrics.horizontalAdvance(cell.text), metrics.height());
            const int spare = area.width() - size.width();
            const int indent = cell.alignment == Qt::AlignRight     ? spare
                               : cell.alignment == Qt::AlignHCenter ? spare / 2
                                                                    : 0;
            const QPoint place(area.left() + indent, area.top() + (area.height() - size.height()) / 2);
            placing.drawImage(place, drawnByQt(cell.text, font, ink, scale));
            if (style.strikeOut)
                placing.fillRect(place.x(), place.y() + (size.height() - 1) / 2 + 1, size.width(), 1, ink);
        }
    }
    placing.end();
    EXPECT_LE(largestDifference(painted, drawn), 1) << "at " << scale;
}

TEST(GridTextPainter, CutsWhatDoesNotFitWithAnEllipsis)
{
    GridTextPainter text = painterWithFont();
    const QString longLine = QString("서울특별시 강남구 테헤란로 ").repeated(4);
    const QImage cut = cellPicture(text, longLine, Qt::black);
    // Stays -1 if the picture has no ink, which fails the first check below. Since x only grows,
    // the last assignment is the rightmost column with ink.
    int lastInkColumn = -1;
    for (int x = 0; x < cut.width(); ++x) {
        for (int y = 0; y < cut.height(); ++y) {
            if (cut.pixel(x, y) != qRgb(255, 255, 255))
                lastInkColumn = x;
        }
    }
    // The lower bound rules out a cut that throws away too much: the remaining ink has to reach
    // past column 60 of 120.
    EXPECT_GT(lastInkColumn, Cell.width() / 2);
    EXPECT_LT(lastInkColumn, Cell.width() - GridTextPainter::Padding);
}

TEST(GridTextPainter, ShowsALineBreakAsABlankOnOneLineAndAsTheNextLineOnTwo)
{
    // Twice the height of Cell, so each of the two lines gets 22 rows and the result can be
    // compared with two plain cells, one above the other.
    const QRect twoLines(0, 0, Cell.width(), 2 * Cell.height());
    const auto picture = [](const QRect& cell, const auto& paint) {
        QImage result(cell.size(), QImage::Format_ARGB32_Premultiplied);
        result.fill(Qt::white);
        QPainter painter(&result);
        paint(painter);
        return result;
    };
    // "\r\n" has to count as one break: read as two, it would give two blanks on one line and
    // differ from withBlank.
    const struct {
        QString text, first, second;
    } cases[] = {{"12-29\n01:30", "12-29", "01:30"}, {"접수\r\n시간", "접수", "시간"}, {"Case\r\n2b", "Case", "2b"}};
    for (const auto& each : cases) {
        GridTextPainter text = painterWithFont();
        const CellStyle style{.foreground = Qt::black};
        const QImage oneLine =
            picture(Cell, [&](QPainter& painter) { text.draw(painter, Cell, each.text, style, Qt::AlignLeft); });
        const QImage withBlank = picture(Cell, [&](QPainter& painter) {
            text.draw(painter, Cell, each.first + " " + each.second, style, Qt::AlignLeft);
        });
        // No tolerance here, as both pictures come from the same painter and should be the same to
        // the pixel.
        EXPECT_EQ(largestDifference(oneLine, withBlank), 0) << each.text.toStdString();

        const QImage broken = picture(
            twoLines, [&](QPainter& painter) { text.draw(painter, twoLines, each.text, style, Qt::AlignLeft, 2); });
        const QImage apart = picture(twoLines, [&](QPainter& painter) {
            text.draw(painter, Cell, each.first, style, Qt::AlignLeft);
            text.draw(painter, Cell.translated(0, Cell.height()), each.second, style, Qt::AlignLeft);
        });
        EXPECT_EQ(largestDifference(broken, apart), 0) << each.text.toStdString();
    }
}

TEST(GridTextPainter, MeasuresATextInTheWeightAndTheFontOfTheTime)
{
    GridTextPainter text = painterWithFont();
    const QString line = "선결제(20,880):0 현금(13,841):451,031,500";
    // The 1 is the line along the cell's right edge. widthFor() counts it and fits() does not:
    // with an advance of 200 and no padding, widthFor() would say 201, a room of 200 would fit and
    // 199 would not.
    const auto measured = [&](bool bold) {
        return QFontMetrics(text.font({.bold = bold})).horizontalAdvance(line) + 2 * GridTextPainter::Padding + 1;
    };
    QFont larger = QApplication::font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    // If both weights were equally wide, the checks below could not tell a width remembered for
    // the wrong weight.
    ASSERT_NE(measured(false), measured(true));

    for (const QFont& font : {QApplication::font(), larger}) {
        text.setFont(font);
        // Going back to regular after bold shows that a width kept for one weight is not handed
        // out for the other. The same painter also goes through both fonts, so widths from before
        // setFont() must not survive it.
        for (const bool bold : {false, true, false}) {
            const int width = measured(bold);
            EXPECT_EQ(text.widthFor(line, {.bold = bold}), width);
            EXPECT_TRUE(text.fits(line, width - 1, {.bold = bold}, Qt::AlignLeft));
            EXPECT_FALSE(text.fits(line, width - 2, {.bold = bold}, Qt::AlignLeft));
        }
    }
}

TEST(TwoGenerationCache, KeepsWhatIsUsedAcrossTurnoversAndForgetsTheRest)
{
    TwoGenerationCache<int, QString> cache(2);
    cache.insert(1, "one");
    cache.insert(2, "two");
    cache.insert(3, "three"); // the first turnover: 1 and 2 are older now
    // ASSERT, because the next line dereferences the pointer. The lookup itself matters too: it
    // counts as a use and carries 1 over the next turnover, which 2 does not survive.
    ASSERT_NE(cache.find(1), nullptr);
    EXPECT_EQ(*cache.find(1), "one");
    cache.insert(4, "four"); // the second: 2, never used since the first, is forgotten
    EXPECT_EQ(cache.find(2), nullptr);
    EXPECT_NE(cache.find(1), nullptr);
    EXPECT_NE(cache.find(3), nullptr);
    EXPECT_EQ(cache.find(5), nullptr);

    // Has to empty both generations, not just the newer one.
    cache.clear();
    EXPECT_EQ(cache.find(1), nullptr);
    EXPECT_EQ(cache.find(4), nullptr);
}

TEST(TwoGenerationCache, MovesItsValuesInAndBackWithoutCopyingThem)
{
    // A kept line holds its coverage: copying it on the way in would take memory and time for nothing.
    struct Counted {
        // Points to the test's counter, which all values share. The counter is declared before the
        // cache, so it outlives the values in it.
        int* copies;
        explicit Counted(int* count)
            : copies(count)
        {
        }
        Counted(const Counted& other)
            : copies(other.copies)
        {
            ++*copies;
        }
        // Must be written out: with copy operations declared by hand the compiler adds no moves,
        // and each move would fall back to a copy and be counted.
        Counted(Counted&&) = default;
        Counted& operator=(const Counted& other)
        {
            copies = other.copies;
            ++*copies;
            return *this;
        }
        Counted& operator=(Counted&&) = default;
    };
    int copies = 0;
    // With room for two, the third key below causes a turnover, so key 1 has to travel from the
    // older generation to the newer when it is looked up.
    TwoGenerationCache<int, Counted> cache(2);
    for (int key = 1; key <= 3; ++key)
        cache.insert(key, Counted(&copies));
    ASSERT_NE(cache.find(1), nullptr); // brought back from the time before
    cache.insert(1, Counted(&copies)); // put in anew over the one kept
    EXPECT_EQ(copies, 0);
}
