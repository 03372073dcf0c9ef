/*
 * Tests whether an initial lies in a span of UTF-16 letters, and lists the spans offered as
 * choices.
 */
#pragma once

#include <QString>

#include <array>

namespace intake {

/// A choice of initial consonants.
struct InitialRange {
    const char* caption;
    char16_t low = 0;
    char16_t high = 0xffff;
    bool inverted = false;

    bool contains(const QString& initial) const
    {
        // An empty initial counts as letter 0. That lies in the full span of the first choice and
        // outside ㄱ to ㅎ, so the inverted last choice takes it too.
        const char16_t letter = initial.isEmpty() ? 0 : initial.front().unicode();
        return (low <= letter && letter <= high) != inverted;
    }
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

} // namespace intake
