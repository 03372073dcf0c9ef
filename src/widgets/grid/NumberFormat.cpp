/*
 * Writes numbers by a pattern that the constructor takes apart once, into a section for numbers in
 * general and an optional one for negative numbers. text() picks the section by the sign left
 * after rounding and writes whole numbers in one pass where it can; fractions and very wide whole
 * numbers go through digits(). Both ways have to give the same text for the same number, so a
 * change to one concerns the other too.
 */
#include "widgets/grid/NumberFormat.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// Halves round away from zero, as people expect; printing alone would follow the binary fraction.
double rounded(double number, int decimals)
{
    // With two decimals 0.125 becomes 12.5, rounds to 13 and comes back as 0.13.
    const double scale = std::pow(10.0, decimals);
    return std::round(number * scale) / scale;
}

QString quoted(const QString& text)
{
    return text.isEmpty() ? text : '"' + text + '"';
}

} // namespace

NumberFormat::NumberFormat(const QString& pattern)
{
    const QStringList sections = pattern.split(u';', Qt::SkipEmptyParts);
    if (!sections.isEmpty())
        m_positive = Section::parse(sections[0]);
    if (sections.size() > 1)
        m_negative = Section::parse(sections[1]);
}

QString NumberFormat::text(const CellValue& value) const
{
    const CellValue number = value.toNumber();
    if (!m_positive || number.isEmpty())
        return value.toText();

    // A whole number is what it rounds to, which spares working out the power of ten for most cells.
    const bool negative =
        number.isInteger() ? number.toDouble() < 0 : rounded(number.toDouble(), m_positive->maxDecimals) < 0;
    // The sign is that of the rounded number: with two decimals -0.004 rounds to zero, so it takes
    // the first section and gets no minus.
    const Section& section = negative && m_negative ? *m_negative : *m_positive;
    if (number.isInteger()) {
        if (QString text = section.wholeNumberText(number.toInteger(), negative && !m_negative); !text.isEmpty())
            return text;
    }
    const QString unsignedText = section.prefix + section.digits(number) + section.suffix;
    return negative && !m_negative ? '-' + unsignedText : unsignedText;
}

QString NumberFormat::spreadsheetPattern() const
{
    if (!m_positive)
        return {};
    return m_positive->spreadsheetPattern() + (m_negative ? ';' + m_negative->spreadsheetPattern() : QString());
}

NumberFormat::Section NumberFormat::Section::parse(const QString& pattern)
{
    // For ",0.0#" the second group is ",0" and the third "0#", which gives grouping, one whole
    // digit, at least one decimal and at most two. Whatever follows the digits, a second point
    // included, falls to the suffix.
    static const QRegularExpression parts(R"(^([^0#,]*)([0#,]*)(?:\.([0#]*))?(.*)$)");
    const QRegularExpressionMatch match = parts.match(pattern);
    const QString whole = match.captured(2);
    const QString decimals = match.captured(3);
    return {.prefix = match.captured(1),
            .suffix = match.captured(4),
            .grouped = whole.contains(u','),
            .wholeDigits = std::max(1, static_cast<int>(whole.count(u'0'))),
            .minDecimals = static_cast<int>(decimals.count(u'0')),
            .maxDecimals = static_cast<int>(decimals.size())};
}

QString NumberFormat::Section::digits(const CellValue& number) const
{
    QString plain = number.isInteger() ? number.toText()
                                       : QString::number(rounded(number.toDouble(), maxDecimals), 'f', maxDecimals);
    plain.remove(u'-');
    const qsizetype point = plain.indexOf(u'.');

    QString whole = plain.left(point).rightJustified(wholeDigits, u'0');
    // Going from the right, an insertion leaves the places still to come where they are: 1234567
    // becomes 1234,567 and then 1,234,567.
    for (qsizetype at = whole.size() - 3; grouped && at > 0; at -= 3)
        whole.insert(at, u',');

    QString decimals = point < 0 ? QString(minDecimals, u'0') : plain.mid(point + 1);
    while (decimals.size() > minDecimals && decimals.endsWith(u'0'))
        decimals.chop(1);
    return decimals.isEmpty() ? whole : whole + '.' + decimals;
}

QString NumberFormat::Section::wholeNumberText(qint64 number, bool minus) const
{
    // Most cells of a grid hold whole numbers: their digits are written in place, from the last.
    constexpr int Room = 40;
    if (wholeDigits > Room)
        return {};
    // Room for 40 digits, the 13 separators among them and a sign. A qint64 has at most 19 digits,
    // so only the pattern's zeros can ask for more.
    std::array<char16_t, Room + Room / 3 + 1> written;
    auto at = static_cast<int>(written.size());
    auto magnitude = static_cast<quint64>(number);
    // Negating in unsigned arithmetic also serves the smallest qint64, whose magnitude no qint64
    // can hold.
    if (number < 0)
        magnitude = 0 - magnitude;
    for (int count = 0; magnitude > 0 || count < wholeDigits; ++count) {
        if (grouped && count > 0 && count % 3 == 0)
            written[--at] = u',';
        written[--at] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    }
    if (minus)
        written[--at] = u'-';

    const QStringView digits(written.data() + at, written.size() - at);
    const qsizetype decimals = minDecimals > 0 ? 1 + minDecimals : 0;
    // The length has to be exact, since the characters start out uninitialized and each is written
    // once below.
    QString text(digits.size() + prefix.size() + decimals + suffix.size(), Qt::Uninitialized);
    QChar* out = text.data();
    const auto put = [&out](QStringView part) { out = std::copy(part.begin(), part.end(), out); };
    // The minus goes before the prefix, as text() puts it.
    put(digits.first(minus ? 1 : 0));
    put(prefix);
    put(digits.sliced(minus ? 1 : 0));
    if (decimals > 0) {
        *out++ = u'.';
        out = std::fill_n(out, minDecimals, u'0');
    }
    put(suffix);
    return text;
}

QString NumberFormat::Section::spreadsheetPattern() const
{
    // ",0.0#" turns into "#,##0.0#".
    QString digitPattern = QString(grouped ? "#,##" : "") + QString(wholeDigits, u'0');
    if (maxDecimals > 0)
        digitPattern += '.' + QString(minDecimals, u'0') + QString(maxDecimals - minDecimals, u'#');
    return quoted(prefix) + digitPattern + quoted(suffix);
}
