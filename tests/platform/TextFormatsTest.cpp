/*
 * Pins down two text formats: the Korean code page 949, by its bytes, lengths and cuts, and
 * colours written as names or numbers. Both are checked by fixed pairs of input and output.
 */
#include "platform/ColorText.h"
#include "platform/Cp949.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

using namespace platform;

TEST(Cp949, EncodesRareSyllablesAndLeavesControlCodesAlone)
{
    const std::pair<QString, QByteArray> cases[] = {
        {"", ""},
        {"가A", "b0a141"},
        {"똠", "8c63"},
        {"│", "a6a2"},
        {"\x1b\x1c\x1a\x7f\\", "1b1c1a7f5c"},
        {QString(QChar(0)) + "@", "0040"},
    };
    for (const auto& [text, hex] : cases) {
        EXPECT_EQ(toCp949(text).toHex(), hex);
        EXPECT_EQ(fromCp949(QByteArray::fromHex(hex)), text);
        EXPECT_EQ(cp949Length(text), hex.size() / 2);
    }
}

TEST(Cp949, AMissingCharacterIsOneQuestionMark)
{
    EXPECT_EQ(toCp949(u"a😀é가"), "a??\xB0\xA1");
    // 1 + 1 + 1 + 2 bytes: the emoji takes two UTF-16 units but becomes one question mark, and so
    // does the half of it that first(2) leaves below.
    EXPECT_EQ(cp949Length(u"a😀é가"), 5);
    EXPECT_EQ(toCp949(QString("a😀").first(2)), "a?");
    // What went before leaves nothing behind for the next text.
    EXPECT_EQ(toCp949(u"가"), "\xB0\xA1");
}

TEST(Cp949, CutsBetweenCharacters)
{
    EXPECT_EQ(cutToCp949Bytes("a가나", 5), "a가나");
    // "a가나" takes 1 + 2 + 2 bytes; a limit of 4 would split the last syllable, so 3 bytes are
    // kept.
    EXPECT_EQ(cutToCp949Bytes("a가나", 4), "a가");
    EXPECT_EQ(cutToCp949Bytes("가", 1), "");
    EXPECT_EQ(cutToCp949Bytes("a😀b", 2), "a😀");
}

TEST(ColorText, ReadsNamesAndNumbersWithBlueFirst)
{
    EXPECT_EQ(parseColorText(u" CLRED "), QColor(255, 0, 0));
    EXPECT_EQ(parseColorText(u"clWindow"), QColor(255, 255, 255));
    // Read as blue 00, green 80, red FF. The decimal 16777088 below is FFFF80: blue 255, green
    // 255, red 128.
    EXPECT_EQ(parseColorText(u"$000080FF"), QColor(255, 128, 0));
    EXPECT_EQ(parseColorText(u"16777088"), QColor(128, 255, 255));
    for (const QString text : {"", "$", "red", "-1", "$01000000"})
        EXPECT_EQ(parseColorText(text), std::nullopt) << qPrintable(text);
}

TEST(ColorText, WritesANameWhereThereIsOne)
{
    // clWindow reads as the same white, so a colour does not keep the name it was read from.
    EXPECT_EQ(colorText(QColor(255, 255, 255)), "clWhite");
    EXPECT_EQ(colorText(QColor(255, 128, 0)), "$000080FF");
}
