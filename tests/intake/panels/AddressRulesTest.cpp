/*
 * Checks the text rules behind the frequent places without any window: splitting a search text
 * into dong and land number, editing that number by key, and sorting initials into ranges. The
 * cases are tables, each row run through one function.
 */
#include "intake/address/FrequentPlaces.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

using namespace intake;

TEST(FrequentPlaces, ReadsTheDongAndTheLandNumberFromTheSearchText)
{
    const std::array<QString, 3> cases[] = {
        {"  ", "", ""},
        {"역삼동 ", "역삼동", ""},
        {"역삼동 12-3", "역삼동", "12-3"},
        {"역삼동 12번", "역삼동 12번", ""},
        {"역삼동 -", "역삼동 -", ""},
        {"조치원읍 신안리 7 뒷집", "조치원읍 신안리", "7"},
        {QString("가 ").repeated(21), "", ""},
    };
    for (const auto& [text, dong, landNumber] : cases) {
        const PlaceFilter filter = PlaceFilter::fromText(text);
        EXPECT_EQ(filter.dong, dong);
        EXPECT_EQ(filter.landNumber, landNumber);
    }
}

TEST(FrequentPlaces, LandNumberKeysContinueANumberOrStartOne)
{
    const std::array<QString, 3> cases[] = {
        {"", "1", "1"},
        {"", "<", ""},
        {"동", "<", ""},
        {"역삼동 ", "1", "역삼동 1"},
        {"역삼동 1", "-", "역삼동 1-"},
        {"역삼동 1-", "3", "역삼동 1-3"},
    };
    for (const auto& [text, key, expected] : cases)
        EXPECT_EQ(withLandNumberKey(text, key), expected);
}

TEST(FrequentPlaces, EveryInitialFallsIntoOneRange)
{
    const std::pair<QString, QString> cases[] = {{"ㄲ", "ㄱ-ㄴ"}, {"ㄴ", "ㄱ-ㄴ"}, {"ㅃ", "ㅁ-ㅂ"}, {"ㅆ", "ㅅ-ㅇ"},
                                                 {"ㅎ", "ㅍ-ㅎ"}, {"G", "기타"},   {"", "기타"}};
    for (const auto& [initial, caption] : cases) {
        QStringList captions;
        // Each initial must match 전체 and exactly one other range; a gap or an overlap would change
        // the list.
        for (const InitialRange& range : InitialRanges) {
            if (range.contains(initial))
                captions.append(range.caption);
        }
        EXPECT_EQ(captions, QStringList({"전체", caption}));
    }
}
