/*
 * Compares the counts that CountText draws with those of QPainter::drawText, image against image,
 * so one differing pixel is a failure. CountText can place a run of glyphs, copy ready pictures of
 * them made on a known ground, or leave the text to Qt, and the ground that a test passes in helps
 * to tell these ways apart. The first tests paint into images with a chosen font, scale, pen and
 * clip. The last ones go through real widgets, Painted by grab() and StatusCounter by render().
 */
#include "orderboard/panels/CountText.h"
#include "orderboard/panels/StatusCounter.h"
#include "support/SessionTest.h"
#include "widgets/Theme.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>

#include <gmock/gmock.h>

namespace {

struct Drawing {
    QFont font;
    qreal scale;
    QSize box;
    QPoint offset; ///< Of the painter, as a widget's in its window.
    QColor ground;
    QColor pen;
    QRect clip = {}; ///< Of the painter, where it has one.
    bool antialiased = true;
};

/// The box on its ground, in an image of the scale a few pixels larger all round.
QImage drawn(const Drawing& drawing, QImage::Format format, const std::function<void(QPainter&, const QRect&)>& text)
{
    // Leaves the offset free on both sides of the box and one pixel more: a box of 51 by 28 at
    // offset 1, 1 needs 54 by 31. At scale 1.5 that becomes 81 by 47 device pixels, the half pixel
    // being rounded up.
    const QSize size = drawing.box + QSize(2 * drawing.offset.x() + 1, 2 * drawing.offset.y() + 1);
    QImage image(size * drawing.scale, format);
    // Set before the painter is created, so that the painter works in logical units and scales the
    // font and the box to the image's pixels.
    image.setDevicePixelRatio(drawing.scale);
    image.fill(drawing.ground);
    QPainter painter(&image);
    painter.translate(drawing.offset);
    painter.setFont(drawing.font);
    painter.setPen(drawing.pen);
    // The clip is set after the translation and so is in the box's coordinates: 27 by 16 of a box
    // of 52 by 28 ends near the middle of the count. A default QRect is null and leaves the
    // painter unclipped.
    if (!drawing.clip.isNull())
        painter.setClipRect(drawing.clip);
    painter.setRenderHint(QPainter::TextAntialiasing, drawing.antialiased);
    text(painter, QRect(QPoint(), drawing.box));
    return image;
}

/// As a counter's: grey on every desktop.
QFont boldOf(QFont font)
{
    font.setBold(true);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

/// How many of an image's pixels are of a colour.
qsizetype pixelsOf(const QImage& image, QRgb colour)
{
    // The comparison includes the alpha. Pixels of an RGB32 image read as opaque, so a colour with
    // any other alpha would never be found in one.
    qsizetype count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    }
    return count;
}

QStringList counts()
{
    QStringList counts;
    // Running through every number up to 1200 puts each digit in each place of a three-digit
    // count, next to every other digit. The longer and negative ones below add the widths of five
    // digits and the minus sign.
    for (int count = 0; count <= 1200; ++count)
        counts << QString::number(count);
    for (const int count : {4096, 12345, 54321, 80000, 99999, -1, -275, -80000})
        counts << QString::number(count);
    return counts;
}

} // namespace

TEST(CountText, DrawsEveryCountAsQtDrawsItCentredInItsBox)
{
    Theme::apply();
    const QFont app = boldOf(QApplication::font());
    QFont large = app;
    large.setPixelSize(17);
    const QFont other = boldOf(QFont("DejaVu Sans", 11));
    // A box of odd and of even width and height puts the count on half pixels as well as whole ones.
    const std::vector<Drawing> drawings{
        {app, 1, {52, 28}, {0, 0}, QColor(0x2e8b57), Qt::white},
        {app, 1, {51, 27}, {3, 5}, QColor(0xffd966), QColor(0x1c2433)},
        {large, 1, {53, 29}, {1, 2}, QColor(0xf1f3f6), QColor(0x1c2433)},
        {other, 1, {52, 28}, {2, 1}, QColor(0x4a6fa5), Qt::white},
        {app, 2, {52, 28}, {2, 3}, QColor(0x2e8b57), Qt::white},
        {app, 1.5, {51, 28}, {1, 1}, QColor(0xffd966), QColor(0x1c2433)},
        {other, 2, {51, 27}, {0, 0}, QColor(0x4a6fa5), Qt::white},
        // Cut through the count's middle.
        {app, 1, {52, 28}, {2, 2}, QColor(0x2e8b57), Qt::white, QRect(0, 0, 27, 16)},
        {app, 1, {52, 28}, {0, 0}, QColor(0xf1f3f6), QColor(0x801c2433)},
        {app, 1, {52, 28}, {1, 1}, QColor(0x2e8b57), Qt::white, {}, false},
    };
    const QStringList texts = counts();
    // One CountText serves all the drawings. Whatever it keeps from one font, scale, pen or ground
    // must not be used for the next, or the images would differ.
    board::CountText count;
    for (const Drawing& drawing : drawings) {
        // The ground lies under the whole box: a rim of a pixel keeps the count's pictures off its edge all the same.
        const board::CountText::Ground ground{drawing.ground.rgba(), 1};
        for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            int differing = 0;
            for (const QString& text : texts) {
                const QImage byQt = drawn(drawing, format, [&](QPainter& painter, const QRect& box) {
                    painter.drawText(box, Qt::AlignCenter, text);
                });
                // Drawn as a run of glyphs, and copied from the glyphs' pictures on the ground.
                for (const auto& on : {std::optional<board::CountText::Ground>(), std::optional(ground)}) {
                    const QImage placed = drawn(drawing, format, [&](QPainter& painter, const QRect& box) {
                        count.draw(painter, box, text, on);
                    });
                    // The counter goes up for every differing image, but only the first three in
                    // each format are described, so a general failure does not flood the log with
                    // thousands of messages.
                    if (placed != byQt && ++differing <= 3) {
                        ADD_FAILURE() << qPrintable(text) << (on ? " on its ground" : "") << " in "
                                      << qPrintable(drawing.font.family()) << " " << drawing.font.pixelSize()
                                      << "px at scale " << drawing.scale << " in a box of " << drawing.box.width()
                                      << "x" << drawing.box.height() << ", format " << format;
                    }
                }
            }
            EXPECT_EQ(differing, 0);
        }
    }
}

TEST(CountText, LeavesWhatItCannotPlaceToQt)
{
    Theme::apply();
    // Texts of other characters, and counts too wide for their box, which Qt clips to it.
    const Drawing narrow{boldOf(QApplication::font()), 1, {20, 28}, {4, 4}, QColor(0x2e8b57), Qt::white};
    board::CountText count;
    for (const QString text : {"1 234", "12,345", "합계 7", "1234567", "+5", ""}) {
        const QImage byQt = drawn(narrow, QImage::Format_RGB32, [&](QPainter& painter, const QRect& box) {
            painter.drawText(box, Qt::AlignCenter, text);
        });
        // No ground is passed, so copied pictures play no part here, and the result has to match
        // Qt's own clipping at the edges of the 20 pixel wide box.
        EXPECT_EQ(drawn(narrow, QImage::Format_RGB32,
                        [&](QPainter& painter, const QRect& box) { count.draw(painter, box, text); }),
                  byQt)
            << qPrintable(text);
    }
}

TEST(CountText, CopiesPicturesOnlyOfWhatItsPicturesHold)
{
    Theme::apply();
    // Where the pictures are copied, the ground that they were drawn on shows around the digits, not the image's.
    const QColor fill(0x2e8b57);
    // Red appears nowhere else in these drawings, since the image is filled with green. Red pixels
    // therefore prove that pictures were copied, and an image equal to Qt's proves that the ground
    // was ignored.
    const QRgb ground = qRgb(255, 0, 0);
    const QFont counters = boldOf(QApplication::font());
    const auto changed = [&counters](auto change) {
        QFont font = counters;
        change(font);
        return font;
    };
    QLinearGradient gradient(0, 0, 52, 0);
    gradient.setColorAt(0, Qt::yellow);
    gradient.setColorAt(1, Qt::blue);
    struct Case {
        const char* name;
        QFont font;
        QPen pen;
        QPainter::RenderHint hint;
        bool copied;
    };
    const std::vector<Case> cases{
        {"a counter's font", counters, QPen(Qt::white), {}, true},
        {"a font that the desktop may smooth by subpixels",
         changed([](QFont& font) { font.setStyleStrategy(QFont::PreferDefault); }),
         QPen(Qt::white),
         {},
         false},
        {"underlined", changed([](QFont& font) { font.setUnderline(true); }), QPen(Qt::white), {}, false},
        {"struck out", changed([](QFont& font) { font.setStrikeOut(true); }), QPen(Qt::white), {}, false},
        {"overlined", changed([](QFont& font) { font.setOverline(true); }), QPen(Qt::white), {}, false},
        {"a gradient pen", counters, QPen(QBrush(gradient), 1), {}, false},
        {"no pen", counters, QPen(Qt::NoPen), {}, false},
        {"upright subpixel places", counters, QPen(Qt::white), QPainter::VerticalSubpixelPositioning, false},
    };
    // The first case fills this object with pictures for the counter's font. The cases after it
    // differ by as little as an underline or a pen, and must not be given those pictures.
    board::CountText count;
    for (const Case& with : cases) {
        const auto drawnWith = [&](const std::function<void(QPainter&, const QRect&)>& text) {
            QImage image(60, 36, QImage::Format_RGB32);
            image.fill(fill);
            QPainter painter(&image);
            painter.translate(4, 4);
            painter.setFont(with.font);
            painter.setPen(with.pen);
            // An empty hint converts to false, so the painter keeps its default hints except in
            // the last case.
            if (with.hint)
                painter.setRenderHint(with.hint);
            text(painter, QRect(0, 0, 52, 28));
            return image;
        };
        for (const QString text : {"7", "41", "250", "-3"}) {
            const QImage byQt =
                drawnWith([&](QPainter& painter, const QRect& box) { painter.drawText(box, Qt::AlignCenter, text); });
            const QImage onItsGround = drawnWith([&](QPainter& painter, const QRect& box) {
                count.draw(painter, box, text, board::CountText::Ground{ground, 1});
            });
            if (with.copied) {
                EXPECT_GT(pixelsOf(onItsGround, ground), 0) << with.name << " " << qPrintable(text);
                // On the image's own colour the copies are what Qt draws.
                EXPECT_EQ(drawnWith([&](QPainter& painter, const QRect& box) {
                              count.draw(painter, box, text, board::CountText::Ground{fill.rgb(), 1});
                          }),
                          byQt)
                    << with.name << " " << qPrintable(text);
            } else {
                // The ground passed in is the wrong colour for this image, so equality with Qt
                // holds only if nothing was copied.
                EXPECT_EQ(onItsGround, byQt) << with.name << " " << qPrintable(text);
            }
        }
    }
}

TEST(CountText, MeasuresAFontAgainAtAnotherResolution)
{
    Theme::apply();
    QFont font = boldOf(QApplication::font());
    // The size is in points because it then depends on the image's resolution: 10 points are about
    // 13.3 pixels at 96 dots an inch and 26.7 at 192. A size in pixels would be the same at both
    // and show nothing.
    font.setPointSize(10);
    const auto drawnAt = [&font](board::CountText& count, int dotsPerMetre, const QString& text) {
        QImage image(90, 50, QImage::Format_RGB32);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        image.fill(QColor(0x2e8b57));
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::white);
        count.draw(painter, QRect(2, 2, 84, 44), text, board::CountText::Ground{0xff2e8b57, 1});
        return image;
    };
    // 96 and 192 dots an inch.
    constexpr int Low = 3780;
    constexpr int High = 7559;
    for (const QString text : {"0", "12", "345", "6789"}) {
        board::CountText count;
        // This image is thrown away. The call is there to make the object measure the font at the
        // low resolution, which the next drawing must not reuse.
        drawnAt(count, Low, text);
        board::CountText fresh;
        EXPECT_EQ(drawnAt(count, High, text), drawnAt(fresh, High, text)) << qPrintable(text);
    }
}

TEST(CountText, PlacesCharactersByTheirOwnAdvancesOnlyWhereNoPairIsKerned)
{
    // A "1" is 5 pixels wide and every other character 7.25; a pair is as wide as its two but "17".
    const auto widths = [](qreal seventeen) {
        return [seventeen](const QString& text) {
            // "17" adds up to 5 + 7.25 = 12.25 from its two characters. A width of 11.75 for the
            // pair means that it is kerned by half a pixel, so placing each character by its own
            // advance would put the 7 too far right.
            if (text == "17")
                return seventeen;
            qreal width = 0;
            for (const QChar character : text)
                width += character == u'1' ? 5.0 : 7.25;
            return width;
        };
    };
    EXPECT_TRUE(board::CountText::advancesAdd(widths(12.25)));
    EXPECT_FALSE(board::CountText::advancesAdd(widths(11.75)));
    // Here the pair "-1" is 8.5 wide instead of 9, so pairs with the minus sign have to be
    // examined as well as pairs of digits.
    EXPECT_FALSE(
        board::CountText::advancesAdd([](const QString& text) { return text == "-1" ? 8.5 : 4.5 * text.size(); }));
    EXPECT_TRUE(board::CountText::advancesAdd([](const QString& text) { return 4.5 * text.size(); }));
}

/// A widget that paints what a test gives it.
class Painted : public QWidget {
public:
    explicit Painted(std::function<void(QPainter&, const QRect&)> paint)
        : m_paint(std::move(paint))
    {
        resize(52, 28);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_paint(painter, rect());
    }

private:
    std::function<void(QPainter&, const QRect&)> m_paint;
};

TEST(CountTextOnWidgets, DrawsACountAsQtDrawsItOnAWidget)
{
    // Qt draws a font on a widget in the desktop's smoothing, which may be by subpixels, and on an image in grey.
    Theme::apply();
    QFont any = QApplication::font();
    any.setBold(true);
    const QColor ground(0x1a2334);
    for (const QFont& font : {boldOf(QApplication::font()), any}) {
        board::CountText count;
        QString text;
        const auto painting = [&](bool byQt) {
            // byQt is copied because it is a parameter of the outer lambda, which has returned by
            // the time the widget paints. The text is held by reference, so that each new number
            // reaches both widgets without building them again.
            return [&, byQt](QPainter& painter, const QRect& box) {
                painter.fillRect(box, ground);
                painter.setFont(font);
                painter.setPen(Qt::white);
                if (byQt)
                    painter.drawText(box, Qt::AlignCenter, text);
                else
                    count.draw(painter, box, text, board::CountText::Ground{ground.rgba(), 1});
            };
        };
        Painted placed(painting(false));
        Painted byQt(painting(true));
        int differing = 0;
        for (int number = 0; number <= 300; ++number) {
            text = QString::number(number);
            // grab() calls paintEvent() at once, without the widget being shown, so each picture
            // has the text just set.
            differing += placed.grab().toImage() != byQt.grab().toImage();
        }
        EXPECT_EQ(differing, 0) << (font.styleStrategy() & QFont::NoSubpixelAntialias ? "grey" : "the desktop's");
    }
}

/// A counter reads its colour from the settings.
class CountersText : public SessionTest {};

TEST_F(CountersText, ShowACountAsQtDrawsItOnTheCountersBox)
{
    // The total's box is dark under a white count; the completed orders' is light under a dark one.
    struct Counter {
        std::optional<board::StatusKind> kind;
        QColor pen;
        QRgb ground;
    };
    const std::vector<Counter> counters{{std::nullopt, QColor(0xffffff), 0xff1a2334},
                                        {board::StatusKind::Completed, QColor(0x1c2433), 0xff80ffff}};
    for (const auto& [kind, pen, ground] : counters) {
        board::StatusCounter counter("CLB_CNT", kind);
        counter.resize(52, 28);
        for (const qreal scale : {1.0, 2.0}) {
            const auto rendered = [&counter, scale] {
                QImage image(counter.size() * scale, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(scale);
                image.fill(Qt::white);
                counter.render(&image);
                return image;
            };
            // The counter is rendered without a text first, which gives its box alone; Qt's count
            // is then painted over that to make the expected image.
            counter.setText("");
            const QImage box = rendered();
            for (const QString count : {"0", "7", "41", "1234", "80000", "-12"}) {
                counter.setText(count);
                // QImage shares its data until it is written to, so painting on this copy leaves
                // the empty box intact for the next count.
                QImage expected = box;
                QPainter painter(&expected);
                painter.setFont(boldOf(counter.font()));
                painter.setPen(pen);
                painter.drawText(counter.rect(), Qt::AlignCenter, count);
                painter.end();
                const QImage shown = rendered();
                EXPECT_EQ(shown, expected) << qPrintable(count) << " at scale " << scale;
                // Beside the count lies the box's own colour; a digit's stem is the pen's.
                EXPECT_EQ(shown.pixel(QPoint(6, 14) * scale), ground) << qPrintable(count);
                // At scale 1 the row is exactly 52 pixels long, the bound used in the search
                // below. Reading it as QRgb fits the 32-bit format, and an opaque pen colour is
                // the same premultiplied or not.
                if (scale == 1) {
                    const QImage middle = shown.copy(0, 14, 52, 1);
                    const auto* row = reinterpret_cast<const QRgb*>(middle.constScanLine(0));
                    EXPECT_NE(std::find(row, row + 52, pen.rgba()), row + 52) << qPrintable(count);
                }
            }
        }
    }
}

TEST_F(CountersText, ACountersNewFontIsTheOneItsCountIsDrawnIn)
{
    board::StatusCounter counter("CLB_CNT", std::nullopt);
    counter.resize(52, 28);
    const auto rendered = [&counter] {
        QImage image(counter.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        counter.render(&image);
        return image;
    };
    // Each font sets its size itself, which the one before it must not leave behind.
    for (const int pixels : {17, 9, 13}) {
        QFont font = counter.font();
        font.setPixelSize(pixels);
        counter.setFont(font);
        counter.setText("");
        QImage expected = rendered();
        counter.setText("41");
        QPainter painter(&expected);
        painter.setFont(boldOf(font));
        painter.setPen(QColor(0xffffff));
        painter.drawText(counter.rect(), Qt::AlignCenter, "41");
        painter.end();
        EXPECT_EQ(rendered(), expected) << pixels << " pixels";
    }
}
