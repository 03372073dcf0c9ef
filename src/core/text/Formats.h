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

/// As "#RRGGBB".
QString ColorToHtml(const QColor& color);

/// The integer part, plus 1 when a positive fraction remains.
qint64 RoundUp(double x);

/// The great-circle distance in metres; 0 when a coordinate is 0 or no number.
int CalcDistance(QStringView longitude1, QStringView latitude1, QStringView longitude2, QStringView latitude2);
