#pragma once

#include "widgets/grid/Coverage.h"

#include <QImage>
#include <QRegion>

#include <optional>

class QPainter;

/// The pixels under a painter that paints straight into an image of 32-bit colour at one pixel a point, moved but
/// neither scaled nor turned, blending as it does by default: the backing image of a window on the screen. A fill of
/// an opaque colour can be written there directly, with the pixels that the painter would leave: a line one pixel
/// wide is a fill of one span a pixel row for the painter, each costing far more than its pixel.
class ImagePixels {
public:
    /// Nothing where the painter paints otherwise: into a pixmap, at another scale, translucent or transformed.
    static std::optional<ImagePixels> of(QPainter& painter);

    /// The same pixels, seen only inside the rectangle, in the painter's coordinates, as the painter sees them after
    /// setClipRect(): the clip that the painter had is replaced, and what its device shows still bounds it.
    ImagePixels withClipRect(const QRect& rect) const;

    /// Fills the rectangle, in the painter's coordinates, with the opaque colour.
    void fill(const QRect& rect, QRgb color) const;

    /// Copies opaque pixels, given row after row, into the rectangle, in the painter's coordinates.
    void copy(const QRect& rect, const QRgb* pixels) const;

    /// Writes coverage, given row after row, into the rectangle, in the painter's coordinates, as the tint's colour
    /// over its ground, which is to lie there.
    void paint(const QRect& rect, const uchar* coverage, const GroundTint& tint) const;

private:
    /// Calls `write(part, index)` for each visible part of the rectangle, in the painter's coordinates, with the
    /// index of the part's first pixel in the rectangle's, row after row.
    template <class Write>
    void eachPart(const QRect& rect, const Write& write) const;

    ImagePixels(QImage& image, const QPoint& offset, const QRegion& bounds, const QRegion& clip);

    uchar* m_bits;
    qsizetype m_stride;
    QPoint m_offset;  ///< Of the painter's coordinates in the image.
    QRegion m_bounds; ///< What the device shows, in the image's pixels.
    QRegion m_clip;   ///< The part of it that the painter paints, the same.
};
