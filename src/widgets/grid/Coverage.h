#pragma once

#include <QRgb>
#include <QSize>
#include <QtGlobal>

#include <array>
#include <type_traits>

/// The channel at the coverage, divided by 255 with the rounding of Qt's own blending.
inline int byCoverage(int channel, int coverage)
{
    const int product = channel * coverage + 0x80;
    return (product + (product >> 8)) >> 8;
}

/// The ways to work on pixels of coverage: all give the same bytes.
enum class CoverageLanes {
    Bytes,    ///< One pixel at a time.
    Blocks16, ///< On a processor with SSE2, sixteen bytes at a time: sixteen pixels of coverage (and eight where eight
              ///< or more are left), or four pixels of colour laid over a ground.
};

/// The widest way that this processor has.
CoverageLanes fastestCoverageLanes();

/// Where a block of pixels of one byte, or of one QRgb, lies in memory.
template <typename Pixel>
struct PixelRows {
    Pixel* first; ///< The top left pixel.
    qsizetype bytesPerLine;

    Pixel* row(int y) const
    {
        using Byte = std::conditional_t<std::is_const_v<Pixel>, const uchar, uchar>;
        return reinterpret_cast<Pixel*>(reinterpret_cast<Byte*>(first) + y * bytesPerLine);
    }
};

/// Lays a block of coverage over another, as blending ink over ink would: a bare pixel leaves the one beneath as it
/// is, and a pixel over a bare one is its own.
void layCoverage(PixelRows<const uchar> over, PixelRows<uchar> under, QSize size,
                 CoverageLanes lanes = fastestCoverageLanes());

/// A colour at each opacity.
struct Tint {
    explicit Tint(QRgb color);

    QRgb premultiplied;
    std::array<QRgb, 256> byOpacity; ///< Each channel of the premultiplied colour at the coverage.
};

/// Each pixel of a block of coverage as a pixel of the tint's colour (premultiplied) at that opacity.
void tintCoverage(PixelRows<const uchar> coverage, PixelRows<QRgb> pixels, QSize size, const Tint& tint,
                  CoverageLanes lanes = fastestCoverageLanes());

/// What an opaque ground keeps of itself under a pixel of each opacity, as Qt's blending leaves it.
struct GroundShare {
    explicit GroundShare(QRgb ground);

    std::array<QRgb, 256> byOpacity;
};

/// Each pixel of a picture (premultiplied) as blending it over the opaque ground gives it: opaque pixels that can be
/// copied where that ground lies.
void layOverGround(PixelRows<const QRgb> picture, PixelRows<QRgb> laid, QSize size, const GroundShare& ground,
                   CoverageLanes lanes = fastestCoverageLanes());

/// A colour's pixels over an opaque ground, at each coverage: what laying the tinted pixel over the ground gives, so
/// that a line of coverage becomes the screen's pixels by one look-up a pixel. A bare pixel is the ground itself.
struct GroundTint {
    GroundTint(const Tint& tint, const GroundShare& ground);

    std::array<QRgb, 256> byCoverage;
};

/// Each pixel of a block of coverage as the tint's colour over its ground. Every pixel of the block must hold the
/// ground already: a bare pixel may be left as it is or written with the ground, whatever else lies there.
void paintCoverage(PixelRows<const uchar> coverage, PixelRows<QRgb> pixels, QSize size, const GroundTint& tint);
