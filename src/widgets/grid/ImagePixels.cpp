/*
 * Writes pixels straight into the image under a painter, for the simple cases where the painter's
 * state permits it. of() checks that state and turns the painter's translation and clip into an
 * offset and a region in image pixels. fill(), copy() and paint() then move their rectangle by the
 * offset and write only where it meets the clip. The object is a snapshot: it does not follow
 * later changes to the painter and must not be used once the image is gone.
 */
#include "widgets/grid/ImagePixels.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

std::optional<ImagePixels> ImagePixels::of(QPainter& painter)
{
    QPaintEngine* engine = painter.paintEngine();
    // The device's type is tested before the cast below, since a raster engine may paint on
    // something other than a QImage.
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice()
        || engine->paintDevice()->devType() != QInternal::Image)
        return std::nullopt;
    auto& image = *static_cast<QImage*>(engine->paintDevice());
    // Both formats store an opaque colour as the same 32 bits, and at a ratio of 1 a unit of the
    // painter is one pixel.
    if ((image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        || image.devicePixelRatio() != 1)
        return std::nullopt;
    // Only in this state does an opaque colour simply replace what lies below, as a plain write
    // does.
    if (painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1)
        return std::nullopt;
    const QTransform transform = painter.deviceTransform();
    // Scaling and rotation are refused, and so is an offset such as 10.5, which falls between
    // pixels.
    if (transform.type() > QTransform::TxTranslate || transform.dx() != std::floor(transform.dx())
        || transform.dy() != std::floor(transform.dy()))
        return std::nullopt;
    const QPoint offset(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));

    QRegion bounds(image.rect());
    // An empty system clip means that none is set, not that nothing may be painted.
    if (const QRegion system = engine->systemClip(); !system.isEmpty())
        bounds &= system;
    return ImagePixels(image, offset, bounds,
                       painter.hasClipping() ? bounds & painter.clipRegion().translated(offset) : bounds);
}

ImagePixels::ImagePixels(QImage& image, const QPoint& offset, const QRegion& bounds, const QRegion& clip)
    : m_bits(image.bits())
    , m_stride(image.bytesPerLine())
    , m_offset(offset)
    , m_bounds(bounds)
    , m_clip(clip)
{
}

ImagePixels ImagePixels::withClipRect(const QRect& rect) const
{
    ImagePixels clipped = *this;
    // Cut from the bounds and not from the present clip, so the new rectangle replaces the
    // painter's clip and may reach beyond it, but not beyond the bounds.
    clipped.m_clip = m_bounds & rect.translated(m_offset);
    return clipped;
}

void ImagePixels::fill(const QRect& rect, QRgb color) const
{
    const QRect placed = rect.translated(m_offset);
    // The rectangles of a region do not overlap, so no pixel is written twice.
    for (const QRect& visible : m_clip) {
        const QRect part = placed & visible;
        if (part.isEmpty())
            continue;
        uchar* const first = m_bits + part.top() * m_stride + part.left() * static_cast<qsizetype>(sizeof(QRgb));
        // Each row's start is taken from the first's: one stride past the bottom row may lie beyond the image.
        const auto row = [&](int index) { return reinterpret_cast<QRgb*>(first + index * m_stride); };
        if (part.width() == 1) {
            // Most fills are a line down the grid: a pixel on each row.
            for (int index = 0; index < part.height(); ++index)
                *row(index) = color;
            continue;
        }
        for (int index = 0; index < part.height(); ++index)
            std::fill_n(row(index), part.width(), color);
    }
}

// Calls `write` for each piece of the rectangle that the clip leaves, with the piece, the index of
// its first pixel in the caller's data and its address in the image.
template <class Write>
void ImagePixels::eachPart(const QRect& rect, const Write& write) const
{
    const QRect placed = rect.translated(m_offset);
    for (const QRect& visible : m_clip) {
        const QRect part = placed & visible;
        if (part.isEmpty())
            continue;
        // The data has a full row for each row of the rectangle, cut or not. For one 10 wide
        // placed at (20, 5), a piece starting at (23, 7) begins at 2 * 10 + 3 = 23.
        const qsizetype first = (part.top() - placed.top()) * qsizetype(placed.width()) + part.left() - placed.left();
        uchar* to = m_bits + part.top() * m_stride + part.left() * static_cast<qsizetype>(sizeof(QRgb));
        write(part, first, to);
    }
}

void ImagePixels::copy(const QRect& rect, const QRgb* pixels) const
{
    // Source rows follow each other without gaps, while the image's rows are a stride of bytes
    // apart, so the two advance by different steps.
    const qsizetype width = rect.width();
    const qsizetype stride = m_stride;
    eachPart(rect, [&](const QRect& part, qsizetype first, uchar* to) {
        // Each row's start is taken from the first's, by sizes held here that no copy can change: one stride past
        // the bottom row may lie beyond the image.
        const QRgb* from = pixels + first;
        const auto bytes = part.width() * static_cast<qsizetype>(sizeof(QRgb));
        const int rows = part.height();
        for (int index = 0; index < rows; ++index)
            std::memcpy(to + index * stride, from + index * width, bytes);
    });
}

void ImagePixels::paint(const QRect& rect, const uchar* coverage, const GroundTint& tint) const
{
    eachPart(rect, [&](const QRect& part, qsizetype first, uchar* to) {
        // Coverage is one byte a pixel in rows as wide as the whole rectangle, so its step stays
        // rect.width() even where the piece is narrower.
        paintCoverage({coverage + first, rect.width()}, {reinterpret_cast<QRgb*>(to), m_stride}, part.size(), tint);
    });
}
