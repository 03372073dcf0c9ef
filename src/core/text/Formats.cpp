#include "core/text/Formats.h"

#include "core/text/Strings.h"
#include "widgets/WholeNumbers.h"

#include <QColor>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QString withoutPunctuation(QString number)
{
    return number.removeIf([](QChar c) { return c == u'-' || c == u' ' || c == u')'; });
}

/// Splits groups of the given sizes off the front; the rest is the last group.
QString grouped(QStringView digits, std::initializer_list<qsizetype> sizes)
{
    QString text(digits.size() + static_cast<qsizetype>(sizes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    const QChar* in = digits.data();
    for (const qsizetype size : sizes) {
        out = std::copy_n(in, size, out);
        *out++ = u'-';
        in += size;
    }
    std::copy(in, digits.data() + digits.size(), out);
    return text;
}

} // namespace

QString FormatTelNo(const QString& phone, TelMask mask)
{
    QString digits = withoutPunctuation(phone);
    const qsizetype length = digits.size();
    if (length < 4)
        return digits;
    if (length == 4 || (length > 12 && mask == TelMask::None))
        return phone;

    if (mask == TelMask::LastFour)
        digits.replace(length - 4, 4, "****");
    if (length > 12)
        return digits;
    if (length <= 8)
        return grouped(digits, {length - 4});
    if (length == 9 || (length == 10 && !digits.startsWith("02")))
        return grouped(digits, {length - 7, 3});
    return grouped(digits, {length - 8, 4});
}

QString FormatAccountNo(const QString& account)
{
    const QString digits = withoutPunctuation(account);
    const qsizetype length = digits.size();
    if (length < 11 || length > 16)
        return account;
    if (length <= 12)
        return grouped(digits, {length - 8, 4});
    if (length == 13)
        return grouped(digits, {2, 3, 4});
    return grouped(digits, {length - 12, 4, 4});
}

QString formatAmount(qint64 amount)
{
    static const QLocale korean(QLocale::Korean);
    return korean.toString(amount);
}

QString formatAmountSum(AmountSum sum)
{
    if (sum == amountOf(sum))
        return formatAmount(static_cast<qint64>(sum));
    QString digits;
    const bool negative = sum < 0;
    // Digit by digit from the last, each taken as a non-negative remainder so that the most negative sum has none
    // to negate.
    for (int place = 0; sum != 0; ++place) {
        if (place > 0 && place % 3 == 0)
            digits.prepend(u',');
        const int digit = static_cast<int>(sum % 10);
        digits.prepend(QChar(u'0' + (negative ? -digit : digit)));
        sum /= 10;
    }
    return negative ? "-" + digits : digits;
}

qint64 amountOf(AmountSum amount)
{
    const bool fits = amount >= std::numeric_limits<qint64>::min() && amount <= std::numeric_limits<qint64>::max();
    return fits ? static_cast<qint64>(amount) : 0;
}

int intOf(qint64 number)
{
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(number) : 0;
}

qint64 roundedAmount(double amount)
{
    return wholeOrNone(std::round(amount));
}

QString plainAmount(double amount)
{
    return QString::number(std::round(amount * 10'000) / 10'000, 'f', QLocale::FloatingPointShortest);
}

qint64 wholeWon(double amount)
{
    return wholeOrNone(std::nearbyint(amount));
}

QString ColorToHtml(const QColor& color)
{
    return color.name().toUpper();
}

qint64 RoundUp(double x)
{
    return static_cast<qint64>(std::ceil(x));
}

int CalcDistance(QStringView longitude1, QStringView latitude1, QStringView longitude2, QStringView latitude2)
{
    constexpr double RadiansPerDegree = 0.01745329252;
    constexpr double EarthRadius = 6370693.5;
    const auto radians = [](QStringView degrees) { return toDouble(degrees) * RadiansPerDegree; };

    const double lon1 = radians(longitude1);
    const double lat1 = radians(latitude1);
    const double lon2 = radians(longitude2);
    const double lat2 = radians(latitude2);
    if (lon1 == 0 || lat1 == 0 || lon2 == 0 || lat2 == 0)
        return 0;
    const double cosine = std::sin(lat1) * std::sin(lat2) + std::cos(lat1) * std::cos(lat2) * std::cos(lon1 - lon2);
    return qRound(std::acos(std::clamp(cosine, -1.0, 1.0)) * EarthRadius);
}
