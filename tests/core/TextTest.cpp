/*
 * Checks the text, number, address, call frame and keyed list helpers, mostly through tables of
 * input and expected result. Two tests walk through Unicode instead: one holds
 * containsIgnoringCase against Qt's own search, and the next holds CharacterSet against
 * containsIgnoringCase, so trust in the set rests on the first. Many tables use UTF-16 literals,
 * which lets surrogate pairs and unusual blanks reach the code exactly. Widths are not measured
 * alike everywhere: CutUtf8 counts three bytes for a Korean syllable, the padding helpers two.
 */
#include "core/CidLib.h"
#include "core/domain/Addresses.h"
#include "core/records/KeyedList.h"
#include "core/text/Encodings.h"
#include "core/text/Formats.h"
#include "core/ufunc.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

using namespace testing;

// An empty piece between two delimiters is kept, so later fields hold their positions; only the
// end after a final delimiter yields nothing. An empty text still gives SplitList one empty piece,
// whereas SplitNoSpace gives none for a blank text.
TEST(Text, SplitsWithoutAPieceAfterAFinalDelimiter)
{
    EXPECT_THAT(SplitList(GS_SEP, "a││b│"), ElementsAre("a", "", "b"));
    EXPECT_THAT(SplitList(GS_SEP, ""), ElementsAre(""));
    // The entities are decoded in the separate pieces, so a field can carry a quote or a
    // backslash.
    EXPECT_THAT(SplitRow(GS_SEP, "&quot;a│&#92;"), ElementsAre("\"a", "\\"));
    EXPECT_THAT(SplitNoSpace("1 0, 2,", u','), ElementsAre("10", "2"));
    EXPECT_THAT(SplitNoSpace("  ", u','), IsEmpty());
    // A slash at the very end does not separate the name, which is why it stays in "b/"; without a
    // slash there is no file name at all.
    EXPECT_EQ(SplitFilePath("/a/b/").fileName, "b/");
    EXPECT_EQ(SplitFilePath("b").fileName, "");
}

// The no-break space, U+0085, the ideographic space U+3000 and the line separator U+2028 count as
// white space, but U+007F and the zero-width space U+200B do not. Blanks between characters stay,
// and a text of blanks only becomes empty.
TEST(Text, TrimsTheWhiteSpaceAroundAFieldOfAnyCharacters)
{
    const struct {
        const char16_t* text;
        const char16_t* trimmed;
    } cases[] = {
        {u"", u""},
        {u" ", u""},
        {u"a", u"a"},
        {u"~", u"~"},
        {u"\u007F", u"\u007F"},
        {u" 261230079957", u"261230079957"},
        {u"4001 ", u"4001"},
        {u"\t1\r\n", u"1"},
        {u"\u000B1\u000C", u"1"},
        {u"a b", u"a b"},
        {u"\u00A0x", u"x"},
        {u"x\u0085", u"x"},
        {u"\u3000\uAC00\u3000", u"\uAC00"},
        {u"\u2003\uAC00", u"\uAC00"},
        {u"\uAC00\u2028", u"\uAC00"},
        {u"\uAC00 \uB098", u"\uAC00 \uB098"},
        {u"\u200Bx\u200B", u"\u200Bx\u200B"},
        {u"\u00E9", u"\u00E9"},
        {u"\u2502 \u2502", u"\u2502 \u2502"},
    };
    for (const auto& each : cases) {
        // The text needs a name of its own because the trimmed view points into it and would
        // dangle after a temporary is gone.
        const QString text = QString::fromUtf16(each.text);
        const QStringView trimmed = trimmedView(text);
        EXPECT_EQ(trimmed.toString(), QString::fromUtf16(each.trimmed)) << text.toStdString();
        // What is kept is a view of the text itself.
        EXPECT_TRUE(trimmed.isEmpty() || (trimmed.data() >= text.data() && trimmed.end() <= text.data() + text.size()));
    }
}

// Unlike the keyed list and the search below, this comparison respects case. A missing final
// delimiter also makes two rows differ, even when their fields read alike.
TEST(Text, TellsTextsTheSameOnlyWhenEveryCharacterIs)
{
    const struct {
        const char16_t* text;
        const char16_t* other;
        bool same;
    } cases[] = {
        {u"", u"", true},
        {u"1│4001│가", u"1│4001│가", true},
        {u"1│4001│가", u"1│4001│각", false},
        {u"1│4001│가", u"2│4001│가", false},
        {u"1│4001", u"1│4001│", false},
        {u"ab", u"AB", false},
    };
    for (const auto& each : cases) {
        const QString text = QString::fromUtf16(each.text);
        const QString other = QString::fromUtf16(each.other);
        EXPECT_EQ(sameCharacters(text, other), each.same) << text.toStdString() << " / " << other.toStdString();
        EXPECT_EQ(sameCharacters(other, text), each.same);
        EXPECT_TRUE(sameCharacters(text, text));
    }
    // A null text holds the same characters as an empty one, as Qt compares them.
    EXPECT_TRUE(sameCharacters(QString(), QString("")));
    // A text and a shorter view of itself.
    const QString row = "1\u25024001";
    // Both sides start at the same address, so a shortcut for equal pointers would have to compare
    // the lengths as well.
    EXPECT_FALSE(sameCharacters(row, QStringView(row).first(row.size() - 1)));
}

TEST(Text, CleansCutsAndPadsByBytes)
{
    EXPECT_EQ(XmlEscape("<a&'b\">"), "&lt;a&&&apos;b&quot;&gt;");
    EXPECT_EQ(CleanFileName("a\\/:*?\"<>|[b]"), "a(b)");
    // Digits here are 0 to 9 alone; the full-width ３ is dropped along with the dash and the
    // letter.
    EXPECT_EQ(OnlyDigits(u"010-12 a３"), "01012");
    // In UTF-8 the letter takes one byte and a syllable three: "a가" makes 4, and the next syllable
    // would reach 7, past the limit of 6. It is left out whole rather than cut in the middle.
    EXPECT_EQ(CutUtf8("a가나", 6), "a가");
    // A syllable fills two of the three columns here, leaving room for one zero.
    EXPECT_EQ(PadLeft("가", u'0', 3), "0가");
    // The blanks around the text are removed before padding, so two of the four columns remain for
    // dots.
    EXPECT_EQ(PadRight(" 가 ", 4, u'.'), "가..");
    EXPECT_EQ(FixedText<3>("가나"), "가");
    EXPECT_EQ(FixedText<7>("12345678"), "1234567");
}

// The number of digits chooses the grouping, and a leading 02 takes a two-digit area code:
// 0212345678 becomes 02-1234-5678, while 0311234567 of the same length becomes 031-123-4567. Other
// separators are stripped first, as in "02)1234567". Thirteen digits fit no phone grouping, so
// that text comes back with its blank in place.
TEST(Text, FormatsPhoneAndAccountNumbersByLength)
{
    const std::pair<QString, QString> phones[]{{"1-2", "12"},
                                               {"12-34", "12-34"},
                                               {"12345", "1-2345"},
                                               {"15881234", "1588-1234"},
                                               {"02)1234567", "02-123-4567"},
                                               {"0212345678", "02-1234-5678"},
                                               {"0311234567", "031-123-4567"},
                                               {"01012345678", "010-1234-5678"},
                                               {"050412345678", "0504-1234-5678"},
                                               {"1 234567890123", "1 234567890123"}};
    for (const auto& [phone, shown] : phones)
        EXPECT_EQ(FormatTelNo(phone), shown);
    EXPECT_EQ(FormatTelNo("01012345678", TelMask::LastFour), "010-1234-****");
    // The mask does not depend on the grouping: the last four digits are hidden even in a number
    // that is too long to be grouped.
    EXPECT_EQ(FormatTelNo("1234567890123", TelMask::LastFour), "123456789****");

    const std::pair<QString, QString> accounts[]{{"12345-67890", "12345-67890"},
                                                 {"12345678901", "123-4567-8901"},
                                                 {"1234567890123", "12-345-6789-0123"},
                                                 {"12345678901234", "12-3456-7890-1234"},
                                                 {"1234567890123456", "1234-5678-9012-3456"}};
    for (const auto& [account, shown] : accounts)
        EXPECT_EQ(FormatAccountNo(account), shown);
}

// The fallback of -1 stands for a refused text. Group commas, trailing units, full-width digits,
// inf, nan and a value too large for a double are refused, while blanks around a number are
// accepted. The long integers probe the limits: 9999999999999999999 is beyond a signed 64-bit
// integer, 99999999999999999999 beyond an unsigned one too, and both must still come out as the
// nearest double.
TEST(Text, ReadsNumbersOrGivesTheFallback)
{
    const struct {
        const char16_t* text;
        double expected;
    } cases[] = {
        {u"12.5", 12.5},
        {u" 12.5 ", 12.5},
        {u"-0.25", -0.25},
        {u"+3", 3},
        {u"1e3", 1000},
        {u".5", 0.5},
        {u"127.0345678912", 127.0345678912},
        {u"0", 0},
        {u"1,000", -1},
        {u"abc", -1},
        {u"", -1},
        {u"12원", -1},
        {u"inf", -1},
        {u"nan", -1},
        {u"1e999", -1},
        {u"１２", -1},
        {u"007", 7},
        {u"-15000", -15000},
        {u"12 ", 12},
        {u"-", -1},
        {u"--5", -1},
        {u"5-", -1},
        {u"1 2", -1},
        {u"123456789012345678", 123456789012345678.0},
        {u"-987654321987654321", -987654321987654321.0},
        {u"9007199254740993", 9007199254740992.0},
        {u"9999999999999999999", 1e19},
        {u"-9999999999999999999", -1e19},
        {u"99999999999999999999", 1e20},
        {u"-99999999999999999999", -1e20},
    };
    // The comparison is exact, without a tolerance. 9007199254740993 is 2^53 + 1, halfway between
    // two doubles, and goes to the even one, 9007199254740992.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(toDouble(text, -1), expected) << QString::fromUtf16(text).toStdString();
    // The sign of a zero is kept, as the general parse keeps it.
    EXPECT_TRUE(std::signbit(toDouble(u"-0")));
    EXPECT_FALSE(std::signbit(toDouble(u"0")));
}

TEST(Text, AFigureThatNoIntegerHoldsBecomesNone)
{
    const struct {
        double real;
        qint64 rounded;  ///< halves away from zero
        qint64 wholeWon; ///< halves to even
    } reals[] = {
        {2500.5, 2501, 2500},
        {-2501.5, -2502, -2502},
        {9223372036854774784.0, 9223372036854774784, 9223372036854774784},
        {9223372036854775807.0, 0, 0}, // the real is 2^63
        {-9223372036854775808.0, -9223372036854775807 - 1, -9223372036854775807 - 1},
        {-9223372036854777856.0, 0, 0},
        {1e30, 0, 0},
        {std::numeric_limits<double>::infinity(), 0, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0},
    };
    for (const auto& [real, rounded, whole] : reals) {
        SCOPED_TRACE(real);
        EXPECT_EQ(roundedAmount(real), rounded);
        EXPECT_EQ(wholeWon(real), whole);
    }

    const std::pair<qint64, int> integers[] = {
        {2147483647, 2147483647}, {-2147483648, -2147483647 - 1}, {2147483648, 0}, {-2147483649, 0}};
    // Both ends of the 32-bit range are kept and one step beyond either gives 0; the value is
    // neither wrapped nor clamped.
    for (const auto& [integer, fitted] : integers)
        EXPECT_EQ(intOf(integer), fitted) << integer;
}

// Only case is ignored: blanks and dashes must match, and a consonant such as ㅇ is found where it
// is written by itself, not within a syllable like 역. Searching by initial consonants therefore
// needs a text in which they are spelled out.
TEST(Text, FindsAPartWhateverItsCase)
{
    const struct {
        const char16_t* text;
        const char16_t* part;
        bool found;
    } cases[] = {
        {u"서울 강남구 역삼동", u"강남", true},
        {u"ㅅㅇ ㄱㄴㄱ ㅇㅅㄷ", u"ㅇ", true},
        {u"서울 강남구 역삼동", u"ㅇ", false},
        {u"서울 강남구", u"강북", false},
        {u"Gangnam Tower 3F", u"gangnam", true},
        {u"Gangnam Tower 3F", u"TOWER", true},
        {u"Gangnam Tower 3F", u"3f", true},
        {u"Gangnam Tower", u"Towel", false},
        {u"ÉCOLE", u"école", true},
        {u"Straße", u"STRAẞE", true},
        {u"Ωmega", u"ωMEGA", true},
        {u"273K", u"273k", true}, // the Kelvin sign folds to a k
        {u"273k", u"273K", true},
        {u"역삼동 12-3", u"12-3", true},
        {u"역삼동 12-3", u"123", false},
        {u"010 1234", u"0 1", true},
        {u"가 나", u" ", true},
        {u"가 나", u"  ", false},
        {u"가나", u" ", false},
        {u"", u"가", false},
        {u"𐐀𐐁", u"𐐨", true}, // a letter beyond the first 65,536 and its small form
    };
    for (const auto& [text, part, found] : cases) {
        EXPECT_EQ(containsIgnoringCase(QString::fromUtf16(text), QString::fromUtf16(part)), found)
            << QString::fromUtf16(text).toStdString() << " / " << QString::fromUtf16(part).toStdString();
    }
}

TEST(Text, FindsAPartWhateverItsCaseAsQtDoesForEveryCharacter)
{
    int differing = 0;
    int checked = 0;
    const auto agree = [&](const QString& text, const QString& part) {
        ++checked;
        const bool ours = containsIgnoringCase(text, part);
        const bool qts = text.contains(part, Qt::CaseInsensitive);
        // The count goes up only on a difference, because the first condition is tested before it.
        // At most 19 differences are printed, so a broken fold table does not flood the output.
        if (ours != qts && ++differing < 20)
            ADD_FAILURE() << std::hex << "text U+" << text.toUcs4().value(0) << " part U+" << part.toUcs4().value(0)
                          << " ours " << ours << " Qt " << qts;
    };
    // Every pair of code points that Qt may take for one another: those of the same folded form.
    QMultiHash<char32_t, char32_t> byFold;
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        // Surrogates are halves of a pair and no characters by themselves, so they are skipped.
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        // Grouping by folded form keeps the work small: comparing all 1.1 million code points with
        // one another would be out of reach, whereas a group holds just the few that can match.
        byFold.insert(QChar::toCaseFolded(code), code);
    }
    for (const char32_t fold : byFold.uniqueKeys()) {
        const QList<char32_t> group = byFold.values(fold);
        for (const char32_t text : group) {
            for (const char32_t part : group)
                agree(QString::fromUcs4(&text, 1), QString::fromUcs4(&part, 1));
        }
    }
    // And every character against a few that fold to nothing else, within a longer text.
    for (char32_t code = 0; code < 0x10000; code += 1) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        const QString one = QString::fromUcs4(&code, 1);
        agree("가" + one + "나", one);
        // Upper and lower case are crossed in both directions, as some characters do not come back
        // to themselves after a change of case.
        agree("x" + one.toUpper() + "y", one.toLower());
        agree("x" + one.toLower() + "y", one.toUpper());
    }
    EXPECT_EQ(differing, 0) << "of " << checked;
}

// The set is a quick test ahead of the real search. A character of the part that is nowhere in the
// texts settles the matter as false, so "90" fails on the 9 alone. A single digit or consonant
// that is present settles it as true. For other parts, having all the characters proves nothing
// about their order: 1 and 8 are both in 010-1234-5678, but "18" is not.
TEST(Text, ACharacterSetTellsWhatATextCannotHoldAndTheDigitsAndConsonantsItHolds)
{
    constexpr auto None = std::nullopt;
    const struct {
        std::vector<const char16_t*> texts;
        const char16_t* part;
        // No value means that the set cannot tell and the texts themselves have to be searched.
        std::optional<bool> holds;
    } cases[] = {
        {{u"ㅅㅇ ㄱㄴㄱ ㅇㅅㄷ", u"서울 강남구 역삼동"}, u"ㅇ", true}, // in the first text
        {{u"ㅅㅇ ㄱㄴㄱ", u"ㅇㅅㄷ"}, u"ㄷ", true},                    // in the second
        {{u"ㅅㅇ ㄱㄴㄱ ㅇㅅㄷ", u"서울 강남구 역삼동"}, u"ㅎ", false},
        {{u"서울 강남구 역삼동"}, u"ㅇ", false}, // a syllable is no consonant
        {{u"010-1234-5678"}, u"7", true},
        {{u"010-1234-5678"}, u"9", false},
        {{u"010-1234-5678"}, u"18", None}, // both digits are there, but apart
        {{u"010-1234-5678"}, u"90", false},
        {{u"서울 강남구"}, u"강남", None},
        {{u"Gangnam Tower"}, u"TOWER", None},
        {{u"Gangnam"}, u"q", false},
        {{u"273K"}, u"k", None}, // the Kelvin sign folds to a k
        {{u"ㄱㄴ"}, u"", true},
        {{}, u"ㄱ", false},
        {{u"𐐀𐐁"}, u"𐐨", None}, // a letter beyond the first 65,536: its halves alone tell nothing
    };
    for (const auto& [texts, part, holds] : cases) {
        // One set gathers the characters of all texts of a case, so a true does not say which text
        // holds the part.
        CharacterSet set;
        for (const char16_t* text : texts)
            set.add(QString::fromUtf16(text));
        EXPECT_EQ(set.holds(QString::fromUtf16(part)), holds) << QString::fromUtf16(part).toStdString();
    }
}

TEST(Text, ACharacterSetNeverContradictsTheSearchForAnyCharacter)
{
    int differing = 0;
    const auto agree = [&](const QString& text, const QString& part) {
        // Only a definite answer can contradict the search; an undecided one passes whatever the
        // search finds.
        const std::optional<bool> held = CharacterSet(text).holds(part);
        if (held && *held != containsIgnoringCase(text, part) && ++differing < 20)
            ADD_FAILURE() << std::hex << "text U+" << text.toUcs4().value(1) << " part U+" << part.toUcs4().value(0)
                          << " set " << *held;
    };
    QMultiHash<char32_t, char32_t> byFold;
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        if (code < 0xD800 || code > 0xDFFF)
            byFold.insert(QChar::toCaseFolded(code), code);
    }
    for (const char32_t fold : byFold.uniqueKeys()) {
        const QList<char32_t> group = byFold.values(fold);
        for (const char32_t text : group) {
            for (const char32_t part : group)
                agree("가" + QString::fromUcs4(&text, 1) + "나", QString::fromUcs4(&part, 1));
        }
    }
    // Each character of the first 65,536 against texts with and without it.
    for (char32_t code = 0; code < 0x10000; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        const QString one = QString::fromUcs4(&code, 1);
        agree("가" + one + "나", one);
        // This text lacks nearly every character tried, so it exercises the false answers, while
        // the line before exercises the true ones.
        agree(QString::fromUtf16(u"가ㄱ5나"), one);
        // When the character is itself 5, the part is "55" and the text "가5나": each character is
        // present but the part is not, so the set must not answer true.
        agree("가" + one + "나", one + "5");
    }
    EXPECT_EQ(differing, 0);
}

// Points are given as longitude, then latitude, and one degree of latitude comes to 111190 metres.
// An unreadable coordinate also gives 0, which a caller cannot tell from two equal points.
TEST(Text, MeasuresDistances)
{
    EXPECT_EQ(CalcDistance(u"127", u"37", u"127", u"38"), 111190);
    EXPECT_EQ(CalcDistance(u"127.03", u"37.5", u"127.03", u"37.5"), 0);
    EXPECT_EQ(CalcDistance(u"127", u"x", u"127", u"38"), 0);
}

// GetChosung looks at the first character alone, while DivHan2 converts each syllable, keeps other
// characters and trims the ends. 힣 is the last syllable, U+D7A3: it lies 11171 after 가, and
// divided by the 588 syllables per consonant that gives 18, the index of ㅎ.
TEST(Text, FindsInitialConsonantsUpToTheLastSyllable)
{
    EXPECT_EQ(GetChosung(u"치킨"), "ㅊ");
    EXPECT_EQ(GetChosung(u"BBQ"), "B");
    EXPECT_EQ(DivHan2(u" 가힣 3 "), "ㄱㅎ 3");
}

// A line break follows 72 characters, which is 54 bytes, so 57 bytes leave one group of four for
// the second line. Padding at the end also brings a line break, but a complete last group does
// not.
TEST(Text, EncodesBase64AndTheLetterForm)
{
    EXPECT_EQ(Base64Encode("abc"), "YWJj");
    EXPECT_EQ(Base64Encode("ab"), "YWI=\r\n");
    EXPECT_EQ(Base64Encode(QByteArray(57, '\0')), QByteArray(72, 'A') + "\r\nAAAA");
    // Each byte becomes two letters from A to P, low half first: O is 4F, so F gives P and 4 gives
    // E. The syllable is B0 A1 in the Korean code page and gives AL and BK. Decoding ignores an
    // odd letter at the end.
    EXPECT_EQ(EncodeLetters("O가"), "PEALBK");
    EXPECT_EQ(DecodeLetters(u"PEALBKZ"), "O가");
}

TEST(Text, TheChineseVariantReplacesItsTexts)
{
    GS_LANGUAGE = "0002";
    SetLanguage();

    EXPECT_EQ(LAN_ALL, "全部");
    // This text stays Korean under the Chinese setting, so a replaced language does not mean that
    // each text is translated.
    EXPECT_EQ(LAN_NO_RIDER, "배차가능한 배송원이 없습니다.");
}

// The first two words, city and district, are dropped when the address starts with a known region
// and has something after them. With two words only, or without the region, it stays whole.
TEST(Addresses, AreShortenedAndJoined)
{
    EXPECT_EQ(CutAddrHead("서울 강남구 역삼동 12"), "역삼동 12");
    EXPECT_EQ(CutAddrHead("서울 강남구"), "서울 강남구");
    EXPECT_EQ(CutAddrHead("역삼동 12 3층"), "역삼동 12 3층");
    // The bracketed name is taken out of the address and put at its end; with no address the
    // shortened name stands alone, without brackets.
    EXPECT_EQ(MakeAddrName("서울 강남구 역삼동[타워] 12", "타워"), "역삼동 12[타워]");
    EXPECT_EQ(MakeAddrName("", "서울 강남구 타워"), "타워");
    EXPECT_EQ(JoinAddrName("역삼동 12", "서울 강남구 논현로 5"), "역삼동 12[논현로 5]");

    const AddressParts parts{u"서울 강남구 역삼동", u"12", u"타워", u"서울 강남구 논현로 5", u"논현로5"};
    // The extra text is left out here because, blanks aside, it repeats the road address; the
    // plain form does not show the road and keeps it.
    EXPECT_EQ(MakeDispAddr(parts, AddressForm::RoadWhenKnown), "논현로 5[타워]");
    EXPECT_EQ(MakeDispAddr(parts, AddressForm::Plain), "역삼동 12 [타워]논현로5");
}

// Two blanks in a row enclose an empty word, which counts as the district, while a single blank at
// the end starts no new word. So "서울 강남구 " still has two words and stays, but with a second blank
// it has a third, empty one, and nothing is left. The region must be the entire first word: 서울특별시청
// does not count, nor does an address with a leading blank.
TEST(Addresses, CountEveryBlankAsTheEndOfAWord)
{
    EXPECT_EQ(CutAddrHead("서울"), "서울");
    EXPECT_EQ(CutAddrHead("서울  역삼동 12"), "역삼동 12");
    EXPECT_EQ(CutAddrHead("서울 강남구 "), "서울 강남구 ");
    EXPECT_EQ(CutAddrHead("서울 강남구 역삼동 "), "역삼동");
    EXPECT_EQ(CutAddrHead("서울 강남구  "), "");
    EXPECT_EQ(CutAddrHead("서울특별시청 강남구 역삼동"), "서울특별시청 강남구 역삼동");
    EXPECT_EQ(CutAddrHead(" 서울 강남구 역삼동"), " 서울 강남구 역삼동");

    const auto address = [](QStringView road, QStringView extra) {
        return MakeDispAddr({u"경기 성남시 정자동 1", u"", u"서울 강남구", road, extra}, AddressForm::RoadWhenKnown);
    };
    // Without a road address the plain form is used, and the empty house number leaves its two
    // blanks side by side.
    EXPECT_EQ(address(u"", u""), "정자동 1  [서울 강남구]");
    EXPECT_EQ(address(u"부산 해운대구 우동 2", u"우 동2"), "우동 2[서울 강남구]");
    // The extra text is compared with the finished text, closing bracket included, so "강남구]"
    // counts as a repetition.
    EXPECT_EQ(address(u"우동 2", u"강남구]"), "우동 2[서울 강남구]");
    EXPECT_EQ(address(u"우동 2", u"2층"), "우동 2[서울 강남구]2층");
    EXPECT_EQ(address(u"우동 2", u"   "), "우동 2[서울 강남구]   ");
}

// A line breaks after the character that takes it past 26 columns: the 27th letter, or the 14th
// syllable at 28. That holds even when nothing follows. The next line has more room and breaks
// after 17 syllables.
TEST(Addresses, WrapOnReceiptsAfterTheCharacterThatCrossesTheLimit)
{
    EXPECT_EQ(WrapReceiptText(QString(27, u'a')), QString(27, u'a') + "\n");
    EXPECT_EQ(WrapReceiptText(QString(32, u'가')), QString(14, u'가') + "\n" + QString(17, u'가') + "\n가");
}

// Frames have fixed widths, and blanks fill what is unused: both 101 requests come to 93
// characters and the 102 request to 49. A single line number loses its blanks and is cut or padded
// to four columns, so 12345 becomes 1234. A list with commas is sent as it is and marked 9999
// instead of 0000.
TEST(CidFrames, AreBuiltAndSplitByColumns)
{
    const auto blanks = [](int count) { return QString(count, u' '); };

    EXPECT_EQ(MakeCidReq101("1 2 3"), "1010000" + blanks(14) + "123 00" + blanks(66));
    EXPECT_EQ(MakeCidReq101("201,202,203"), "1019999" + blanks(14) + "201,202,203" + blanks(61));
    EXPECT_EQ(MakeCidReq102("12345"), "1020000" + blanks(14) + "123400" + blanks(22));

    // The frame ends inside the time field. What is there is kept, and the field after it becomes
    // empty rather than an error.
    const HEADER call = ParseCidFrame("1010003025551234     201 0001012345678   12:3");
    EXPECT_EQ(call.sLine, "0003");
    EXPECT_EQ(call.sMainLn, "025551234");
    EXPECT_EQ(call.sTelNum, "01012345678");
    EXPECT_EQ(call.sSndTime, "12:3");
    EXPECT_EQ(call.sPostStr, "");
    // Only the low byte is written, so 256 gives 00.
    EXPECT_EQ(ByteToHex2(0x0A) + ByteToHex2(256), "0a00");
}

// Keys ignore case, and add does not refuse a second equal key. After the removal every later item
// moves down by one, so the lookup must give b position 0, where the item added as "B" now lies.
TEST(KeyedList, FindsTheFirstOfEqualKeysAndStaysInStepAfterARemoval)
{
    KeyedList<int> list;
    list.add("a", 1);
    list.add("B", 2);
    list.add("b", 3);

    EXPECT_TRUE(list.remove("A"));

    EXPECT_EQ(list.indexOf("b"), 0);
    EXPECT_EQ(list.indexOf("a"), -1);
    EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAre(2, 3));
}

// The first spelling of a key is the one kept, and findOrAdd returns the stored item itself, so
// adding through "A" changes the value under "a": 1 + 10 gives 11.
TEST(KeyedList, FindsOrAddsOnceWhateverTheCaseAndStartsAnewWhenCleared)
{
    KeyedList<int> list;
    list.findOrAdd("a") = 1;
    list.findOrAdd("B") = 2;
    list.findOrAdd("A") += 10;
    list.findOrAdd("b") += 20;
    EXPECT_EQ(list.keys(), (QStringList{"a", "B"}));
    EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAre(11, 22));

    // Clearing has to empty the lookup along with the items; a leftover "a" would still point to
    // position 0, which now belongs to "c".
    list.clear();
    EXPECT_EQ(list.find("a"), nullptr);
    list.findOrAdd("c") = 3;
    list.findOrAdd("A") = 4;
    EXPECT_EQ(list.indexOf("C"), 0);
    EXPECT_EQ(list.indexOf("a"), 1);
    EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAre(3, 4));
}

TEST(KeyedList, FindsAKeyByAViewAsByTheKeyWhateverItsLettersAndLength)
{
    const QString longKey = QString(40, u'X') + "k";
    KeyedList<int> list;
    list.add("S000004", 1);
    list.add("Straße", 2);
    list.add(longKey, 3);
    const struct {
        QString key;
        int index;
    } cases[] = {{"s000004", 0},          {"S000004", 0}, {"S00000", -1}, {"STRAßE", 1}, {QString(40, u'x') + "K", 2},
                 {QString(40, u'x'), -1}, {"", -1}};
    for (const auto& [key, index] : cases) {
        EXPECT_EQ(list.indexOf(QStringView(key)), index) << key.toStdString();
        EXPECT_EQ(list.indexOf(key), index) << key.toStdString();
    }
    // The view starts in the middle of a longer text and has no terminator of its own, so the
    // lookup must go by its length. The result points at the stored item, not at a copy.
    EXPECT_EQ(list.find(QStringView(u" S000004 ").trimmed()), &list[0]);
}
