#include "widgets/grid/Coverage.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstdint>
#include <cstring>

namespace {

void layBytes(const uchar* over, uchar* under, qsizetype count)
{
    for (qsizetype x = 0; x < count; ++x) {
        if (over[x] != 0)
            under[x] = under[x] == 0 ? over[x] : static_cast<uchar>(over[x] + byCoverage(under[x], 255 - over[x]));
    }
}

void layOverGroundPixels(const QRgb* picture, QRgb* laid, qsizetype count, const GroundShare& ground)
{
    // The sum of the two, as Qt's blending takes it.
    for (qsizetype x = 0; x < count; ++x)
        laid[x] = picture[x] + ground.byOpacity[qAlpha(picture[x])];
}

void tintBytes(const uchar* coverage, QRgb* pixels, qsizetype count, const Tint& tint)
{
    for (qsizetype x = 0; x < count; ++x)
        pixels[x] = tint.byOpacity[coverage[x]];
}

#if defined(__SSE2__)

/// byCoverage() of eight pairs of 16 bits. (p + (p >> 8)) >> 8 is p * 257 >> 16 for any p of 16 bits, and no product
/// passes them: 255 * 255 + 0x80 is under 65536.
inline __m128i byCoverage8(__m128i channels, __m128i coverages)
{
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(channels, coverages), _mm_set1_epi16(0x80));
    return _mm_mulhi_epu16(product, _mm_set1_epi16(257));
}

/// over + byCoverage(under, 255 - over) for each pixel: where over is bare that is under, for byCoverage(c, 255) is
/// c, and where under is bare it is over, for byCoverage(0, c) is 0. It never passes 255.
void layBlocks16(const uchar* over, uchar* under, qsizetype blocks)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    for (qsizetype block = 0; block < blocks; ++block) {
        auto* const at = reinterpret_cast<__m128i*>(under + block * 16);
        const __m128i above = _mm_loadu_si128(reinterpret_cast<const __m128i*>(over + block * 16));
        const __m128i below = _mm_loadu_si128(at);
        // Glyphs seldom share a pixel: where one of the two is bare at each pixel, the other is what it leaves.
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(above, below), zero)) == 0xFFFF) {
            _mm_storeu_si128(at, _mm_or_si128(above, below));
            continue;
        }
        const __m128i aboveLow = _mm_unpacklo_epi8(above, zero);
        const __m128i aboveHigh = _mm_unpackhi_epi8(above, zero);
        const __m128i low =
            _mm_add_epi16(aboveLow, byCoverage8(_mm_unpacklo_epi8(below, zero), _mm_sub_epi16(full, aboveLow)));
        const __m128i high =
            _mm_add_epi16(aboveHigh, byCoverage8(_mm_unpackhi_epi8(below, zero), _mm_sub_epi16(full, aboveHigh)));
        _mm_storeu_si128(at, _mm_packus_epi16(low, high));
    }
}

/// The same for eight pixels, which hold a narrow glyph's row.
void layBlock8(const uchar* over, uchar* under)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i aboveBytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(over));
    const __m128i belowBytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(under));
    if ((_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(aboveBytes, belowBytes), zero)) & 0xFF) == 0xFF) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(under), _mm_or_si128(aboveBytes, belowBytes));
        return;
    }
    const __m128i above = _mm_unpacklo_epi8(aboveBytes, zero);
    const __m128i below = _mm_unpacklo_epi8(belowBytes, zero);
    const __m128i laid = _mm_add_epi16(above, byCoverage8(below, _mm_sub_epi16(_mm_set1_epi16(255), above)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(under), _mm_packus_epi16(laid, zero));
}

/// One channel of sixteen pixels, as bytes.
inline __m128i channelAt(__m128i coverageLow, __m128i coverageHigh, __m128i channel)
{
    return _mm_packus_epi16(byCoverage8(channel, coverageLow), byCoverage8(channel, coverageHigh));
}

void tintBlocks16(const uchar* coverage, QRgb* pixels, qsizetype blocks, QRgb premultiplied)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i blue = _mm_set1_epi16(static_cast<short>(qBlue(premultiplied)));
    const __m128i green = _mm_set1_epi16(static_cast<short>(qGreen(premultiplied)));
    const __m128i red = _mm_set1_epi16(static_cast<short>(qRed(premultiplied)));
    const __m128i alpha = _mm_set1_epi16(static_cast<short>(qAlpha(premultiplied)));
    const bool opaque = qAlpha(premultiplied) == 255;
    for (qsizetype block = 0; block < blocks; ++block) {
        auto* const out = reinterpret_cast<__m128i*>(pixels + block * 16);
        const __m128i opacities = _mm_loadu_si128(reinterpret_cast<const __m128i*>(coverage + block * 16));
        // Most of a line is bare between its glyphs, and a bare pixel is clear in any colour.
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(opacities, zero)) == 0xFFFF) {
            for (int quarter = 0; quarter < 4; ++quarter)
                _mm_storeu_si128(out + quarter, zero);
            continue;
        }
        const __m128i low = _mm_unpacklo_epi8(opacities, zero);
        const __m128i high = _mm_unpackhi_epi8(opacities, zero);
        // A pixel lies in memory as blue, green, red and alpha.
        const __m128i blueOf = channelAt(low, high, blue);
        const __m128i greenOf = channelAt(low, high, green);
        const __m128i redOf = channelAt(low, high, red);
        // byCoverage(255, c) is c.
        const __m128i alphaOf = opaque ? opacities : channelAt(low, high, alpha);
        const __m128i blueGreenLow = _mm_unpacklo_epi8(blueOf, greenOf);
        const __m128i blueGreenHigh = _mm_unpackhi_epi8(blueOf, greenOf);
        const __m128i redAlphaLow = _mm_unpacklo_epi8(redOf, alphaOf);
        const __m128i redAlphaHigh = _mm_unpackhi_epi8(redOf, alphaOf);
        _mm_storeu_si128(out, _mm_unpacklo_epi16(blueGreenLow, redAlphaLow));
        _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(blueGreenLow, redAlphaLow));
        _mm_storeu_si128(out + 2, _mm_unpacklo_epi16(blueGreenHigh, redAlphaHigh));
        _mm_storeu_si128(out + 3, _mm_unpackhi_epi16(blueGreenHigh, redAlphaHigh));
    }
}

/// layOverGroundPixels() of four pixels at a time. The ground's share is worked out as Qt's blending divides by 255,
/// (p + (p >> 8) + 0x80) >> 8, which no product of two bytes takes past 16 bits.
void layOverGroundBlocks4(const QRgb* picture, QRgb* laid, qsizetype blocks, QRgb ground)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i groundPixels = _mm_set1_epi32(static_cast<int>(ground));
    const __m128i ground16 = _mm_unpacklo_epi8(groundPixels, zero);
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000));
    const auto share = [&](__m128i pixels16) {
        // Each pixel's opacity in all four of its channels.
        const __m128i alpha =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i product = _mm_mullo_epi16(ground16, _mm_sub_epi16(full, alpha));
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), half), 8);
    };
    for (qsizetype block = 0; block < blocks; ++block) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(picture + block * 4));
        auto* const out = reinterpret_cast<__m128i*>(laid + block * 4);
        const int bare = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(pixels, alphaMask), zero));
        // Most of a line is bare between its glyphs, and much of a glyph's stroke opaque.
        if (bare == 0xFFFF) {
            _mm_storeu_si128(out, _mm_add_epi32(pixels, groundPixels));
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(pixels, alphaMask), alphaMask)) == 0xFFFF) {
            _mm_storeu_si128(out, pixels);
            continue;
        }
        const __m128i shares =
            _mm_packus_epi16(share(_mm_unpacklo_epi8(pixels, zero)), share(_mm_unpackhi_epi8(pixels, zero)));
        _mm_storeu_si128(out, _mm_add_epi32(pixels, shares));
    }
}

#endif

/// Goes over the rows: `inBlocks`, where there is one and the lanes work in blocks, takes each row's whole blocks of
/// `blockWidth` pixels, and `singly` what is left of the row.
template <class From, class To, class Singly, class... InBlocks>
void byRows(PixelRows<From> from, PixelRows<To> to, QSize size, CoverageLanes lanes, qsizetype blockWidth,
            const Singly& singly, const InBlocks&... inBlocks)
{
    static_assert(sizeof...(InBlocks) <= 1);
    const qsizetype width = size.width();
    const qsizetype blocks = sizeof...(InBlocks) == 1 && lanes == CoverageLanes::Blocks16 ? width / blockWidth : 0;
    const qsizetype done = blocks * blockWidth;
    for (int y = 0; y < size.height(); ++y) {
        (inBlocks(from.row(y), to.row(y), blocks), ...);
        singly(from.row(y) + done, to.row(y) + done, width - done);
    }
}

} // namespace

CoverageLanes fastestCoverageLanes()
{
#if defined(__SSE2__)
    return CoverageLanes::Blocks16;
#else
    return CoverageLanes::Bytes;
#endif
}

void layCoverage(PixelRows<const uchar> over, PixelRows<uchar> under, QSize size, CoverageLanes lanes)
{
    const qsizetype width = size.width();
    qsizetype blocks = 0;
    bool half = false;
#if defined(__SSE2__)
    if (lanes == CoverageLanes::Blocks16) {
        blocks = width / 16;
        half = width % 16 >= 8;
    }
#else
    Q_UNUSED(lanes);
#endif
    const qsizetype done = blocks * 16 + (half ? 8 : 0);
    for (int y = 0; y < size.height(); ++y) {
        const uchar* from = over.row(y);
        uchar* to = under.row(y);
#if defined(__SSE2__)
        layBlocks16(from, to, blocks);
        if (half)
            layBlock8(from + blocks * 16, to + blocks * 16);
#endif
        layBytes(from + done, to + done, width - done);
    }
}

Tint::Tint(QRgb color)
    : premultiplied(qPremultiply(color))
{
    for (int alpha = 0; alpha < 256; ++alpha) {
        byOpacity[alpha] = qRgba(byCoverage(qRed(premultiplied), alpha), byCoverage(qGreen(premultiplied), alpha),
                                 byCoverage(qBlue(premultiplied), alpha), byCoverage(qAlpha(premultiplied), alpha));
    }
}

void tintCoverage(PixelRows<const uchar> coverage, PixelRows<QRgb> pixels, QSize size, const Tint& tint,
                  CoverageLanes lanes)
{
    byRows(
        coverage, pixels, size, lanes, 16,
        [&tint](const uchar* from, QRgb* to, qsizetype count) { tintBytes(from, to, count, tint); }
#if defined(__SSE2__)
        ,
        [&tint](const uchar* from, QRgb* to, qsizetype blocks) { tintBlocks16(from, to, blocks, tint.premultiplied); }
#endif
    );
}

GroundShare::GroundShare(QRgb ground)
{
    // Qt's blending divides by 255 as (p + (p >> 8) + 0x80) >> 8, which differs from byCoverage() for some products.
    const auto share = [](int channel, int kept) {
        const int product = channel * kept;
        return (product + (product >> 8) + 0x80) >> 8;
    };
    for (int alpha = 0; alpha < 256; ++alpha) {
        const int kept = 255 - alpha;
        byOpacity[alpha] = qRgba(share(qRed(ground), kept), share(qGreen(ground), kept), share(qBlue(ground), kept),
                                 share(qAlpha(ground), kept));
    }
}

void layOverGround(PixelRows<const QRgb> picture, PixelRows<QRgb> laid, QSize size, const GroundShare& ground,
                   CoverageLanes lanes)
{
    byRows(
        picture, laid, size, lanes, 4,
        [&ground](const QRgb* from, QRgb* to, qsizetype count) { layOverGroundPixels(from, to, count, ground); }
#if defined(__SSE2__)
        ,
        [&ground](const QRgb* from, QRgb* to, qsizetype blocks) {
            layOverGroundBlocks4(from, to, blocks, ground.byOpacity[0]);
        }
#endif
    );
}

GroundTint::GroundTint(const Tint& tint, const GroundShare& ground)
{
    constexpr auto bytes = static_cast<qsizetype>(sizeof(byCoverage));
    layOverGround({tint.byOpacity.data(), bytes}, {byCoverage.data(), bytes}, {256, 1}, ground);
}

void paintCoverage(PixelRows<const uchar> coverage, PixelRows<QRgb> pixels, QSize size, const GroundTint& tint)
{
    const QRgb* const byCoverage = tint.byCoverage.data();
    const int width = size.width();
    for (int y = 0; y < size.height(); ++y) {
        const uchar* from = coverage.row(y);
        QRgb* to = pixels.row(y);
        int x = 0;
        // Much of a line is bare between its glyphs and above and below them, and a bare pixel is the ground that
        // lies there already: eight of them are left as they are, as blending leaves them.
        for (; x + 8 <= width; x += 8) {
            std::uint64_t eight;
            std::memcpy(&eight, from + x, sizeof(eight));
            if (eight == 0)
                continue;
            // A load, a look-up and a store a pixel, written out: packing pixels into wider stores costs more than it
            // saves.
            const uchar* const at = from + x;
            QRgb* const out = to + x;
            out[0] = byCoverage[at[0]];
            out[1] = byCoverage[at[1]];
            out[2] = byCoverage[at[2]];
            out[3] = byCoverage[at[3]];
            out[4] = byCoverage[at[4]];
            out[5] = byCoverage[at[5]];
            out[6] = byCoverage[at[6]];
            out[7] = byCoverage[at[7]];
        }
        for (; x < width; ++x)
            to[x] = byCoverage[from[x]];
    }
}
