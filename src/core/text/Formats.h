#pragma once

#include <QString>

class QColor;

enum class TelMask { None, LastFour };

/// Puts the dashes into a phone number, by its length.
QString FormatTelNo(const QString& phone, TelMask mask = TelMask::None);

/// Puts the dashes into an account number of 11 to 16 digits.
QString FormatAccountNo(const QString& account);

/// With thousands separators, as "12,000".
QString formatAmount(qint64 amount);

/// A sum of many amounts, wide enough that no sum of 64-bit amounts overflows it.
__extension__ typedef __int128 AmountSum;

/// With thousands separators, as formatAmount(), also beyond 64 bits.
QString formatAmountSum(AmountSum sum);

/// The amount, or 0 when it does not fit in 64 bits, as a text of a figure that no 64-bit integer holds reads.
qint64 amountOf(AmountSum amount);

/// The number, or 0 when it does not fit in an int, as a text of a figure that no int holds reads.
int intOf(qint64 number);

/// Rounded to whole won, halves away from zero; 0, as any text that is no number reads, when it does not fit in
/// 64 bits.
qint64 roundedAmount(double amount);

/// A currency amount as a request sends it: rounded to four decimal places, with "." for the point and without
/// separators or trailing zeros (3000, 2500.5, 64516.129).
QString plainAmount(double amount);

/// Rounded to whole won, halves to even (2500.5 gives 2500, 2501.5 gives 2502); 0, as roundedAmount(), when it does
/// not fit in 64 bits.
qint64 wholeWon(double amount);

/// As "#RRGGBB".
QString ColorToHtml(const QColor& color);

/// The integer part, plus 1 when a positive fraction remains.
qint64 RoundUp(double x);

/// The great-circle distance in metres; 0 when a coordinate is 0 or no number.
int CalcDistance(QStringView longitude1, QStringView latitude1, QStringView longitude2, QStringView latitude2);
