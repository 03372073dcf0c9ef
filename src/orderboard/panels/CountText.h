#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>

#include <array>

class QPainter;
class QRect;

namespace board {

/// Draws a count centred in a box, pixel for pixel as `drawText(box, Qt::AlignCenter, count)` does in the painter's
/// font and pen. Qt lays a text out anew at each such call; a count's digits need no shaping, so each stands where
/// the advances of the ones before it put it and the face draws them as they stand.
class CountText {
public:
    void draw(QPainter& painter, const QRect& box, const QString& count);

private:
    /// A character of a count in the face.
    struct Glyph {
        quint32 index = 0;
        qreal advance = 0;
    };

    /// The digits, then the minus sign.
    static constexpr int Characters = 11;

    /// False where Qt must draw the count itself: a character that is not a digit or a sign, or that the face lacks,
    /// a count that does not fit its box, a painter that turns or shears.
    bool drawPlaced(QPainter& painter, const QRect& box, const QString& count);
    void setFont(const QFont& font);

    QFont m_font;
    QRawFont m_face;
    qreal m_ascent = 0;
    qreal m_height = 0;
    std::array<Glyph, Characters> m_glyphs{};
    QGlyphRun m_run;
    QList<quint32> m_indexes;
    QList<QPointF> m_positions;
};

} // namespace board
