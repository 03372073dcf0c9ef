#include "core/text/Strings.h"

#include "platform/Cp949.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace {

QString padding(const QString& text, QChar pad, qsizetype width)
{
    return QString(std::max<qsizetype>(0, width - platform::cp949Length(text)), pad);
}

} // namespace

QStringList SplitList(QChar delimiter, const QString& text)
{
    QStringList pieces = text.split(delimiter);
    if (text.endsWith(delimiter))
        pieces.removeLast();
    return pieces;
}

void SplitIntoList(QChar delimiter, const QString& text, QStringList& list)
{
    list = SplitList(delimiter, text);
}

QStringList SplitRow(QChar delimiter, const QString& text)
{
    return SplitList(delimiter, JsonUnescape(text));
}

QStringList SplitNoSpace(const QString& text, QChar delimiter)
{
    if (text.trimmed().isEmpty() || delimiter.isSpace())
        return {};
    return SplitList(delimiter, QString(text).remove(u' '));
}

qsizetype PosNoSpace(QString part, QString text)
{
    part.remove(u' ');
    return part.isEmpty() ? 0 : text.remove(u' ').indexOf(part) + 1;
}

QString JsonEscape(QString text)
{
    return text.replace(u'"', "&quot;").replace(u'\\', "&#92;");
}

QString JsonUnescape(QString text)
{
    // Every reply row passes through here, and hardly any holds an entity.
    if (text.contains(u'&'))
        text.replace("&quot;", "\"").replace("&#92;", "\\");
    return text;
}

QString XmlEscape(QString text)
{
    text.replace(u'&', "&&");
    return text.replace(u'<', "&lt;").replace(u'>', "&gt;").replace(u'\'', "&apos;").replace(u'"', "&quot;");
}

QString RemoveDash(QString text)
{
    return text.remove(u'-');
}

QString OnlyDigits(QStringView text)
{
    return text.toString().removeIf([](QChar c) { return c < u'0' || c > u'9'; });
}

QString CleanFileName(QString name)
{
    name.removeIf([](QChar c) { return QStringView(u"\\/:*?\"<>|").contains(c); });
    return name.replace(u'[', u'(').replace(u']', u')');
}

FilePath SplitFilePath(const QString& path)
{
    const qsizetype separator = QDir::fromNativeSeparators(path).left(path.size() - 1).lastIndexOf(u'/');
    if (separator < 0)
        return {};
    return {path.left(separator + 1), path.mid(separator + 1)};
}

QString CutUtf8(const QString& text, qsizetype maxBytes)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes)
        return text;
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    qsizetype end = std::max<qsizetype>(0, maxBytes);
    while (end > 0 && continuesCharacter(bytes[end]))
        --end;
    return QString::fromUtf8(bytes.first(end));
}

QString PadLeft(const QString& text, QChar pad, qsizetype width)
{
    return padding(text, pad, width) + text;
}

QString PadRight(const QString& text, qsizetype width, QChar pad)
{
    const QString trimmed = text.trimmed();
    return trimmed + padding(trimmed, pad, width);
}

int toInt(QStringView text, int fallback)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? number : fallback;
}

qint64 toInt64(QStringView text, qint64 fallback)
{
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    return ok ? number : fallback;
}

namespace {

/// A plain decimal number, read without Qt's locale machinery, which costs some thousand instructions a call; the
/// boards read coordinates and amounts by the ten thousand. Anything else is left to Qt.
std::optional<double> plainDecimal(QStringView text)
{
    constexpr qsizetype Longest = 40;
    text = text.trimmed();
    if (text.isEmpty() || text.size() > Longest)
        return std::nullopt;
    std::array<char, Longest> ascii{};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit > 0x7F)
            return std::nullopt;
        ascii[i] = static_cast<char>(unit);
    }
    double number = 0;
    const char* end = ascii.data() + text.size();
    const auto [stop, error] = std::from_chars(ascii.data(), end, number);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

/// A whole number of up to 18 digits, with a minus or none: most amounts and counts that the boards read. Each is exact
/// in 64 bits, and turned into a double with the same rounding as the general parse gives it.
std::optional<double> plainInteger(QStringView text)
{
    constexpr qsizetype MostDigits = 18;
    const bool negative = !text.isEmpty() && text.front() == u'-';
    const QStringView digits = text.sliced(negative ? 1 : 0);
    if (digits.isEmpty() || digits.size() > MostDigits)
        return std::nullopt;
    qint64 whole = 0;
    for (const QChar character : digits) {
        const char16_t unit = character.unicode();
        if (unit < u'0' || unit > u'9')
            return std::nullopt;
        whole = whole * 10 + (unit - u'0');
    }
    const auto number = static_cast<double>(whole);
    return negative ? -number : number;
}

} // namespace

double toDouble(QStringView text, double fallback)
{
    if (const std::optional<double> number = plainInteger(text))
        return *number;
    if (const std::optional<double> number = plainDecimal(text))
        return std::isfinite(*number) ? *number : fallback;
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok && std::isfinite(number) ? number : fallback;
}

namespace {

/// The characters that match only themselves when case is ignored: no other character folds to what they fold to.
class CaselessCharacters {
public:
    CaselessCharacters()
    {
        std::vector<quint8> foldedFrom(Units);
        for (char32_t unit = 0; unit < Units; ++unit) {
            const char32_t folded = QChar::toCaseFolded(unit);
            if (folded < Units)
                foldedFrom[folded] = std::min(foldedFrom[folded] + 1, 2);
        }
        for (char32_t unit = 0; unit < Units; ++unit)
            m_caseless[unit] = !QChar::isSurrogate(unit) && QChar::toCaseFolded(unit) == unit && foldedFrom[unit] == 1;
    }

    bool holdsAll(QStringView text) const
    {
        return std::ranges::all_of(text, [this](QChar unit) { return m_caseless[unit.unicode()]; });
    }

private:
    static constexpr char32_t Units = 0x10000;
    std::bitset<Units> m_caseless;
};

} // namespace

bool containsIgnoringCase(QStringView text, QStringView part)
{
    // A surrogate folds to none of these, alone or with its partner.
    static const CaselessCharacters caseless;
    return text.contains(part, caseless.holdsAll(part) ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

namespace {

constexpr int DigitBits = 10;
constexpr char16_t FirstConsonant = u'ㄱ';
constexpr char16_t LastConsonant = u'ㅎ';
constexpr int ConsonantBits = LastConsonant - FirstConsonant + 1;
constexpr int SharedBits = 64 - DigitBits - ConsonantBits;

/// Whether the character has a bit of its own. No other character folds to one of these, and they fold to themselves,
/// so their bit is set exactly when a text holds them.
bool hasOwnBit(char16_t folded)
{
    return (folded >= u'0' && folded <= u'9') || (folded >= FirstConsonant && folded <= LastConsonant);
}

quint64 bitOf(QChar character)
{
    const char16_t folded = character.toCaseFolded().unicode();
    if (folded >= u'0' && folded <= u'9')
        return quint64(1) << (folded - u'0');
    if (folded >= FirstConsonant && folded <= LastConsonant)
        return quint64(1) << (DigitBits + folded - FirstConsonant);
    return quint64(1) << (DigitBits + ConsonantBits + folded % SharedBits);
}

} // namespace

void CharacterSet::add(QStringView text)
{
    for (const QChar character : text)
        m_bits |= bitOf(character);
}

CharacterSet::Part::Part(QStringView part)
{
    // A pair of surrogates folds as one character, which its halves alone do not tell.
    if (std::ranges::any_of(part, [](QChar character) { return character.isSurrogate(); }))
        return;
    for (const QChar character : part)
        m_bits |= bitOf(character);
    if (part.isEmpty() || (part.size() == 1 && hasOwnBit(part.front().toCaseFolded().unicode())))
        m_whenAllHeld = true;
}
