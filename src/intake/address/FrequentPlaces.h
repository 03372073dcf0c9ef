#pragma once

#include "core/records/Store.h"

#include <QStringList>

#include <array>

// The rules by which a store's frequent places are narrowed down.

namespace intake {

/// The values are those of a store's CRB_DONG.
enum class DongKind { Legal, Administrative };

/// A choice of initial consonants.
struct InitialRange {
    const char* caption;
    char16_t low = 0;
    char16_t high = 0xffff;
    bool inverted = false;

    bool contains(const QString& initial) const;
};

inline constexpr std::array InitialRanges{
    InitialRange{"전체"},
    InitialRange{"ㄱ-ㄴ", u'ㄱ', u'ㄴ'},
    InitialRange{"ㄷ-ㄹ", u'ㄷ', u'ㄹ'},
    InitialRange{"ㅁ-ㅂ", u'ㅁ', u'ㅃ'},
    InitialRange{"ㅅ-ㅇ", u'ㅅ', u'ㅇ'},
    InitialRange{"ㅈ-ㅊ", u'ㅈ', u'ㅊ'},
    InitialRange{"ㅋ-ㅌ", u'ㅋ', u'ㅌ'},
    InitialRange{"ㅍ-ㅎ", u'ㅍ', u'ㅎ'},
    InitialRange{"기타", u'ㄱ', u'ㅎ', true},
};

/// An empty text imposes nothing.
struct PlaceFilter {
    QString dong;
    QString landNumber;
    DongKind dongKind = DongKind::Legal;
    InitialRange initials = InitialRanges.front();
    QString group;

    /// Reads a dong of one or two words and the beginning of a land number, as in "역삼동 12-3".
    static PlaceFilter fromText(const QString& searchText);
    bool accepts(const TMSG_ADDR& place) const;
};

/// The land-number key that removes the last character.
inline const QString EraseKey = "<";
/// The search text after a land-number key. The first digit after a dong is set apart by a blank.
QString withLandNumberKey(const QString& searchText, const QString& key);

/// The store's dongs, after "전체" when there are several.
QStringList dongChoices(const TST_LIST& store, DongKind kind);
/// The store's groups in their order after "전체"; empty when it has none.
QStringList groupChoices(const TST_LIST& store);

/// The place's own name, and that of its building when it differs.
QString placeName(const TMSG_ADDR& place);
/// That name with the address on a second line.
QString nameOverAddress(const TMSG_ADDR& place);

} // namespace intake
