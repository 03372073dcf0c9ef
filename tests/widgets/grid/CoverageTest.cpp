#include "widgets/grid/Coverage.h"
#include "widgets/grid/GlyphLine.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

namespace {

/// The other ways than one pixel at a time that this processor has.
std::vector<CoverageLanes> wideLanes()
{
    std::vector<CoverageLanes> lanes;
    if (fastestCoverageLanes() == CoverageLanes::Blocks16)
        lanes.push_back(CoverageLanes::Blocks16);
    return lanes;
}

/// Every pair of a coverage over another, 256 pixels to a row, each row starting one pixel further on, so that the
/// rows end in every length of a part block.
struct AllPairs {
    static constexpr int Width = 256;
    static constexpr int Rows = 256;
    static constexpr int BytesPerLine = Width + 16;

    std::vector<uchar> over = std::vector<uchar>(BytesPerLine * Rows);
    std::vector<uchar> under = std::vector<uchar>(BytesPerLine * Rows);

    AllPairs()
    {
        for (int y = 0; y < Rows; ++y) {
            for (int x = 0; x < Width; ++x) {
                over[y * BytesPerLine + y % 16 + x] = static_cast<uchar>(x);
                under[y * BytesPerLine + y % 16 + x] = static_cast<uchar>(y);
            }
        }
    }

    /// The pixels under after laying over on them, in rows of 256 beginning where the row's first pair does.
    std::vector<uchar> laid(CoverageLanes lanes, int width = Width) const
    {
        std::vector<uchar> result = under;
        for (int y = 0; y < Rows; ++y) {
            layCoverage({over.data() + y * BytesPerLine + y % 16, BytesPerLine},
                        {result.data() + y * BytesPerLine + y % 16, BytesPerLine}, {width, 1}, lanes);
        }
        return result;
    }
};

/// What a line's coverage holds, row by row.
std::vector<uchar> bytesOf(const GlyphLine::Line& line)
{
    std::vector<uchar> bytes;
    for (int y = 0; y < line.size.height(); ++y)
        bytes.insert(bytes.end(), line.coverage + y * line.bytesPerLine,
                     line.coverage + y * line.bytesPerLine + line.size.width());
    return bytes;
}

struct Composed {
    std::vector<uchar> bytes;
    QSize size;
    QRect ink;

    bool operator==(const Composed&) const = default;
};

std::optional<Composed> composed(GlyphLine& glyphs, const QString& text, int maxWidth, qreal scale)
{
    const std::optional<GlyphLine::Line> line = glyphs.compose(text, maxWidth, scale);
    if (!line)
        return std::nullopt;
    return Composed{bytesOf(*line), line->size, line->ink};
}

GlyphLine composerOf(const QFont& font, CoverageLanes lanes)
{
    GlyphLine glyphs(lanes);
    glyphs.setFont(font);
    return glyphs;
}

} // namespace

TEST(Coverage, LaysEveryPairOfCoveragesAsOneAtATimeDoes)
{
    const AllPairs pairs;
    const std::vector<uchar> plain = pairs.laid(CoverageLanes::Bytes);
    // Over bare, under bare, both, a full one over another, and halves.
    const struct {
        int over, under, laid;
    } cases[] = {{0, 77, 77}, {77, 0, 77}, {0, 0, 0}, {255, 10, 255}, {1, 1, 2}, {128, 128, 192}, {100, 200, 222}};
    for (const auto& each : cases) {
        const int at = each.under * AllPairs::BytesPerLine + each.under % 16 + each.over;
        EXPECT_EQ(plain[at], each.laid) << each.over << " over " << each.under;
    }

    for (const CoverageLanes lanes : wideLanes()) {
        // All pairs, and rows that end in a part of a block.
        for (const int width : {AllPairs::Width, AllPairs::Width - 1, AllPairs::Width - 15}) {
            const std::vector<uchar> wide = pairs.laid(lanes, width);
            const std::vector<uchar> expected =
                width == AllPairs::Width ? plain : pairs.laid(CoverageLanes::Bytes, width);
            ASSERT_EQ(wide.size(), expected.size());
            for (size_t at = 0; at < wide.size(); ++at) {
                ASSERT_EQ(wide[at], expected[at])
                    << "over " << int(pairs.over[at]) << " under " << int(pairs.under[at]) << " in rows of " << width;
            }
        }
    }
}

TEST(Coverage, LaysGlyphsSideBySideAsOneAtATimeDoes)
{
    // Where at each pixel one of the two is bare, as between glyphs side by side, each pixel is the inked one's, in
    // whole blocks, half blocks and what is left; a pixel that both cover is blended.
    const struct {
        std::vector<uchar> over, under, laid;
    } cases[] = {
        {{0, 200, 0, 255, 1, 0, 0, 90, 0, 0, 0, 0, 0, 0, 0, 7},
         {77, 0, 128, 0, 0, 3, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {77, 200, 128, 255, 1, 3, 255, 90, 0, 0, 0, 0, 0, 0, 0, 7}},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 255, 254, 128, 127, 64, 63},
         {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 255, 254, 128, 127, 64, 63}},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 250, 0, 6},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0, 30, 0, 0, 0, 0, 0, 0, 5, 0},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 40, 30, 0, 0, 0, 0, 0, 250, 5, 6}},
        {{0, 0, 0, 0, 0, 0, 0, 128}, {255, 255, 255, 255, 255, 255, 255, 0}, {255, 255, 255, 255, 255, 255, 255, 128}},
        {{0, 0, 0, 0, 0, 0, 0, 128},
         {255, 255, 255, 255, 255, 255, 255, 128},
         {255, 255, 255, 255, 255, 255, 255, 192}},
    };
    for (const CoverageLanes lanes : std::vector{CoverageLanes::Bytes, fastestCoverageLanes()}) {
        for (const auto& each : cases) {
            const int width = static_cast<int>(each.over.size());
            std::vector<uchar> laid = each.under;
            layCoverage({each.over.data(), width}, {laid.data(), width}, {width, 1}, lanes);
            EXPECT_EQ(laid, each.laid) << width << " pixels in lanes " << int(lanes);
        }
    }
}

TEST(Coverage, TintsEveryCoverageOfEveryChannelAsOneAtATimeDoes)
{
    // Opaque colours hold every value in each colour channel, translucent ones every opacity.
    std::vector<QRgb> colours;
    for (int value = 0; value < 256; ++value) {
        colours.push_back(qRgb(value, 255 - value, (value * 37) % 256));
        colours.push_back(qRgba(255, 128, 0, value));
    }
    const struct {
        QRgb colour;
        int coverage;
        QRgb pixel;
    } cases[] = {{qRgb(0x1c, 0x24, 0x33), 128, 0x800e121a},
                 {qRgb(0x1c, 0x24, 0x33), 255, 0xff1c2433},
                 {qRgb(0x1c, 0x24, 0x33), 0, 0},
                 {qRgba(255, 0, 0, 128), 200, 0x64640000}};

    // Every coverage, in a row that begins one pixel into a block and ends in a part of one.
    constexpr int Width = 256 + 7;
    std::vector<uchar> coverage(Width + 1);
    for (int x = 0; x < Width; ++x)
        coverage[x + 1] = static_cast<uchar>(x);
    const auto tinted = [&](const Tint& tint, CoverageLanes lanes) {
        std::vector<QRgb> pixels(Width);
        tintCoverage({coverage.data() + 1, Width}, {pixels.data(), Width * 4}, {Width, 1}, tint, lanes);
        return pixels;
    };
    for (const auto& each : cases)
        EXPECT_EQ(tinted(Tint(each.colour), CoverageLanes::Bytes)[each.coverage], each.pixel) << each.coverage;

    for (const CoverageLanes lanes : wideLanes()) {
        for (const QRgb colour : colours) {
            const Tint tint(colour);
            const std::vector<QRgb> plain = tinted(tint, CoverageLanes::Bytes);
            const std::vector<QRgb> wide = tinted(tint, lanes);
            for (int x = 0; x < Width; ++x)
                ASSERT_EQ(wide[x], plain[x]) << std::hex << colour << " at coverage " << std::dec << (x % 256);
        }
        for (const auto& each : cases)
            EXPECT_EQ(tinted(Tint(each.colour), lanes)[each.coverage], each.pixel) << each.coverage;
    }
}

TEST(Coverage, LaysPicturesOverAGroundAsQtBlendsThemOnTheScreensImages)
{
    const auto laid = [](const std::vector<QRgb>& picture, QRgb ground, CoverageLanes lanes, int width) {
        std::vector<QRgb> result(picture.size(), 0);
        const auto bytes = static_cast<qsizetype>(picture.size() * sizeof(QRgb));
        layOverGround({picture.data(), bytes}, {result.data(), bytes}, {width, 1}, GroundShare(ground), lanes);
        return result;
    };
    // Worked out by hand; 152 at 26 is where Qt's division by 255 rounds otherwise than the coverage's.
    const struct {
        QRgb pixel, ground, laid;
    } literal[] = {
        {0x80000000, 0xffffffff, 0xff7f7f7f}, {0x40404040, 0xff000000, 0xff404040},
        {0x80800000, 0xff282c34, 0xff94161a}, {0x1a000000, 0xff989898, 0xff888888},
        {0x00000000, 0xffc8e6ff, 0xffc8e6ff}, {0xff1e3c78, 0xffc8e6ff, 0xff1e3c78},
    };
    for (const auto& each : literal) {
        EXPECT_EQ(laid({each.pixel}, each.ground, CoverageLanes::Bytes, 1)[0], each.laid) << std::hex << each.pixel;
        for (const CoverageLanes lanes : wideLanes())
            EXPECT_EQ(laid(std::vector<QRgb>(4, each.pixel), each.ground, lanes, 4)[3], each.laid)
                << std::hex << each.pixel;
    }

    // Every opacity of a few colours, opaque and translucent, as tinted lines hold them, then pixels of any
    // premultiplied colour; over many grounds, in rows that end in every length of a part block.
    std::vector<QRgb> picture;
    for (const QRgb colour : {0xff000000u, 0xffffffffu, 0xff1e3c78u, 0x80c81e1eu, 0xfffadc78u}) {
        const Tint tint(colour);
        picture.insert(picture.end(), tint.byOpacity.begin(), tint.byOpacity.end());
    }
    QRandomGenerator random(36);
    for (int count = 0; count < 4096; ++count) {
        const int alpha = random.bounded(256);
        picture.push_back(
            qRgba(random.bounded(alpha + 1), random.bounded(alpha + 1), random.bounded(alpha + 1), alpha));
    }
    std::vector<QRgb> grounds = {0xffffffff, 0xff000000, 0xff989898, 0xff282c34, 0xffc8e6ff, 0xfff0f4fa};
    for (int count = 0; count < 40; ++count)
        grounds.push_back(random.generate() | 0xff000000);
    const QImage ink(reinterpret_cast<const uchar*>(picture.data()), static_cast<int>(picture.size()), 1,
                     QImage::Format_ARGB32_Premultiplied);
    for (const QRgb ground : grounds) {
        for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            QImage blended(ink.size(), format);
            blended.fill(ground);
            QPainter(&blended).drawImage(0, 0, ink);
            const auto* byQt = reinterpret_cast<const QRgb*>(blended.constBits());
            const std::vector<QRgb> expected(byQt, byQt + picture.size());
            ASSERT_EQ(laid(picture, ground, CoverageLanes::Bytes, ink.width()), expected)
                << std::hex << ground << " " << format;
            for (const CoverageLanes lanes : wideLanes()) {
                for (const int width : {ink.width(), ink.width() - 1, ink.width() - 2, ink.width() - 3}) {
                    std::vector<QRgb> part = laid(picture, ground, lanes, width);
                    part.resize(width);
                    ASSERT_EQ(part, std::vector<QRgb>(expected.begin(), expected.begin() + width))
                        << std::hex << ground << " " << format << " " << width;
                }
            }
        }
    }
}

TEST(Coverage, WritesEveryCoverageOverAGroundAsQtBlendsTheLineInItsColourThere)
{
    // Worked out by hand: the colour, the ground, the coverage and the pixel on the screen. 26 of black over 152 is
    // where Qt's division by 255 rounds otherwise than the coverage's; a bare pixel leaves the ground.
    const struct {
        QRgb colour, ground;
        int coverage;
        QRgb pixel;
    } literal[] = {
        {0xff000000, 0xffffffff, 128, 0xff7f7f7f}, {0xffffffff, 0xff000000, 64, 0xff404040},
        {0x80ff0000, 0xff282c34, 255, 0xff94161a}, {0xff000000, 0xff989898, 26, 0xff888888},
        {0xff1e3c78, 0xffc8e6ff, 0, 0xffc8e6ff},   {0xff1e3c78, 0xffc8e6ff, 255, 0xff1e3c78},
    };
    // Every coverage, then each again in a run of sixteen and alone between bare pixels, on rows of every length of a
    // part of eight, each starting one byte further into its memory.
    std::vector<uchar> coverage;
    for (int value = 0; value < 256; ++value)
        coverage.push_back(static_cast<uchar>(value));
    for (int value = 0; value < 256; value += 15) {
        coverage.insert(coverage.end(), 16, static_cast<uchar>(value));
        coverage.insert(coverage.end(), {0, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<uchar>(value), 0, 0, 0});
    }
    const int width = static_cast<int>(coverage.size());
    constexpr int Rows = 8;
    const qsizetype bytesPerLine = width + Rows;
    std::vector<uchar> rows(bytesPerLine * Rows);
    for (int y = 0; y < Rows; ++y)
        std::copy(coverage.begin(), coverage.end() - y, rows.begin() + y * bytesPerLine + y);
    const auto written = [&](QRgb colour, QRgb ground, QImage::Format format) {
        // The ground lies under the line; past the end of each row, a colour that nothing writes.
        QImage screen(width, Rows, format);
        screen.fill(ground);
        for (int y = 0; y < Rows; ++y) {
            for (int x = width - y; x < width; ++x)
                screen.setPixel(x, y, 0xff0000ff);
            paintCoverage({rows.data() + y * bytesPerLine + y, bytesPerLine},
                          {reinterpret_cast<QRgb*>(screen.scanLine(y)), screen.bytesPerLine()}, {width - y, 1},
                          GroundTint(Tint(colour), GroundShare(ground)));
        }
        return screen;
    };
    for (const auto& each : literal) {
        for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
            EXPECT_EQ(written(each.colour, each.ground, format).pixel(each.coverage, 0), each.pixel)
                << std::hex << each.colour << " over " << each.ground;
    }

    // Qt blends the line tinted in its colour over the ground.
    std::vector<QRgb> colours = {0xff000000, 0xffffffff, 0xff1e3c78, 0x80c81e1e, 0x01ffffff, 0xfe102030};
    std::vector<QRgb> grounds = {0xffffffff, 0xff000000, 0xff989898, 0xff282c34, 0xffc8e6ff, 0xffeff3f9};
    QRandomGenerator random(36);
    for (int count = 0; count < 12; ++count) {
        colours.push_back(random.generate());
        grounds.push_back(random.generate() | 0xff000000);
    }
    for (const QRgb colour : colours) {
        QImage line(width, Rows, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < Rows; ++y) {
            tintCoverage({rows.data() + y * bytesPerLine + y, bytesPerLine},
                         {reinterpret_cast<QRgb*>(line.scanLine(y)), line.bytesPerLine()}, {width, 1}, Tint(colour),
                         CoverageLanes::Bytes);
        }
        for (const QRgb ground : grounds) {
            for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
                QImage blended(width, Rows, format);
                blended.fill(ground);
                QPainter(&blended).drawImage(0, 0, line);
                const QImage screen = written(colour, ground, format);
                for (int y = 0; y < Rows; ++y) {
                    for (int x = 0; x < width; ++x) {
                        ASSERT_EQ(screen.pixel(x, y), x < width - y ? blended.pixel(x, y) : 0xff0000ff)
                            << std::hex << colour << " over " << ground << " at " << std::dec << x << ", " << y
                            << " in " << format;
                    }
                }
            }
        }
    }
}

TEST(GlyphLine, PutsLinesTogetherSixteenPixelsAtATimeAsOnePixelAtATime)
{
    // Glyphs whose ink overlaps its neighbours', that stand out of the line's left and right edges, long lines that
    // make the composer's room grow, and a blank line.
    const QString texts[] = {"ffjj//\\\\WAVE fj",
                             "jump",
                             "lf/",
                             "한글한글 으뜸식당",
                             "Test 1a2b [x] 010-9000-2215",
                             "VAVAWAYTjyjff__--//",
                             "rrrnnnmmm",
                             QString("서울특별시 강남구 테헤란로 ").repeated(8),
                             "   "};
    // A large italic overlaps its neighbours most.
    const QFont fonts[] = {QFont("DejaVu Sans", 9), QApplication::font(), QFont("DejaVu Sans", 11, QFont::Bold),
                           QFont("DejaVu Serif", 20, QFont::Bold, true)};
    for (const QFont& font : fonts) {
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            for (const CoverageLanes lanes : wideLanes()) {
                GlyphLine plain = composerOf(font, CoverageLanes::Bytes);
                GlyphLine wide = composerOf(font, lanes);
                for (const QString& text : texts) {
                    const std::optional<Composed> expected = composed(plain, text, 10000, scale);
                    if (!expected)
                        continue; // a font without Hangul
                    const QString what = font.family() + " at " + QString::number(scale) + ": " + text;
                    EXPECT_EQ(composed(wide, text, 10000, scale), expected) << what.toStdString();
                    // Cut where the line is wider than its room, and not where it is as wide.
                    const int width = composed(plain, text, 10000, 1)->size.width();
                    EXPECT_EQ(composed(wide, text, width, scale), expected) << what.toStdString();
                    EXPECT_EQ(composed(wide, text, width - 1, scale), std::nullopt) << what.toStdString();
                    EXPECT_EQ(composed(plain, text, width - 1, scale), std::nullopt) << what.toStdString();
                }
            }
        }
    }
}

TEST(GlyphLine, ALineLeavesNothingOfTheLinesBefore)
{
    const QFont font("DejaVu Sans", 9);
    const struct {
        QString before, line;
    } cases[] = {{"WWWWWWWWWWWWWWWW", "i"}, {"jjjj", "ll"}, {QString("M").repeated(300), "MM"}, {"__", " "}};
    for (const qreal scale : {1.0, 2.0}) {
        for (const auto& each : cases) {
            GlyphLine used = composerOf(font, fastestCoverageLanes());
            ASSERT_TRUE(used.compose(each.before, 10000, scale));
            // One that is cut after some of its glyphs, or not composed, has laid glyphs too.
            GlyphLine measure = composerOf(font, fastestCoverageLanes());
            const QString firstHalf = each.before.left(std::max<qsizetype>(1, each.before.size() / 2));
            const int halfWidth = qRound(measure.compose(firstHalf, 10000, scale)->size.width() / scale);
            EXPECT_FALSE(used.compose(each.before, halfWidth, scale).has_value()) << each.before.toStdString();
            used.compose(each.before + "①", 10000, scale);
            GlyphLine fresh = composerOf(font, fastestCoverageLanes());
            const std::optional<Composed> expected = composed(fresh, each.line, 10000, scale);
            ASSERT_TRUE(expected);
            EXPECT_EQ(composed(used, each.line, 10000, scale), expected) << each.line.toStdString() << " at " << scale;
        }
    }
}

TEST(GlyphLine, ATallerLineAddsRowsToItsMemoryAndNotWidth)
{
    // A grid's font grows step by step, or its window moves to a screen of a larger scale: each line is taller.
    GlyphLine glyphs;
    for (int pixels = 10; pixels <= 30; pixels += 2) {
        QFont font("DejaVu Sans");
        font.setPixelSize(pixels);
        glyphs.setFont(font);
        const std::optional<GlyphLine::Line> line = glyphs.compose(u"Wj", 10000, 1);
        ASSERT_TRUE(line);
        EXPECT_LT(line->size.width(), 60) << pixels;
        EXPECT_LE(line->bytesPerLine, 256) << pixels << " px, a line " << line->size.width() << " wide";
    }
}

TEST(GlyphLine, TakesEachGlyphFromTheFontOfTheTime)
{
    // The glyphs found for a line are looked up again for the next; a new font has glyphs of its own.
    QFont large = QApplication::font();
    large.setPixelSize(19);
    large.setBold(true);
    const QFont fonts[] = {QFont("DejaVu Sans", 9), QApplication::font(), large, QFont("DejaVu Serif", 11)};
    GlyphLine glyphs;
    int composedLines = 0;
    for (const QFont& font : fonts) {
        glyphs.setFont(font);
        GlyphLine fresh = composerOf(font, fastestCoverageLanes());
        for (const QString text : {"010-9000-2215 jj", "배달 010-9000-2215"}) {
            const std::optional<Composed> expected = composed(fresh, text, 10000, 1);
            if (!expected)
                continue; // a font without Hangul
            ++composedLines;
            EXPECT_EQ(composed(glyphs, text, 10000, 1), expected) << font.family().toStdString();
            EXPECT_EQ(composed(glyphs, text, 10000, 1), expected) << font.family().toStdString();
        }
    }
    EXPECT_GE(composedLines, 4);
}

TEST(GlyphLine, KeepsComposingAsAFreshComposerDoesWhileItsCacheTurnsOver)
{
    // More glyphs than a generation of the cache holds, at three scales: glyphs are dropped with the older generation
    // and brought back from it, and every line still comes out as a composer that has seen nothing else would put it.
    static_assert(!std::is_copy_constructible_v<GlyphLine>,
                  "a copy would share the cache that the found glyphs point into");
    const QFont fonts[] = {QFont("Noto Sans CJK KR", 9), QFont("Noto Serif CJK KR", 14, QFont::Bold)};
    quint32 seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525U + 1013904223U;
        return seed >> 8;
    };
    constexpr int Lines = 6000;
    constexpr int LinesPerReference = 200; // too few glyphs for the reference's own cache to turn over
    int compared = 0;
    for (const QFont& font : fonts) {
        GlyphLine used = composerOf(font, fastestCoverageLanes());
        std::optional<GlyphLine> reference;
        for (int line = 0; line < Lines; ++line) {
            if (line % LinesPerReference == 0)
                reference.emplace(composerOf(font, CoverageLanes::Bytes));
            QString text;
            for (int length = 1 + static_cast<int>(next() % 12); length > 0; --length) {
                const unsigned kind = next() % 4;
                if (kind == 0)
                    text += QChar(static_cast<char16_t>(0xAC00 + next() % 1500));
                else if (kind == 1)
                    text += QChar(u"0Pp jfW/"[next() % 8]);
                else
                    text += QChar(static_cast<char16_t>(u' ' + next() % 95));
            }
            const qreal scale = next() % 3 == 0 ? 2.0 : (next() % 2 == 0 ? 1.0 : 1.5);
            const std::optional<Composed> expected = composed(*reference, text, 10000, scale);
            if (!expected)
                continue;
            ++compared;
            ASSERT_EQ(composed(used, text, 10000, scale), expected) << text.toStdString() << " at " << scale;
        }
    }
    EXPECT_GE(compared, 10000);
}
