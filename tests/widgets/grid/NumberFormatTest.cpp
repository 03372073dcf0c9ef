/*
 * Feeds numbers and numeric texts through NumberFormat and CellValue and compares the results with
 * fixed texts and integers. The tables pair an input with its result, and the cases at the edges
 * of qint64 and double are there to catch a detour through a type that cannot hold the value.
 */
#include "widgets/grid/NumberFormat.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <limits>

TEST(NumberFormat, WritesNumbersAndNumericTexts)
{
    // Halves round away from zero (2.5 gives 3), and a value that rounds to zero loses its minus.
    // A second section brings its own sign; without one the minus goes before the whole text, as
    // in "-전체: 12". 9007199254740993 is 2^53 + 1, which a double cannot hold, and the smallest
    // qint64 has no positive counterpart.
    const struct {
        const char* pattern;
        CellValue value;
        const char* expected;
    } cases[] = {
        {",0", 1234567, "1,234,567"},
        {",0", "-123456", "-123,456"},
        {",0", "12,000", "12,000"},
        {",0", 9007199254740993, "9,007,199,254,740,993"},
        {",0", 2.5, "3"},
        {",0", -0.2, "0"},
        {",0", "", ""},
        {",0", "없음", "없음"},
        {",0.", "1500", "1,500"},
        {",0;-,0", -1000, "-1,000"},
        {"#,##0", 0, "0"},
        {"0.000Km", "1.5", "1.500Km"},
        {"0.000Km", 12, "12.000Km"},
        {"0분;-0분", -5, "-5분"},
        {",0분;-,0분", 1200, "1,200분"},
        {",0.0#", 33.333, "33.33"},
        {",0.0#", 50.0, "50.0"},
        {"전체: 0", 12, "전체: 12"},
        {"", 0.25, "0.25"},
        {",0", -999999, "-999,999"},
        {",0", std::numeric_limits<qint64>::min(), "-9,223,372,036,854,775,808"},
        {",0000", 5, "0,005"},
        {"0.0#", 7, "7.0"},
        {"0.00", -3, "-3.00"},
        {"전체: 0", -12, "-전체: 12"},
        {"0분;-0분", 0, "0분"},
    };
    for (const auto& [pattern, value, expected] : cases)
        EXPECT_EQ(NumberFormat(pattern).text(value), expected) << pattern;
}

TEST(NumberFormat, QuotesItsTextsForSpreadsheets)
{
    // Literal text is put in quotes, the minus included, while the semicolon between the sections
    // stays bare.
    EXPECT_EQ(NumberFormat(",0분;-,0분").spreadsheetPattern(), R"(#,##0"분";"-"#,##0"분")");
    EXPECT_EQ(NumberFormat(",0.0#").spreadsheetPattern(), "#,##0.0#");
}

TEST(CellValue, AWholeNumberOfARealThatNoIntegerHoldsIsNone)
{
    // The largest qint64 as text must come through exactly, since as a double it would round up to
    // 2^63 and be out of range.
    const struct {
        CellValue value;
        qint64 whole;
    } cases[] = {
        {2999.7, 3000},
        {-2.5, -3},
        {"1500", 1500},
        {"9223372036854775807", 9223372036854775807},
        {1e30, 0},
        {"1e30", 0},
        {"1000000000000000000000000000000", 0},
        {-1e19, 0},
        {"-1e19", 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& [value, whole] : cases)
        EXPECT_EQ(value.toInteger(), whole) << value.toText().toStdString();
}
