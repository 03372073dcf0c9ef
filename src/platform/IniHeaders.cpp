#include "platform/IniHeaders.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform {
namespace {

/// Whether the header of a bracket that this byte comes before may begin before it.
bool mayBeBlank(char byte)
{
    return isAsciiBlank(byte) || uchar(byte) >= 0x80;
}

bool isAscii(QByteArrayView bytes)
{
    return std::ranges::all_of(bytes, [](char byte) { return uchar(byte) < 0x80; });
}

[[gnu::always_inline]] inline quint32 markOf(QByteArrayView name)
{
    constexpr quint64 LowerCase = 0x2020202020202020; // and some other pairs of bytes made alike
    quint64 first = 0;
    quint64 last = 0;
    if (name.size() >= qsizetype(sizeof first)) {
        std::memcpy(&first, name.data(), sizeof first);
        std::memcpy(&last, name.data() + name.size() - sizeof last, sizeof last);
    } else {
        for (const char letter : name)
            first = first << 8 | uchar(letter);
        last = first;
    }
    const quint64 mixed =
        ((first | LowerCase) * 0x9E3779B97F4A7C15 ^ (last | LowerCase)) * 0xC2B2AE3D27D4EB4F + quint64(name.size());
    const quint32 mark = quint32(mixed >> 32) ^ quint32(mixed);
    return mark == IniHeaders::UnknownMark ? 0 : mark;
}

/// Puts the header lines into the table as they are found, in the order of the bytes.
class Table {
public:
    Table(IniHeaders& headers, QByteArrayView bytes)
        : m_headers(headers)
        , m_bytes(bytes)
    {
        // Room for a header in every 32 bytes, which only a file of hardly anything else has; what stays unused is
        // never touched, so it costs no memory.
        headers.starts.reserve(bytes.size() / 32);
        headers.chains.reserve(bytes.size() / 32);
    }
    Q_DISABLE_COPY_MOVE(Table)

    /// A header that begins at start, with its bracket, its first closing bracket or -1, and the line feed that ends
    /// it; isAsciiLine tells whether what follows the bracket on its line is all ASCII.
    [[gnu::always_inline]] void add(qsizetype start, qsizetype bracket, qsizetype close, qsizetype lineFeed,
                                    bool isAsciiLine)
    {
        const bool isPlain = isAsciiLine && (start == bracket || isAscii(m_bytes.sliced(start, bracket - start)));
        if (start >= m_nextStep) [[unlikely]]
            passSteps(start);
        if (!isPlain) [[unlikely]]
            m_headers.unread.push_back(m_put + m_count);
        const QByteArrayView name(m_bytes.data() + bracket + 1, m_bytes.data() + (close < 0 ? lineFeed : close));
        m_starts[m_count] = quint32(start);
        // Each header's mark stands in its chain till all are chained.
        m_marks[m_count] = isPlain ? markOf(trimmedAscii(name)) : IniHeaders::UnknownMark;
        if (++m_count == FoundAtOnce) [[unlikely]]
            putFound();
    }

    /// Chains the names once all headers are found. A chain's last header is looked up anywhere in its table, which a
    /// look at the bytes between two headers would push out of the cache.
    void chain()
    {
        putFound();
        const qsizetype size = m_bytes.size();
        std::vector<quint32>& lasts = m_headers.lasts;
        lasts.assign(std::bit_floor(quint64(std::clamp<qsizetype>(size / 128, 16, 1 << 16))), 0);
        const auto chainMask = quint32(lasts.size() - 1);
        quint32 header = 0;
        for (quint32& chain : m_headers.chains) {
            ++header;
            if (chain == IniHeaders::UnknownMark) {
                chain = 0;
            } else {
                quint32& last = lasts[chain & chainMask];
                chain = last;
                last = header;
            }
        }
    }

private:
    /// Headers found are put into the table some at a time, which spares each the look at the room there.
    static constexpr qsizetype FoundAtOnce = 256;
    static constexpr qsizetype Step = qsizetype(1) << 32;

    [[gnu::noinline]] void passSteps(qsizetype start)
    {
        for (; m_nextStep <= start; m_nextStep += Step)
            m_headers.steps.push_back(m_put + m_count);
    }

    [[gnu::noinline]] void putFound()
    {
        m_headers.starts.insert(m_headers.starts.end(), m_starts, m_starts + m_count);
        m_headers.chains.insert(m_headers.chains.end(), m_marks, m_marks + m_count);
        m_put += m_count;
        m_count = 0;
    }

    IniHeaders& m_headers;
    QByteArrayView m_bytes;
    qsizetype m_nextStep = Step;
    qsizetype m_put = 0;   ///< Headers put into the table.
    qsizetype m_count = 0; ///< Headers found since.
    quint32 m_starts[FoundAtOnce];
    quint32 m_marks[FoundAtOnce];
};

void findByBytes(QByteArrayView bytes, const IniHeaderStart& headerStart, IniHeaders& headers)
{
    Table table(headers, bytes);
    const char* const data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype lineEnd = 0; // of the last header found
    for (qsizetype index = 0; index < size; ++index) {
        if (data[index] == '\n')
            (index > 0 && data[index - 1] == '\r' ? headers.hasCrLineFeed : headers.hasBareLineFeed) = true;
        if (data[index] != '[' || index < lineEnd)
            continue;
        const std::optional<qsizetype> start = index == 0 || data[index - 1] == '\n' ? index
                                               : mayBeBlank(data[index - 1])         ? headerStart(index)
                                                                                     : std::nullopt;
        if (!start)
            continue;
        bool isAsciiLine = true;
        qsizetype close = -1;
        qsizetype at = index + 1;
        for (; data[at] != '\n'; ++at) {
            isAsciiLine = isAsciiLine && uchar(data[at]) < 0x80;
            if (data[at] == ']' && close < 0)
                close = at;
        }
        lineEnd = at + 1;
        table.add(*start, index, close, at, isAsciiLine);
    }
    table.chain();
}

// The bytes are looked at 64 at a time, a block, whose marks are a bit for each byte, the first byte's lowest.
constexpr qsizetype BlockSize = 64;

/// Writes the places of the bits, each plus base, and gives their count. The first four are written whatever the count,
/// which spares a guess of it in most blocks, so there must be room for four more. The count is kept as the bits are
/// taken: a build for processors without a population count instruction would otherwise call a library at every block.
inline qsizetype placesOf(quint64 bits, quint32 base, quint32* places)
{
    qsizetype count = 0;
#pragma GCC unroll 4
    for (int place = 0; place < 4; ++place) {
        places[place] = base + quint32(std::countr_zero(bits));
        count += bits != 0;
        bits &= bits - 1;
    }
    for (; bits != 0; ++count) {
        places[count] = base + quint32(std::countr_zero(bits));
        bits &= bits - 1;
    }
    return count;
}

/// The kinds of line end found so far.
struct LineEnds {
    bool hasCrLineFeed = false;
    bool hasBareLineFeed = false;
};

/// Finds the opening brackets of whole blocks, as places from the first byte, and gives their count; the byte before
/// the first must be there to be read, since it tells the kind of a line feed at the first byte.
using BracketFinder = qsizetype (*)(const char* bytes, qsizetype blocks, quint32* brackets, LineEnds& ends);

#if defined(__x86_64__) || defined(__i386__)

[[gnu::target("sse2")]] qsizetype findBracketsBy16(const char* bytes, qsizetype blocks, quint32* brackets,
                                                   LineEnds& ends)
{
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    const __m128i open = _mm_set1_epi8('[');
    __m128i crLineFeeds = _mm_setzero_si128();
    __m128i bareLineFeeds = _mm_setzero_si128();
    qsizetype count = 0;
    for (qsizetype block = 0; block < blocks; ++block) {
        quint64 opens = 0;
        for (int part = 0; part < 4; ++part) {
            const char* const at = bytes + block * BlockSize + part * 16;
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            const __m128i afterReturns =
                _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at - 1)), carriageReturn);
            const __m128i lineFeeds = _mm_cmpeq_epi8(chunk, lineFeed);
            crLineFeeds = _mm_or_si128(crLineFeeds, _mm_and_si128(lineFeeds, afterReturns));
            bareLineFeeds = _mm_or_si128(bareLineFeeds, _mm_andnot_si128(afterReturns, lineFeeds));
            opens |= quint64(uint(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, open)))) << part * 16;
        }
        count += placesOf(opens, quint32(block * BlockSize), brackets + count);
    }
    ends.hasCrLineFeed = ends.hasCrLineFeed || _mm_movemask_epi8(crLineFeeds) != 0;
    ends.hasBareLineFeed = ends.hasBareLineFeed || _mm_movemask_epi8(bareLineFeeds) != 0;
    return count;
}

#endif

/// The rest of a header's line after its bracket.
struct HeaderLine {
    qsizetype close = -1; ///< The first closing bracket, or -1.
    qsizetype lineFeed = 0;
    bool isAscii = true;
};

/// From at on, a byte at a time.
[[gnu::noinline]] HeaderLine restOfLine(const char* data, qsizetype at, HeaderLine line)
{
    for (; data[at] != '\n'; ++at) {
        line.isAscii = line.isAscii && uchar(data[at]) < 0x80;
        if (data[at] == ']' && line.close < 0)
            line.close = at;
    }
    line.lineFeed = at;
    return line;
}

/// Sixteen bytes at once where there are that many, which hold most header lines whole.
[[gnu::always_inline]] inline HeaderLine lineAfter(const char* data, qsizetype size, qsizetype bracket)
{
    const qsizetype at = bracket + 1;
#if defined(__SSE2__)
    if (at + 16 <= size) [[likely]] {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const auto lineFeeds = uint(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('\n'))));
        const uint before = (lineFeeds & -lineFeeds) - 1; // all when there is none
        const uint closes = uint(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(']')))) & before;
        const HeaderLine line = {.close = closes != 0 ? at + std::countr_zero(closes) : -1,
                                 .lineFeed = at + std::countr_zero(lineFeeds),
                                 .isAscii = (uint(_mm_movemask_epi8(chunk)) & before) == 0};
        return lineFeeds != 0 ? line : restOfLine(data, at + 16, line);
    }
#else
    Q_UNUSED(size);
#endif
    return restOfLine(data, at, {});
}

/// Where the header of a bracket that some other byte than a line feed comes before begins, if it is one: seldom.
[[gnu::noinline]] std::optional<qsizetype> startAside(const char* data, qsizetype bracket,
                                                      const IniHeaderStart& headerStart)
{
    return mayBeBlank(data[bracket - 1]) ? headerStart(bracket) : std::nullopt;
}

/// Finds the brackets a run of blocks at a time, and looks at the bytes around a bracket only where it begins its line,
/// or follows a blank or a byte outside ASCII.
void findByBlocks(QByteArrayView bytes, const IniHeaderStart& headerStart, IniHeaders& headers, BracketFinder find)
{
    Table table(headers, bytes);
    const char* const data = bytes.data();
    const qsizetype size = bytes.size();
    LineEnds ends;
    qsizetype lineEnd = 0; // of the last header found
    constexpr qsizetype RunBlocks = 32;
    quint32 brackets[RunBlocks * BlockSize + 4];
    // The first block and the last, which may be cut short, are looked at in a copy with the byte before each and nul
    // bytes after, which mark nothing.
    char copy[1 + BlockSize];
    for (qsizetype base = 0; base < size;) {
        qsizetype blocks = 1;
        const char* bytesOfRun = copy + 1;
        if (base == 0 || size - base < BlockSize) {
            std::memset(copy, 0, sizeof copy);
            if (base > 0)
                copy[0] = data[base - 1];
            std::memcpy(copy + 1, data + base, size_t(std::min(BlockSize, size - base)));
        } else {
            blocks = std::min(RunBlocks, (size - base) / BlockSize);
            bytesOfRun = data + base;
        }
        const qsizetype count = find(bytesOfRun, blocks, brackets, ends);
        for (qsizetype index = 0; index < count; ++index) {
            const qsizetype bracket = base + brackets[index];
            qsizetype start = bracket;
            if (bracket > 0 && data[bracket - 1] != '\n') [[unlikely]] {
                const std::optional<qsizetype> aside =
                    bracket < lineEnd ? std::nullopt : startAside(data, bracket, headerStart);
                if (!aside)
                    continue;
                start = *aside;
            }
            const HeaderLine line = lineAfter(data, size, bracket);
            table.add(start, bracket, line.close, line.lineFeed, line.isAscii);
            lineEnd = line.lineFeed + 1;
        }
        base += blocks * BlockSize;
    }
    table.chain();
    headers.hasCrLineFeed = ends.hasCrLineFeed;
    headers.hasBareLineFeed = ends.hasBareLineFeed;
}

} // namespace

qsizetype IniHeaders::startOf(qsizetype header) const
{
    return qsizetype(starts[header]) + (qsizetype(std::ranges::upper_bound(steps, header) - steps.begin()) << 32);
}

quint32 IniHeaders::nameMark(QByteArrayView name)
{
    return markOf(name);
}

IniScan fastestIniScan()
{
#if defined(__x86_64__) || defined(__i386__)
    static const IniScan fastest = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("sse2") ? IniScan::Blocks16 : IniScan::Bytes;
    }();
    return fastest;
#else
    return IniScan::Bytes;
#endif
}

IniHeaders findIniHeaders(QByteArrayView bytes, const IniHeaderStart& headerStart, IniScan scan)
{
    IniHeaders headers;
#if defined(__x86_64__) || defined(__i386__)
    if (scan == IniScan::Blocks16)
        findByBlocks(bytes, headerStart, headers, findBracketsBy16);
    else
        findByBytes(bytes, headerStart, headers);
#else
    Q_UNUSED(scan);
    findByBytes(bytes, headerStart, headers);
#endif
    return headers;
}

} // namespace platform
