#pragma once

#include "widgets/grid/TwoGenerationCache.h"

#include <QFont>
#include <QImage>
#include <QRawFont>
#include <QRect>

#include <optional>

/// Builds the picture of a line of text out of pictures of its characters, for the texts that need no shaping and
/// whose every character the font has itself: printable ASCII and Hangul syllables, which Qt then draws from the one
/// face, whatever their neighbours. Each character is drawn once for each quarter of a pixel at which it can start, so
/// the line comes out as Qt draws it unshaped, in a fraction of the time.
class GlyphLine {
public:
    /// Forgets the characters of the font before.
    void setFont(const QFont& font);

    struct Line {
        QImage coverage;
        QRect ink; ///< Outside it, in pixels of the picture, no glyph covers the line at all; empty for a blank one.
    };

    /// The line's coverage alone (Format_Alpha8), as wide as its advance; nothing when it is wider than `maxWidth` or
    /// its text is not one of those above. Only the coverage is blended, a quarter of the bytes of a picture in colour.
    std::optional<Line> compose(QStringView text, int maxWidth, qreal scale);

private:
    /// The ink may stand out of a character's advance by this much on either side.
    static constexpr int Margin = 3;
    static constexpr int Quarters = 4;

    struct Key {
        char16_t character;
        int quarter;
        qreal scale;

        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed = 0) { return qHashMulti(seed, key.character, key.quarter); }
    };

    struct Glyph {
        QImage picture; ///< Its coverage alone.
        qreal advance;
        QRect ink; ///< The part of the picture that it covers at all; the rest leaves a line as it is.
    };

    static int deviceMargin(qreal scale);
    /// Null for a character that the face lacks. The pointer lasts until the next look-up.
    const Glyph* glyphOf(const Key& key);

    QFont m_font;
    QRawFont m_face; ///< The font's own, without the fonts that stand in for it.
    TwoGenerationCache<Key, Glyph> m_glyphs{4000};
};
