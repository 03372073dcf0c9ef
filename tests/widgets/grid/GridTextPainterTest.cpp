#include "widgets/grid/GridTextPainter.h"
#include "widgets/grid/TwoGenerationCache.h"

#include <QApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QRect Cell(0, 0, 120, 22);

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

GridTextPainter painterWithFont()
{
    GridTextPainter text;
    text.setFont(QApplication::font());
    return text;
}

} // namespace

TEST(GridTextPainter, DrawsALineInANewColourAsIfItWereDrawnInThatColourFirst)
{
    const QString line = "강남구 역삼동 123-4 (Test)";
    for (const QColor& second : {QColor(Qt::white), QColor(40, 90, 200), QColor(255, 0, 0, 128)}) {
        GridTextPainter text = painterWithFont();
        cellPicture(text, line, Qt::black);
        const QImage tinted = cellPicture(text, line, second);

        GridTextPainter fresh = painterWithFont();
        const QImage drawn = cellPicture(fresh, line, second);
        // Qt's blending rounds a little otherwise here and there.
        EXPECT_LE(largestDifference(tinted, drawn), 1) << second.name(QColor::HexArgb).toStdString();
        EXPECT_GT(largestDifference(drawn, cellPicture(fresh, line, Qt::black)), 100);
    }
}

TEST(GridTextPainter, CutsWhatDoesNotFitWithAnEllipsis)
{
    GridTextPainter text = painterWithFont();
    const QString longLine = QString("서울특별시 강남구 테헤란로 ").repeated(4);
    const QImage cut = cellPicture(text, longLine, Qt::black);
    int lastInkColumn = -1;
    for (int x = 0; x < cut.width(); ++x) {
        for (int y = 0; y < cut.height(); ++y) {
            if (cut.pixel(x, y) != qRgb(255, 255, 255))
                lastInkColumn = x;
        }
    }
    EXPECT_GT(lastInkColumn, Cell.width() / 2);
    EXPECT_LT(lastInkColumn, Cell.width() - GridTextPainter::Padding);
}

TEST(TwoGenerationCache, KeepsWhatIsUsedAcrossTurnoversAndForgetsTheRest)
{
    TwoGenerationCache<int, QString> cache(2);
    cache.insert(1, "one");
    cache.insert(2, "two");
    cache.insert(3, "three"); // the first turnover: 1 and 2 are older now
    ASSERT_NE(cache.find(1), nullptr);
    EXPECT_EQ(*cache.find(1), "one");
    cache.insert(4, "four"); // the second: 2, never used since the first, is forgotten
    EXPECT_EQ(cache.find(2), nullptr);
    EXPECT_NE(cache.find(1), nullptr);
    EXPECT_NE(cache.find(3), nullptr);
    EXPECT_EQ(cache.find(5), nullptr);

    cache.clear();
    EXPECT_EQ(cache.find(1), nullptr);
    EXPECT_EQ(cache.find(4), nullptr);
}
