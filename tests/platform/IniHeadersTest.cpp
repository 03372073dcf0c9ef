#include "platform/IniHeaders.h"

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <random>
#include <string>

using platform::findIniHeaders;
using platform::IniHeaders;
using platform::IniScan;

namespace {

/// A header start that takes spaces, tabs and the byte 0xA1 for blanks, and notes each bracket that it was asked of.
struct BlanksBefore {
    QByteArrayView bytes;
    std::vector<qsizetype> asked;

    std::optional<qsizetype> operator()(qsizetype bracket)
    {
        asked.push_back(bracket);
        qsizetype start = bracket;
        for (; start > 0 && bytes[start - 1] != '\n'; --start) {
            if (const char byte = bytes[start - 1]; byte != ' ' && byte != '\t' && byte != '\xA1')
                return std::nullopt;
        }
        return start;
    }
};

struct Scanned {
    IniHeaders headers;
    std::vector<qsizetype> asked;
};

Scanned scanned(QByteArrayView bytes, IniScan scan)
{
    BlanksBefore blanks{.bytes = bytes, .asked = {}};
    IniHeaders headers = findIniHeaders(bytes, std::ref(blanks), scan);
    return {.headers = std::move(headers), .asked = std::move(blanks.asked)};
}

std::vector<IniScan> blockScans()
{
    std::vector<IniScan> scans;
#if defined(__x86_64__) || defined(__i386__)
    scans.push_back(IniScan::Blocks16);
#endif
    return scans;
}

std::string shown(QByteArrayView bytes)
{
    return bytes.toByteArray().toPercentEncoding(" []=;").toStdString();
}

/// Whether the block scan finds what the plain one does, and asks the same.
testing::AssertionResult findsAsBytes(QByteArrayView bytes, IniScan scan)
{
    const Scanned plain = scanned(bytes, IniScan::Bytes);
    const Scanned blocks = scanned(bytes, scan);
    const auto failure = [&](const char* what) {
        return testing::AssertionFailure() << what << " differ with scan " << int(scan) << " in " << shown(bytes);
    };
    if (blocks.headers.starts != plain.headers.starts)
        return failure("header starts");
    if (blocks.headers.chains != plain.headers.chains || blocks.headers.lasts != plain.headers.lasts)
        return failure("chains");
    if (blocks.headers.unread != plain.headers.unread)
        return failure("unread headers");
    if (blocks.headers.hasCrLineFeed != plain.headers.hasCrLineFeed
        || blocks.headers.hasBareLineFeed != plain.headers.hasBareLineFeed)
        return failure("kinds of line end");
    if (blocks.asked != plain.asked)
        return failure("brackets asked of");
    if (blocks.headers != plain.headers)
        return failure("steps");
    return testing::AssertionSuccess();
}

/// Bytes of the kinds that a scan tells apart, and some that it must not take for them.
const QByteArray Pieces[] = {
    "\n",       "\r\n", "\r", "[",         "]",       " ",          "\t",      "\xA1",          "\xA1\xA1[",
    "\xB0\xA1", "\x8A", "a",  "key=value", "[Store]", "[ St_1 ; ]", "\r\n[A]", "\n\xA1[B]\r\n", "x[",
    "\n[",      "]\n",
};

} // namespace

TEST(IniHeaders, FindsBracketsWithOnlyBlanksBeforeThemAndTellsTheLineEnds)
{
    const QByteArray bytes = "[A]\r\n"          // 0
                             "K=[B]\r\n"        // 5: not a header
                             " \t[c] [d]\r\n"   // 12, asked of 14; 18 follows a blank but is not asked of
                             "x [E]\r\n"        // 23: asked of 25, which x comes before
                             "\xA1\xA1[\xB0]\n" // 30, outside ASCII before and after its bracket: a bare line feed
                             "[F";              // 36, to its end
    const struct {
        QByteArray bytes;
        std::vector<quint32> starts;
        std::vector<qsizetype> unread;
        bool hasCrLineFeed;
        bool hasBareLineFeed;
        std::vector<qsizetype> asked;
    } cases[] = {
        {bytes + "\n", {0, 12, 30, 36}, {2}, true, true, {14, 25, 32}},
        {"\n[a]\n", {1}, {}, false, true, {}},
        {"\r\n", {}, {}, true, false, {}},
        {"", {}, {}, false, false, {}},
    };
    for (const auto& each : cases) {
        std::vector<IniScan> scans = blockScans();
        scans.push_back(IniScan::Bytes);
        for (const IniScan scan : scans) {
            SCOPED_TRACE(shown(each.bytes) + " with scan " + std::to_string(int(scan)));
            const Scanned found = scanned(each.bytes, scan);
            EXPECT_EQ(found.headers.starts, each.starts);
            EXPECT_EQ(found.headers.unread, each.unread);
            EXPECT_EQ(found.headers.hasCrLineFeed, each.hasCrLineFeed);
            EXPECT_EQ(found.headers.hasBareLineFeed, each.hasBareLineFeed);
            EXPECT_EQ(found.asked, each.asked);
        }
    }
    // Names that differ only in case share a chain, whatever blanks are around them.
    const IniHeaders headers = scanned("[User]\n[ USER ]\n[user\n", IniScan::Bytes).headers;
    EXPECT_EQ(headers.chains, (std::vector<quint32>{0, 1, 2}));
}

TEST(IniHeaders, BlocksFindWhatBytesFindWhereverTheMarksFall)
{
    int failures = 0;
    // Each piece at every place of a block and of the next, between lines of its own.
    const QByteArray around = "[Around]\r\nkey=value ; \xB0\xA1\r\n";
    for (const QByteArray& piece : Pieces) {
        for (int before = 0; before < 2 * 64 + 2 && failures < 10; ++before) {
            const QByteArray bytes = around.repeated(3).left(before) + piece + around.repeated(3);
            for (const IniScan scan : blockScans()) {
                const testing::AssertionResult result = findsAsBytes(bytes, scan);
                failures += !result;
                EXPECT_TRUE(result);
            }
        }
    }

    // Then random files of those pieces, some longer than a run of blocks that is looked at at once.
    constexpr std::uint32_t Seed = 36;
    std::mt19937 random(Seed);
    std::uniform_int_distribution<int> pieceOf(0, std::size(Pieces) - 1);
    for (int file = 0; file < 3'000 && failures < 10; ++file) {
        const int pieces = file % 50 == 0 ? 2'000 : std::uniform_int_distribution<int>(0, 120)(random);
        QByteArray bytes;
        for (int piece = 0; piece < pieces; ++piece)
            bytes += Pieces[pieceOf(random)];
        bytes += '\n';
        if (file % 3 == 0)
            bytes.replace("\r\n", "\n").replace("\n", "\r\n"); // one kind of line end, which a misread would spoil
        for (const IniScan scan : blockScans()) {
            const testing::AssertionResult result = findsAsBytes(bytes, scan);
            failures += !result;
            EXPECT_TRUE(result) << "file " << file << " of seed " << Seed;
        }
    }
}

TEST(IniHeaders, AHeaderPastFourGibibytesIsFoundInItsStep)
{
    // Nul bytes but for the headers, in pages that are never written but where the headers are.
    constexpr qsizetype Step = qsizetype(1) << 32;
    constexpr qsizetype Size = Step + 64 * 1024;
    void* const pages = mmap(nullptr, Size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    madvise(pages, Size, MADV_HUGEPAGE); // fewer pages of nul bytes to read, where the system has them
    char* const bytes = static_cast<char*>(pages);
    const auto put = [&](qsizetype at, QByteArrayView text) { std::memcpy(bytes + at, text.data(), text.size()); };
    put(0, "[A]\n");
    put(Step - 3, "\n[B]\n");  // a header just before the step
    put(Step + 10, "\n[C]\n"); // and two past it
    put(Step + 100, "\n[D]\n");
    put(Size - 1, "\n");

    for (const IniScan scan : blockScans()) {
        SCOPED_TRACE(int(scan));
        const IniHeaders headers = findIniHeaders(QByteArrayView(bytes, Size), {}, scan);
        EXPECT_EQ(headers.starts, (std::vector<quint32>{0, quint32(Step - 2), 11, 101}));
        EXPECT_EQ(headers.steps, (std::vector<qsizetype>{2}));
        EXPECT_EQ(headers.startOf(1), Step - 2);
        EXPECT_EQ(headers.startOf(2), Step + 11);
        EXPECT_EQ(headers.startOf(3), Step + 101);
    }
    munmap(pages, Size);
}
