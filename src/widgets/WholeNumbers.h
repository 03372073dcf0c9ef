#pragma once

#include <QtGlobal>

/// A whole number held as a real, as a 64-bit integer; 0, as a text that is no number, when it does not fit (or is
/// no number at all). Converting such a real to an integer directly is undefined.
inline qint64 wholeOrNone(double whole)
{
    // 2^63 is the first whole number that qint64 cannot hold; the negative end holds -2^63 itself.
    constexpr double End = 9223372036854775808.0;
    return whole >= -End && whole < End ? static_cast<qint64>(whole) : 0;
}
