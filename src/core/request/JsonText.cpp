#include "core/request/JsonText.h"

#include "core/text/Strings.h"

#include <QByteArrayView>
#include <QLocale>
#include <QVariant>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <tmmintrin.h>
#endif

namespace json {
namespace {

using Byte = unsigned char;

/// As appendString, with room at first for `firstRoom` characters: a string's bytes, where they are known, are
/// as many characters as it may have.
const char* appendStringWithRoom(const char* at, const char* bodyEnd, TextBuffer& buffer, bool serverEscapes,
                                 std::vector<quint32>* separators, qsizetype firstRoom, bool sound = false);

/// The text of the key from `at` to `keyEnd`, which holds escapes, in `buffer`: as it is compared, nothing dropped.
QStringView decodedKey(const char* at, const char* keyEnd, const char* bodyEnd, TextBuffer& buffer)
{
    buffer.clear();
    appendStringWithRoom(at, bodyEnd, buffer, false, nullptr, keyEnd - at);
    return {buffer.data(), buffer.size()};
}

/// The deepest nesting of arrays and objects that Qt's parser reads; one more and it refuses the body.
constexpr int DeepestNesting = 1024;

const char* const ByteOrderMark = "\xEF\xBB\xBF";

[[noreturn]] void refuse(const char* what)
{
    throw std::runtime_error(std::string("The reply is no JSON object: ") + what);
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isContinuation(Byte b)
{
    return (b & 0xC0) == 0x80;
}

/// The length of the UTF-8 sequence at `at`, or 0 when none starts there: each byte of a damaged one is a
/// replacement character of its own, as QString::fromUtf8 reads it.
int sequenceLength(const Byte* at, const Byte* end)
{
    const Byte lead = *at;
    const auto left = end - at;
    if (lead < 0xC2)
        return 0;
    if (lead < 0xE0)
        return left >= 2 && isContinuation(at[1]) ? 2 : 0;
    if (lead < 0xF0) {
        if (left < 3 || !isContinuation(at[2]))
            return 0;
        const Byte second = at[1];
        const Byte low = lead == 0xE0 ? 0xA0 : 0x80;
        const Byte high = lead == 0xED ? 0x9F : 0xBF;
        return second >= low && second <= high ? 3 : 0;
    }
    if (lead < 0xF5) {
        if (left < 4 || !isContinuation(at[2]) || !isContinuation(at[3]))
            return 0;
        const Byte second = at[1];
        const Byte low = lead == 0xF0 ? 0x90 : 0x80;
        const Byte high = lead == 0xF4 ? 0x8F : 0xBF;
        return second >= low && second <= high ? 4 : 0;
    }
    return 0;
}

#if defined(__SSE2__)
/// The bits set in each byte, for processors that may lack an instruction that counts them.
struct BitCounts {
    unsigned char of[256] = {};

    constexpr BitCounts()
    {
        for (int byte = 1; byte < 256; ++byte)
            of[byte] = static_cast<unsigned char>(of[byte / 2] + (byte & 1));
    }
};
constexpr BitCounts Bits;

/// The bits set in a mask of sixteen lanes.
int lanesIn(unsigned mask)
{
    Q_ASSERT(mask <= 0xFFFF);
    return Bits.of[mask & 0xFF] + Bits.of[mask >> 8 & 0xFF];
}

/// Sixteen bytes of a string, up to its first stop, read as whole characters where that can be done by lanes.
struct Block {
    /// Whether every character started before the stop is sound UTF-8 of one to three bytes (and not one of the rare
    /// leads whose second byte has a narrower range); when not, the bytes are left to be read one by one.
    bool sound = false;
    /// The bytes of the whole characters: all up to the stop but a character that goes on past it.
    int taken = 0;
    /// The lanes among those taken where a character starts.
    unsigned starts = 0;
};

/// The bytes of the 16 at `at` before `stop` up to a character that goes on past it, found from the last two bytes
/// alone, so that where the next block starts does not wait for the whole of this one to be read.
[[gnu::always_inline]] inline int wholeCharactersIn(const Byte* at, int stop)
{
    if (at[stop - 1] >= 0xC0)
        return stop - 1;
    return stop >= 2 && at[stop - 2] >= 0xE0 ? stop - 2 : stop;
}

/// Reads `bytes`, the 16 at `at`, which start where no character goes on, up to lane `stop` (16 for none).
[[gnu::always_inline]] inline Block soundBlock(__m128i bytes, const Byte* at, int stop)
{
    // Compared as signed bytes: 0x80 is -128, 0xC0 is -64.
    const auto below = [&](int byte) { return _mm_cmplt_epi8(bytes, _mm_set1_epi8(static_cast<char>(byte))); };
    const auto beyond = [&](int byte) { return _mm_cmpgt_epi8(bytes, _mm_set1_epi8(static_cast<char>(byte))); };
    const auto equal = [&](int byte) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(byte))); };
    const __m128i high = _mm_cmplt_epi8(bytes, _mm_setzero_si128());
    const __m128i continuation = below(0xC0);
    const __m128i lead = _mm_andnot_si128(continuation, high);
    const __m128i threeByteLead = _mm_and_si128(beyond(0xDF), high);
    // Each continuation byte where a lead one or two bytes before expects it, and nowhere else.
    __m128i faults =
        _mm_xor_si128(continuation, _mm_or_si128(_mm_slli_si128(lead, 1), _mm_slli_si128(threeByteLead, 2)));
    // Characters of four bytes, leads that are never sound, and the lead whose second byte has a narrower range.
    faults = _mm_or_si128(faults, _mm_and_si128(beyond(0xEF), high));
    faults = _mm_or_si128(faults, _mm_and_si128(below(0xC2), lead));
    faults = _mm_or_si128(faults, equal(0xE0));
    // After 0xED, a second byte past 0x9F would make a surrogate.
    faults = _mm_or_si128(faults, _mm_and_si128(_mm_slli_si128(equal(0xED), 1), beyond(0x9F)));
    const unsigned window = (1u << stop) - 1;
    Block block;
    if (static_cast<unsigned>(_mm_movemask_epi8(faults)) & window)
        return block;
    // A character that goes on past the stop is left to what follows.
    block.sound = true;
    block.taken = wholeCharactersIn(at, stop);
    block.starts = ~static_cast<unsigned>(_mm_movemask_epi8(continuation)) & ((1u << block.taken) - 1);
    return block;
}

/// The same for bytes whose characters the check found sound: only where they start and end is looked at.
[[gnu::always_inline]] inline Block checkedBlock(__m128i bytes, const Byte* at, int stop)
{
    const __m128i continuation = _mm_cmplt_epi8(bytes, _mm_set1_epi8(static_cast<char>(0xC0)));
    Block block;
    block.sound = true;
    block.taken = wholeCharactersIn(at, stop);
    block.starts = ~static_cast<unsigned>(_mm_movemask_epi8(continuation)) & ((1u << block.taken) - 1);
    return block;
}

/// The lanes where the three bytes of a separator start, as far as the block holds them.
[[gnu::always_inline]] inline unsigned separatorLanes(__m128i bytes)
{
    const __m128i starts =
        _mm_and_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(0xE2))),
                      _mm_and_si128(_mm_cmpeq_epi8(_mm_srli_si128(bytes, 1), _mm_set1_epi8(static_cast<char>(0x94))),
                                    _mm_cmpeq_epi8(_mm_srli_si128(bytes, 2), _mm_set1_epi8(static_cast<char>(0x82)))));
    return static_cast<unsigned>(_mm_movemask_epi8(starts));
}

/// The lanes before `stop` where a separator starts, when the bytes past ASCII before the stop, as `high` marks them,
/// are whole separators and nothing else; none otherwise. Such bytes are sound, as the rows' empty fields mostly make
/// them, and are counted without looking at what else bytes past ASCII could be.
[[gnu::always_inline]] inline unsigned onlySeparators(__m128i bytes, unsigned high, int stop)
{
    // A separator that starts before the stop ends before it: the stop's byte is ASCII.
    const unsigned separators = separatorLanes(bytes) & ((1u << stop) - 1);
    return (separators | separators << 1 | separators << 2) == high ? separators : 0;
}

/// Sixteen lanes of UTF-16 units, eight to a half.
struct Units {
    __m128i low;
    __m128i high;
};

/// The units of the characters that start at each lane of `bytes`, sound as soundBlock found them. Lanes that start
/// no character hold anything.
[[gnu::always_inline]] inline Units unitsByLane(__m128i bytes)
{
    // Each unit's two bytes are put together in lanes of bytes, and then set side by side.
    const __m128i second = _mm_srli_si128(bytes, 1);
    const __m128i third = _mm_srli_si128(bytes, 2);
    const auto bits = [](__m128i in, int mask) { return _mm_and_si128(in, _mm_set1_epi8(static_cast<char>(mask))); };
    const __m128i multi = _mm_cmplt_epi8(bytes, _mm_setzero_si128());
    const __m128i three = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(static_cast<char>(0xDF))), multi);
    const __m128i two = _mm_andnot_si128(three, multi);
    // Of three bytes: 1110aaaa 10bbbbcc 10dddddd make aaaabbbb ccdddddd; of two: 110eeeff 10gggggg make 00000eee
    // ffgggggg; of one, its byte.
    const __m128i highOfThree =
        _mm_or_si128(bits(_mm_slli_epi16(bytes, 4), 0xF0), bits(_mm_srli_epi16(second, 2), 0x0F));
    const __m128i lowOfThree = _mm_or_si128(bits(_mm_slli_epi16(second, 6), 0xC0), bits(third, 0x3F));
    const __m128i highOfTwo = bits(_mm_srli_epi16(bytes, 2), 0x07);
    const __m128i lowOfTwo = _mm_or_si128(bits(_mm_slli_epi16(bytes, 6), 0xC0), bits(second, 0x3F));
    const __m128i high = _mm_or_si128(_mm_and_si128(three, highOfThree), _mm_and_si128(two, highOfTwo));
    const __m128i low = _mm_or_si128(_mm_or_si128(_mm_and_si128(three, lowOfThree), _mm_and_si128(two, lowOfTwo)),
                                     _mm_andnot_si128(multi, bytes));
    return {_mm_unpacklo_epi8(low, high), _mm_unpackhi_epi8(low, high)};
}

/// For each set of eight lanes, the shuffle that moves the units of the set ones to the front, in order.
struct PackingShuffles {
    alignas(16) unsigned char lanes[256][16] = {};

    constexpr PackingShuffles()
    {
        for (int set = 0; set < 256; ++set) {
            int to = 0;
            for (int lane = 0; lane < 8; ++lane) {
                if (set >> lane & 1) {
                    lanes[set][to++] = static_cast<unsigned char>(2 * lane);
                    lanes[set][to++] = static_cast<unsigned char>(2 * lane + 1);
                }
            }
            while (to < 16)
                lanes[set][to++] = 0x80;
        }
    }
};
constexpr PackingShuffles Packing;

/// Writes the characters that start at the lanes `starts` of `bytes` as UTF-16 at `out`, which has room for 16 more;
/// returns how many.
[[gnu::target("ssse3,popcnt")]] inline int packBlock(__m128i bytes, unsigned starts, char16_t* out)
{
    const auto [low, high] = unitsByLane(bytes);
    const unsigned lowStarts = starts & 0xFF;
    const int lowCount = __builtin_popcount(lowStarts);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_shuffle_epi8(low, _mm_load_si128(reinterpret_cast<const __m128i*>(Packing.lanes[lowStarts]))));
    const unsigned highStarts = starts >> 8 & 0xFF;
    _mm_storeu_si128(
        reinterpret_cast<__m128i*>(out + lowCount),
        _mm_shuffle_epi8(high, _mm_load_si128(reinterpret_cast<const __m128i*>(Packing.lanes[highStarts]))));
    return lowCount + __builtin_popcount(highStarts);
}

/// Where a run of blocks was left off.
struct BlockRun {
    const Byte* in;
    char16_t* out;
    /// Whether it stopped for want of room rather than at a byte that the blocks do not read.
    bool wantsRoom;
};

/// Reads the string from `in` in blocks of 16 bytes while there is room for them before `limit`, up to a quote, a
/// backslash, a semicolon with `serverEscapes`, or a byte that is left to be read one by one. `Shuffled` reads
/// characters past ASCII by lanes too; without it, the blocks end at the first. `Checked` takes the characters as
/// sound, as the check of the body found them.
template <bool Shuffled, bool Checked = false>
[[gnu::always_inline]] inline BlockRun readBlocks(const Byte* in, const Byte* end, char16_t* out, const char16_t* limit,
                                                  bool serverEscapes)
{
    const __m128i zero = _mm_setzero_si128();
    while (end - in >= 16) {
        if (limit - out < 16)
            return {in, out, true};
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        auto stops = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')))
                                           | _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))));
        if (serverEscapes)
            stops |= static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(';'))));
        const int stop = stops ? std::countr_zero(stops) : 16;
        const unsigned high = static_cast<unsigned>(_mm_movemask_epi8(bytes)) & ((1u << stop) - 1);
        Block block;
        if constexpr (Shuffled) {
            if (high)
                block = Checked ? checkedBlock(bytes, in, stop) : soundBlock(bytes, in, stop);
        }
        if (high && !block.sound) {
            // The plain bytes before the first that is not; the rest is read one by one.
            const int plain = std::countr_zero(high);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(bytes, zero));
            return {in + plain, out + plain, false};
        }
        if constexpr (Shuffled) {
            if (high) {
                out += packBlock(bytes, block.starts, out);
                // Where the next block starts waits for its last two bytes only.
                in += stops ? block.taken : wholeCharactersIn(in, 16);
                if (stops)
                    return {in, out, false};
                continue;
            }
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(bytes, zero));
        in += stop;
        out += stop;
        if (stops)
            return {in, out, false};
    }
    return {in, out, false};
}

[[gnu::target("ssse3,popcnt")]] BlockRun readShuffledBlocks(const Byte* in, const Byte* end, char16_t* out,
                                                            const char16_t* limit, bool serverEscapes)
{
    return readBlocks<true>(in, end, out, limit, serverEscapes);
}

[[gnu::target("ssse3,popcnt")]] BlockRun readCheckedBlocks(const Byte* in, const Byte* end, char16_t* out,
                                                           const char16_t* limit, bool serverEscapes)
{
    return readBlocks<true, true>(in, end, out, limit, serverEscapes);
}

BlockRun readPlainBlocks(const Byte* in, const Byte* end, char16_t* out, const char16_t* limit, bool serverEscapes)
{
    return readBlocks<false>(in, end, out, limit, serverEscapes);
}

using BlockReader = BlockRun (*)(const Byte*, const Byte*, char16_t*, const char16_t*, bool);

/// Adds the place of each separator from `from` to `to` in a buffer that starts at `start`.
void findSeparators(const char16_t* from, const char16_t* to, const char16_t* start, std::vector<quint32>& separators)
{
    // Gathered in a few at a time, so that the list is not written to at each.
    constexpr int Gathered = 64;
    quint32 found[Gathered + 16];
    int count = 0;
    const __m128i separator = _mm_set1_epi16(static_cast<short>(GS_SEP.unicode()));
    const auto separatorsIn = [&](const char16_t* units) {
        return _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(units)), separator);
    };
    // Sixteen units at a time, a bit each; rows are mostly separators and short fields.
    for (; to - from >= 16; from += 16) {
        auto lanes =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(separatorsIn(from), separatorsIn(from + 8))));
        const auto at = static_cast<quint32>(from - start);
        for (; lanes; lanes &= lanes - 1)
            found[count++] = at + std::countr_zero(lanes);
        if (count > Gathered - 16) {
            separators.insert(separators.end(), found, found + count);
            count = 0;
        }
    }
    if (to - from >= 8) {
        // Two bits a unit; the lower of each.
        auto lanes = static_cast<unsigned>(_mm_movemask_epi8(separatorsIn(from))) & 0x5555u;
        const auto at = static_cast<quint32>(from - start);
        for (; lanes; lanes &= lanes - 1)
            found[count++] = at + std::countr_zero(lanes) / 2;
        from += 8;
    }
    for (; from < to; ++from) {
        if (*from == GS_SEP.unicode())
            found[count++] = static_cast<quint32>(from - start);
    }
    separators.insert(separators.end(), found, found + count);
}

/// The way this processor reads blocks.
const BlockReader readBlocksHere = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3") && __builtin_cpu_supports("popcnt") ? readShuffledBlocks : readPlainBlocks;
}();
/// The same for characters that the check found sound.
const BlockReader readCheckedBlocksHere = readBlocksHere == readShuffledBlocks ? readCheckedBlocks : readPlainBlocks;
#endif

/// What printing a number shortest may take, from its bytes: its digits and as many zeros as its exponent moves by.
qsizetype printedLengthBound(const char* begin, const char* end)
{
    const char* exponent = std::find_if(begin, end, [](char c) { return c == 'e' || c == 'E'; });
    qsizetype shift = 0;
    for (const char* at = exponent; at < end && shift < 400; ++at) {
        if (isDigit(*at))
            shift = shift * 10 + (*at - '0');
    }
    return (end - begin) + std::min<qsizetype>(shift, 400) + 2;
}

/// The one pass that checks a body: its grammar as Qt's parser takes it, and where its members are.
class Checker {
public:
    /// Of a compacted body, with the strings that it holds marks for.
    Checker(const char* begin, const char* end, const HeldStrings* held = nullptr)
        : m_begin(begin)
        , m_at(begin)
        , m_end(end)
        , m_held(held)
    {
    }

    /// Checks the whole body; fills in the members found.
    void run(std::span<const char* const> names, std::vector<Span>& members, std::vector<ListCount>& counts)
    {
        if (m_end - m_at >= 3 && std::memcmp(m_at, ByteOrderMark, 3) == 0)
            m_at += 3;
        space();
        if (m_at == m_end || *m_at != '{')
            refuse("it does not begin with an object");
        ++m_at;
        space();
        if (peek() != '}') {
            for (;;) {
                const char* key = name();
                const int found = nameOf(names, key, skipValue(key, m_end), m_end);
                ListCount count;
                const char* value = m_at;
                if (found >= 0 && peek() == '[')
                    rowList(count);
                else
                    this->value(1);
                if (found >= 0) {
                    members[found] = {value, m_at};
                    counts[found] = count;
                }
                if (!another('}'))
                    break;
            }
        }
        ++m_at;
        space();
        if (m_at != m_end)
            refuse("bytes follow the object");
        if (m_held && m_nextHeld != m_held->size())
            refuse("a mark out of place");
    }

    /// A row that is a string, counted as the row it will be.
    void stringRow(ListCount& count)
    {
        const char* start = m_at;
        qsizetype separators = 0;
        m_soundString = true;
        count.units += string<true>(&separators);
        count.soundStrings = count.soundStrings && m_soundString;
        // A text that ends in a separator has no field after it.
        const char* close = m_at - 1;
        const bool endsInSeparator = close - start >= 4 && std::memcmp(close - 3, "\xE2\x94\x82", 3) == 0;
        count.ends += separators + (endsInSeparator ? 0 : 1);
    }

    bool escapedHighByte() const { return m_escapedHighByte; }

private:
    char peek() const { return m_at < m_end ? *m_at : '\0'; }

    void space()
    {
        while (m_at < m_end && isSpace(*m_at))
            ++m_at;
    }

    /// After a value in a container: true where a comma leads to another, false at the container's end.
    bool another(char closer)
    {
        space();
        if (peek() == ',') {
            ++m_at;
            space();
            return true;
        }
        if (peek() != closer)
            refuse("a value is not followed by a comma");
        return false;
    }

    /// Steps over the name of a member and its colon; returns where the name starts.
    const char* name()
    {
        const char* start = m_at;
        if (peek() != '"')
            refuse("a member without a name");
        string<false>();
        colon();
        return start;
    }

    void colon()
    {
        space();
        if (peek() != ':')
            refuse("a name without a colon");
        ++m_at;
        space();
    }

    static int nameOf(std::span<const char* const> names, const char* key, const char* keyEnd, const char* bodyEnd)
    {
        const auto raw = QByteArrayView(key + 1, keyEnd - key - 2);
        if (!raw.contains('\\')) {
            for (int index = 0; index < static_cast<int>(names.size()); ++index) {
                if (raw == QByteArrayView(names[index]))
                    return index;
            }
            return -1;
        }
        TextBuffer buffer;
        const QStringView text = decodedKey(key, keyEnd, bodyEnd, buffer);
        for (int index = 0; index < static_cast<int>(names.size()); ++index) {
            if (text == QLatin1StringView(names[index]))
                return index;
        }
        return -1;
    }

    /// An array of rows: each value is counted as the row it will be.
    void rowList(ListCount& count)
    {
        ++m_at;
        space();
        if (peek() == ']') {
            ++m_at;
            return;
        }
        for (;;) {
            ++count.values;
            const char* start = m_at;
            switch (peek()) {
            case '"':
                stringRow(count);
                break;
            case '{':
                keyedRow(count);
                break;
            case HeldMark:
                // A string that the body does not hold, counted as it was.
                if (const HeldString* held = heldAt(m_at)) {
                    count.units += held->units;
                    count.ends += held->ends;
                    ++m_at;
                    break;
                }
                [[fallthrough]];
            default:
                value(2);
                count.ends += 1;
                if (Span{start, m_at}.isNumber())
                    count.units += printedLengthBound(start, m_at);
            }
            if (!another(']')) {
                ++m_at;
                return;
            }
        }
    }

    /// A row of named members: its fields reach up to its highest position.
    void keyedRow(ListCount& count)
    {
        ++m_at;
        space();
        int fields = 0;
        if (peek() != '}') {
            for (;;) {
                const char* key = name();
                const int position = fieldPosition(key, m_end);
                const char* value = m_at;
                if (peek() == '"') {
                    count.units += string<true>();
                } else {
                    this->value(3);
                    if (position >= 0 && Span{value, m_at}.isNumber())
                        count.units += printedLengthBound(value, m_at);
                }
                fields = std::max(fields, position + 1);
                if (!another('}'))
                    break;
            }
        }
        ++m_at;
        count.units += fields;
        count.ends += fields;
    }

    /// Any value, at the nesting `depth` of the container that holds it.
    void value(int depth)
    {
        switch (peek()) {
        case '"':
            string<false>();
            return;
        case '{':
        case '[':
            container(depth);
            return;
        case 't':
            literal("true");
            return;
        case 'f':
            literal("false");
            return;
        case 'n':
            literal("null");
            return;
        default:
            number();
        }
    }

    void literal(const char* word)
    {
        const auto length = static_cast<qsizetype>(std::strlen(word));
        if (m_end - m_at < length || std::memcmp(m_at, word, length) != 0)
            refuse("an unknown word");
        m_at += length;
    }

    void number()
    {
        const char* start = m_at;
        if (peek() == '-')
            ++m_at;
        if (peek() == '0') {
            ++m_at;
        } else {
            while (isDigit(peek()))
                ++m_at;
        }
        if (peek() == '.') {
            ++m_at;
            while (isDigit(peek()))
                ++m_at;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_at;
            if (peek() == '+' || peek() == '-')
                ++m_at;
            while (isDigit(peek()))
                ++m_at;
        }
        bool ok = false;
        (void)QByteArrayView(start, m_at - start).toDouble(&ok);
        if (!ok)
            refuse("a value that is no number");
    }

    /// Arrays and objects inside one another, each level kept on a stack of its own rather than the call stack.
    /// `depth` is the nesting of the container that holds this one.
    void container(int depth)
    {
        std::vector<char> closers;
        const auto open = [&] {
            if (depth + static_cast<int>(closers.size()) >= DeepestNesting)
                refuse("it nests too deep");
            closers.push_back(*m_at == '{' ? '}' : ']');
            ++m_at;
            space();
        };
        open();
        bool justOpened = true;
        while (!closers.empty()) {
            if (justOpened && peek() == closers.back()) {
                ++m_at;
                closers.pop_back();
                justOpened = false;
                continue;
            }
            if (!justOpened && !another(closers.back())) {
                ++m_at;
                closers.pop_back();
                continue;
            }
            if (closers.back() == '}')
                name();
            if (peek() == '{' || peek() == '[') {
                open();
                justOpened = true;
                continue;
            }
            value(depth);
            justOpened = false;
        }
    }

    /// Steps over a string, checking its escapes; with `Count`, counts the UTF-16 units that it will have (at
    /// least) and the separators among them.
    template <bool Count>
    qsizetype string(qsizetype* separators = nullptr)
    {
        ++m_at;
        qsizetype units = 0;
        const auto* at = reinterpret_cast<const Byte*>(m_at);
        const auto* const end = reinterpret_cast<const Byte*>(m_end);
        // A run of bytes past ASCII, read as the text is written: a character of two or three bytes is one unit, one
        // of four is two, and each byte of a damaged one is a replacement character of its own.
        const auto countRun = [&] {
            // Bytes past ASCII that are not read by lanes.
            m_soundString = false;
            while (at < end && *at >= 0x80) {
                const int length = sequenceLength(at, end);
                if (separators)
                    *separators += length == 3 && std::memcmp(at, "\xE2\x94\x82", 3) == 0;
                units += length == 4 ? 2 : 1;
                at += length == 0 ? 1 : length;
            }
        };
        for (;;) {
#if defined(__SSE2__)
            const __m128i quote = _mm_set1_epi8('"');
            const __m128i backslash = _mm_set1_epi8('\\');
            while (end - at >= 16) {
                const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
                const auto stops = static_cast<unsigned>(
                    _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash))));
                const int stop = stops ? std::countr_zero(stops) : 16;
                if constexpr (Count) {
                    const unsigned high = static_cast<unsigned>(_mm_movemask_epi8(bytes)) & ((1u << stop) - 1);
                    if (!high) {
                        units += stop;
                    } else if (const unsigned only = onlySeparators(bytes, high, stop)) {
                        const int count = lanesIn(only);
                        units += stop - 2 * count;
                        if (separators)
                            *separators += count;
                    } else if (const Block block = soundBlock(bytes, at, stop); block.sound) {
                        // Characters that are whole and sound are counted by lanes.
                        units += lanesIn(block.starts);
                        if (separators)
                            *separators += lanesIn(separatorLanes(bytes) & block.starts);
                        at += stops ? block.taken : wholeCharactersIn(at, 16);
                        if (stops)
                            break;
                        continue;
                    } else {
                        // Any other bytes one by one.
                        const int plain = std::countr_zero(high);
                        units += plain;
                        at += plain;
                        countRun();
                        continue;
                    }
                }
                at += stop;
                if (stops)
                    break;
            }
#endif
            while (at < end && *at != '"' && *at != '\\') {
                if constexpr (Count) {
                    if (*at >= 0x80) {
                        countRun();
                        continue;
                    }
                    ++units;
                }
                ++at;
            }
            if (at == end)
                refuse("a string is cut off");
            if (*at == '"')
                break;
            // An escape: \u and four hex digits, or any one byte, which stands for itself.
            if (end - at < 2)
                refuse("an escape is cut off");
            if (at[1] == 'u') {
                if (end - at < 6 || std::any_of(at + 2, at + 6, [](Byte b) { return hexValue(char(b)) < 0; }))
                    refuse("an escape of a character without four hex digits");
                if constexpr (Count) {
                    if (separators)
                        *separators += std::equal(at + 2, at + 6, "2502",
                                                  [](Byte b, char c) { return hexValue(char(b)) == hexValue(c); });
                }
                at += 6;
            } else {
                m_escapedHighByte |= at[1] >= 0x80;
                at += 2;
            }
            ++units;
        }
        m_at = reinterpret_cast<const char*>(at + 1);
        return units;
    }

    /// The string whose mark stands at `at`, the next one; none where no mark was put.
    const HeldString* heldAt(const char* at)
    {
        if (!m_held || m_nextHeld == m_held->size() || (*m_held)[m_nextHeld].at != at - m_begin)
            return nullptr;
        return &(*m_held)[m_nextHeld++];
    }

    const char* m_begin;
    const char* m_at;
    const char* m_end;
    const HeldStrings* m_held;
    size_t m_nextHeld = 0;
    bool m_escapedHighByte = false;
    /// Of the string that stringRow() reads: whether all its characters were read by lanes and found sound.
    bool m_soundString = true;
};

/// Whether some string of a checked body holds bytes that are no UTF-8. An escape takes the byte after the backslash
/// as it is, so that byte is not read as UTF-8.
bool holdsDamagedText(const Byte* at, const Byte* end)
{
    while (at < end) {
        at = static_cast<const Byte*>(std::memchr(at, '"', end - at));
        if (!at)
            return false;
        ++at;
        while (*at != '"') {
            if (*at == '\\') {
                at += at[1] == 'u' ? 6 : 2;
            } else if (*at < 0x80) {
                ++at;
            } else {
                const int length = sequenceLength(at, end);
                if (length == 0)
                    return true;
                at += length;
            }
        }
        ++at;
    }
    return false;
}

/// The server's escapes, each undone as its last character is written: "&quot;" and "&#92;".
void undoServerEscape(char16_t* start, char16_t*& out)
{
    const auto ends = [&](std::u16string_view escape) {
        return out - start >= static_cast<qsizetype>(escape.size())
               && std::equal(escape.begin(), escape.end(), out - escape.size());
    };
    if (ends(u"&quot;")) {
        out -= 6;
        *out++ = u'"';
    } else if (ends(u"&#92;")) {
        out -= 5;
        *out++ = u'\\';
    }
}

char16_t escaped(Byte b)
{
    switch (b) {
    case 'b':
        return u'\b';
    case 'f':
        return u'\f';
    case 'n':
        return u'\n';
    case 'r':
        return u'\r';
    case 't':
        return u'\t';
    default:
        return b;
    }
}

} // namespace

bool Span::isNumber() const
{
    return begin && (*begin == '-' || *begin == '.' || isDigit(*begin));
}

CheckedBody::CheckedBody(const QByteArray& body, std::span<const char* const> names, const HeldStrings& held)
    : m_begin(body.constData())
    , m_end(body.constData() + body.size())
    , m_held(&held)
    , m_members(names.size())
    , m_counts(names.size())
{
    static const HeldStrings none;
    if (held.empty())
        m_held = &none;
    Checker checker(body.constData(), m_end, held.empty() ? nullptr : &held);
    checker.run(names, m_members, m_counts);
    // Read as it came, an escaped byte that is no character stands for itself. A body with damaged characters is
    // read with them replaced, and there an escape takes the lead of a character and fails at the rest of it.
    const auto* begin = reinterpret_cast<const Byte*>(body.constData());
    if (checker.escapedHighByte() && holdsDamagedText(begin, begin + body.size()))
        refuse("an escape of a byte beside text that is no UTF-8");
}

char16_t* TextBuffer::room(qsizetype more)
{
    const qsizetype needed = m_size + more + Slack;
    if (m_store.size() < needed) {
        // Grows to what is asked for, and by half at least, so that a reused buffer settles at its longest text.
        const qsizetype grown = std::max(needed, m_store.size() + m_store.size() / 2);
        QString store;
        store.reserve(grown);
        store.resize(grown);
        std::memcpy(store.data(), m_store.constData(), m_size * sizeof(char16_t));
        m_store = std::move(store);
    }
    return data() + m_size;
}

void TextBuffer::append(QStringView text)
{
    std::memcpy(room(text.size()), text.utf16(), text.size() * sizeof(char16_t));
    m_size += text.size();
}

QString TextBuffer::take()
{
    QString text = std::move(m_store);
    text.resize(m_size);
    // A text of many more bytes than characters keeps no room that it does not use.
    if (text.capacity() > m_size + m_size / 4 + Slack)
        text.squeeze();
    m_size = 0;
    return text;
}

namespace {

/// The bytes from `at` to the closing quote of the string that it is in.
qsizetype bytesLeftInString(const Byte* at)
{
    const Byte* start = at;
    while (*at != '"')
        at += *at == '\\' ? 2 : 1;
    return at - start;
}

} // namespace

const char* appendString(const char* at, const char* bodyEnd, TextBuffer& buffer, bool serverEscapes,
                         std::vector<quint32>* separators)
{
    return appendStringWithRoom(at, bodyEnd, buffer, serverEscapes, separators, 2048);
}

const char* appendSoundString(const char* at, const char* bodyEnd, TextBuffer& buffer, bool serverEscapes,
                              std::vector<quint32>* separators)
{
    return appendStringWithRoom(at, bodyEnd, buffer, serverEscapes, separators, 2048, true);
}

namespace {

const char* appendStringWithRoom(const char* at, const char* bodyEnd, TextBuffer& buffer, bool serverEscapes,
                                 std::vector<quint32>* separators, qsizetype firstRoom, bool sound)
{
    const auto* in = reinterpret_cast<const Byte*>(at + 1);
    const auto* const end = reinterpret_cast<const Byte*>(bodyEnd);
    const qsizetype start = buffer.size();
    // Most strings are short. A long one is measured once its first characters have filled the room that they had,
    // and given room for the rest, which has no more characters than bytes.
    char16_t* first = buffer.room(firstRoom);
    char16_t* out = first;
    char16_t* limit = first + firstRoom;
    const auto makeRoom = [&] {
        const qsizetype written = out - first;
        const qsizetype left = bytesLeftInString(in);
        buffer.resize(start + written);
        buffer.room(written + left);
        first = buffer.data() + start;
        out = first + written;
        limit = out + left + TextBuffer::Slack;
    };
    const bool startsWithMark = end - in >= 3 && std::memcmp(in, ByteOrderMark, 3) == 0;
    bool hasEscapes = false;
    const auto wrote = [&](char16_t unit) {
        if (unit == u';' && serverEscapes)
            undoServerEscape(first, out);
        else if (unit == GS_SEP.unicode() && separators)
            separators->push_back(static_cast<quint32>(out - 1 - buffer.data()));
    };
    for (;;) {
#if defined(__SSE2__)
        for (;;) {
            const BlockRun run = (sound ? readCheckedBlocksHere : readBlocksHere)(in, end, out, limit, serverEscapes);
            if (separators)
                findSeparators(out, run.out, buffer.data(), *separators);
            in = run.in;
            out = run.out;
            if (!run.wantsRoom)
                break;
            makeRoom();
        }
#endif
        if (limit - out < 4)
            makeRoom();
        const Byte b = *in;
        if (b == '"')
            break;
        if (b < 0x80) {
            if (b == '\\') {
                hasEscapes = true;
                const Byte kind = in[1];
                if (kind == 'u') {
                    *out++ = static_cast<char16_t>(hexValue(char(in[2])) << 12 | hexValue(char(in[3])) << 8
                                                   | hexValue(char(in[4])) << 4 | hexValue(char(in[5])));
                    in += 6;
                } else {
                    *out++ = escaped(kind);
                    in += 2;
                }
                wrote(out[-1]);
            } else {
                *out++ = b;
                ++in;
                if (b == ';' && serverEscapes)
                    undoServerEscape(first, out);
            }
            continue;
        }
        // Characters of more than one byte come in runs: Hangul, separators.
        do {
            if (limit - out < 4)
                makeRoom();
            const Byte lead = *in;
            // Rows are mostly separators, side by side where fields are empty.
            if (lead == 0xE2 && in[1] == 0x94 && in[2] == 0x82) {
                *out++ = GS_SEP.unicode();
                in += 3;
                if (separators)
                    separators->push_back(static_cast<quint32>(out - 1 - buffer.data()));
                continue;
            }
            if ((lead & 0xF0) == 0xE0 && end - in >= 3 && isContinuation(in[1]) && isContinuation(in[2])) {
                const auto unit = static_cast<char16_t>((lead & 0x0F) << 12 | (in[1] & 0x3F) << 6 | (in[2] & 0x3F));
                if (unit >= 0x800 && (unit < 0xD800 || unit > 0xDFFF)) {
                    *out++ = unit;
                    in += 3;
                    if (unit == GS_SEP.unicode() && separators)
                        separators->push_back(static_cast<quint32>(out - 1 - buffer.data()));
                    continue;
                }
            }
            switch (sequenceLength(in, end)) {
            case 2:
                *out++ = static_cast<char16_t>((lead & 0x1F) << 6 | (in[1] & 0x3F));
                in += 2;
                break;
            case 4: {
                const char32_t code = (lead & 0x07) << 18 | (in[1] & 0x3F) << 12 | (in[2] & 0x3F) << 6 | (in[3] & 0x3F);
                *out++ = static_cast<char16_t>(0xD7C0 + (code >> 10));
                *out++ = static_cast<char16_t>(0xDC00 | (code & 0x3FF));
                in += 4;
                break;
            }
            default:
                *out++ = u'\uFFFD';
                ++in;
            }
        } while (*in >= 0x80);
    }
    // A string read whole as UTF-8 loses a byte-order mark at its start.
    if (startsWithMark && !hasEscapes) {
        std::memmove(first, first + 1, (out - first - 1) * sizeof(char16_t));
        --out;
        if (separators) {
            for (quint32& position : *separators) {
                if (position >= static_cast<quint32>(start))
                    --position;
            }
        }
    }
    buffer.resize(out - buffer.data());
    return reinterpret_cast<const char*>(in + 1);
}

} // namespace

void appendTextOf(Span value, const char* bodyEnd, TextBuffer& buffer)
{
    if (value.isString())
        appendString(value.begin, bodyEnd, buffer, true);
    else if (value.isNumber())
        buffer.append(QString::number(QByteArrayView(value.begin, value.end - value.begin).toDouble(), 'f',
                                      QLocale::FloatingPointShortest));
}

QString textOf(Span value, const char* bodyEnd)
{
    if (value.isNumber())
        return QString::number(QByteArrayView(value.begin, value.end - value.begin).toDouble(), 'f',
                               QLocale::FloatingPointShortest);
    if (!value.isString())
        return {};
    TextBuffer buffer;
    appendStringWithRoom(value.begin, bodyEnd, buffer, true, nullptr,
                         std::min<qsizetype>(value.end - value.begin, 2048));
    return buffer.take();
}

int fieldPosition(const char* at, const char* bodyEnd, bool* plain)
{
    const char* in = at + 1;
    const char* close = in;
    while (close < bodyEnd && *close != '"' && *close != '\\' && static_cast<Byte>(*close) < 0x80)
        ++close;
    if (*close == '"') {
        const auto raw = QByteArrayView(in, close - in);
        if (!raw.startsWith("C_")) {
            if (plain)
                *plain = true;
            return -1;
        }
        const auto digits = raw.sliced(2);
        const bool canonical = !digits.isEmpty() && digits.size() <= 4
                               && std::all_of(digits.begin(), digits.end(), isDigit)
                               && (digits.size() == 1 || digits.front() != '0');
        if (canonical) {
            if (plain)
                *plain = true;
            const int position = digits.toInt();
            return position < MaxKeyedFields ? position : -1;
        }
    }
    if (plain)
        *plain = false;
    bool dropsMark = false;
    QString key = keyText(at, bodyEnd, &dropsMark);
    if (dropsMark)
        key.remove(0, 1);
    const int position = key.startsWith(u"C_") ? toInt(QStringView(key).sliced(2), -1) : -1;
    return position >= 0 && position < MaxKeyedFields ? position : -1;
}

QString keyText(const char* at, const char* bodyEnd, bool* dropsMark)
{
    TextBuffer buffer;
    // Keys are compared with their byte-order mark; only the name that a member shows loses it.
    const auto* in = reinterpret_cast<const Byte*>(at + 1);
    const bool startsWithMark = bodyEnd - at > 3 && std::memcmp(in, ByteOrderMark, 3) == 0;
    const char* after = appendStringWithRoom(at, bodyEnd, buffer, false, nullptr, skipValue(at, bodyEnd) - at);
    const bool hasEscapes = QByteArrayView(at, after - at).contains('\\');
    if (dropsMark)
        *dropsMark = startsWithMark && !hasEscapes;
    QString text = buffer.take();
    if (startsWithMark && !hasEscapes)
        text.prepend(QChar(0xFEFF));
    return text;
}

void forEachValue(Span list, const char* bodyEnd, const std::function<void(Span)>& take)
{
    if (!list.isArray())
        return;
    const char* at = skipSpace(list.begin + 1, bodyEnd);
    while (*at != ']') {
        const char* end = skipValue(at, bodyEnd);
        take({at, end});
        at = skipSpace(end, bodyEnd);
        if (*at == ',')
            at = skipSpace(at + 1, bodyEnd);
    }
}

namespace {

/// Whether the key at `at`, which holds escapes, may be `name`: false where its first character already differs. A
/// key that starts with an escape or with ASCII starts with that one character.
bool mayBe(const char* at, QLatin1StringView name)
{
    const auto* in = reinterpret_cast<const Byte*>(at + 1);
    char16_t first = in[0];
    if (in[0] == '\\') {
        first = in[1] == 'u' ? static_cast<char16_t>(hexValue(char(in[2])) << 12 | hexValue(char(in[3])) << 8
                                                     | hexValue(char(in[4])) << 4 | hexValue(char(in[5])))
                             : escaped(in[1]);
    } else if (in[0] >= 0x80) {
        return true;
    }
    return !name.isEmpty() && name.front().unicode() == first;
}

} // namespace

Span memberOf(Span object, QLatin1StringView name, const char* bodyEnd)
{
    Span found;
    if (!object.isObject())
        return found;
    const char* at = skipSpace(object.begin + 1, bodyEnd);
    // One buffer for the keys that hold escapes, each decoded once.
    TextBuffer key;
    while (*at != '}') {
        const char* keyEnd = skipValue(at, bodyEnd);
        const auto raw = QByteArrayView(at + 1, keyEnd - at - 2);
        const bool matches = raw.contains('\\') ? mayBe(at, name) && decodedKey(at, keyEnd, bodyEnd, key) == name
                                                : raw == QByteArrayView(name);
        const char* value = skipSpace(skipSpace(keyEnd, bodyEnd) + 1, bodyEnd);
        const char* valueEnd = skipValue(value, bodyEnd);
        if (matches)
            found = {value, valueEnd};
        at = skipSpace(valueEnd, bodyEnd);
        if (*at == ',')
            at = skipSpace(at + 1, bodyEnd);
    }
    return found;
}

QString variantText(Span value, const char* bodyEnd)
{
    if (value.isString()) {
        TextBuffer buffer;
        appendStringWithRoom(value.begin, bodyEnd, buffer, false, nullptr,
                             std::min<qsizetype>(value.end - value.begin, 2048));
        return buffer.take();
    }
    if (value.isNumber()) {
        // The parser keeps a number written whole within 64 bits as it is, and one that comes to a whole number
        // within them as that.
        const QByteArrayView written(value.begin, value.end - value.begin);
        bool whole = false;
        if (const qint64 integer = written.toLongLong(&whole); whole && !written.contains('.'))
            return QString::number(integer);
        const double number = written.toDouble();
        constexpr double Beyond = 9223372036854775808.0;
        if (std::trunc(number) == number && number >= -Beyond && number < Beyond)
            return QString::number(static_cast<qint64>(number));
        return QVariant(number).toString();
    }
    if (value.begin && *value.begin == 't')
        return QStringLiteral("true");
    if (value.begin && *value.begin == 'f')
        return QStringLiteral("false");
    return {};
}

const char* skipSpace(const char* at, const char* end)
{
    while (at < end && isSpace(*at))
        ++at;
    return at;
}

namespace {

/// The closing quote of the string of a checked body that `at` is in, at a character's start.
const char* closingQuote(const char* at, const char* bodyEnd)
{
    for (;;) {
#if defined(__SSE2__)
        while (bodyEnd - at >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            const auto stops = static_cast<unsigned>(_mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')))));
            if (stops) {
                at += std::countr_zero(stops);
                break;
            }
            at += 16;
        }
#endif
        while (*at != '"' && *at != '\\')
            ++at;
        if (*at == '"')
            return at;
        at += 2;
    }
}

} // namespace

const char* skipValue(const char* at, const char* bodyEnd)
{
    int depth = 0;
    do {
        switch (*at) {
        case '"':
            at = closingQuote(at + 1, bodyEnd) + 1;
            break;
        case '{':
        case '[':
            ++depth;
            ++at;
            break;
        case '}':
        case ']':
            --depth;
            ++at;
            break;
        default:
            if (depth == 0) {
                while (at < bodyEnd && !isSpace(*at) && *at != ',' && *at != ']' && *at != '}')
                    ++at;
                return at;
            }
            ++at;
        }
    } while (depth > 0);
    return at;
}

namespace {

/// The first quote or backslash from `at` on; `end` when there is none.
const char* quoteOrBackslash(const char* at, const char* end)
{
#if defined(__SSE2__)
    while (end - at >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const auto stops = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')))));
        if (stops)
            return at + std::countr_zero(stops);
        at += 16;
    }
#endif
    while (at < end && *at != '"' && *at != '\\')
        ++at;
    return at;
}

} // namespace

CompactedBody::CompactedBody(qsizetype size, QByteArrayView list, HeldText held, qsizetype leastLeftOut)
    : m_list(list.toByteArray())
    , m_heldText(std::move(held))
    , m_leastLeftOut(leastLeftOut)
{
    // Taken whole at once, so that it never moves; only the pages that what is kept is written to are used.
    m_body.reserve(size);
}

void CompactedBody::append(QByteArrayView bytes)
{
    if (m_over)
        m_body.append(bytes);
    else
        scan(bytes);
}

void CompactedBody::scan(QByteArrayView bytes)
{
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    // The bytes from here on are not in the body yet.
    const char* kept = at;
    if (m_escapeLeft && at < end) {
        m_escapeLeft = false;
        ++at;
    }
    // Where a string ends, what came of it is put in the body, so that it lies there whole.
    const auto keep = [&] {
        m_body.append(QByteArrayView(kept, at - kept));
        kept = at;
    };
    while (at < end && !m_over) {
        if (m_inString) {
            at = quoteOrBackslash(at, end);
            if (at == end)
                break;
            if (*at == '\\') {
                m_stringHasEscapes = true;
                if (end - at < 2) {
                    m_escapeLeft = true;
                    at = end;
                    break;
                }
                at += 2;
                continue;
            }
            ++at;
            m_inString = false;
            if (m_stringIsRow) {
                keep();
                leaveOut(m_stringStart);
            } else if (m_stringIsKey) {
                keep();
                const qsizetype length = m_body.size() - m_stringStart - 2;
                m_keyIsList = !m_stringHasEscapes && QByteArrayView(m_body).sliced(m_stringStart + 1, length) == m_list;
                m_expect = Expect::Colon;
            } else if (m_depth == 1) {
                m_expect = Expect::Comma;
            }
            continue;
        }
        switch (*at) {
        case '"':
            m_inString = true;
            m_stringHasEscapes = false;
            m_stringStart = m_body.size() + (at - kept);
            m_stringIsKey = m_depth == 1 && m_expect == Expect::Key;
            m_stringIsRow = m_inList && m_depth == 2 && m_rowNext;
            m_rowNext = false;
            break;
        case '{':
        case '[':
            if (m_depth == 0) {
                m_expect = Expect::Key;
            } else if (m_depth == 1) {
                m_inList = *at == '[' && m_expect == Expect::Value && m_keyIsList;
                m_rowNext = m_inList;
                m_expect = Expect::Comma;
            } else if (m_depth == 2) {
                m_rowNext = false;
            }
            ++m_depth;
            break;
        case '}':
        case ']':
            // Past the object nothing is left out: the check refuses any bytes there.
            m_over = --m_depth <= 0;
            if (m_depth == 1)
                m_inList = false;
            break;
        case ':':
            if (m_depth == 1 && m_expect == Expect::Colon)
                m_expect = Expect::Value;
            break;
        case ',':
            if (m_depth == 1) {
                m_expect = Expect::Key;
                m_keyIsList = false;
            } else if (m_depth == 2) {
                m_rowNext = m_inList;
            }
            break;
        case ' ':
        case '\t':
        case '\n':
        case '\r':
            break;
        default:
            if (m_depth == 1 && m_expect == Expect::Value)
                m_expect = Expect::Comma;
            else if (m_depth == 2)
                m_rowNext = false;
        }
        ++at;
    }
    at = end;
    keep();
}

bool CompactedBody::leaveOut(qsizetype start)
{
    if (m_body.size() - start < m_leastLeftOut)
        return false;
    const char* const string = m_body.constData() + start;
    const char* const end = m_body.constData() + m_body.size();
    // Escapes are undone only where the check takes them all, and a string whose escapes stand for bytes past ASCII
    // is kept, as is one of damaged characters: the check looks at those two across the whole body.
    if (m_stringHasEscapes) {
        Checker check(string, end);
        ListCount count;
        try {
            check.stringRow(count);
        } catch (const std::runtime_error&) {
            return false;
        }
        if (check.escapedHighByte())
            return false;
    }
    m_text.clear();
    appendString(string, end, m_text, true);
    const QStringView text(m_text.data(), m_text.size());
    QString held = m_heldText(text);
    if (held.isNull() || !sameCharacters(held, text)
        || holdsDamagedText(reinterpret_cast<const Byte*>(string), reinterpret_cast<const Byte*>(end)))
        return false;
    ListCount count;
    Checker(string, end).stringRow(count);
    m_held.push_back({.at = start, .text = std::move(held), .units = count.units, .ends = count.ends});
    m_body.truncate(start);
    m_body.append(HeldMark);
    return true;
}

} // namespace json
