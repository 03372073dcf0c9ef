#include "widgets/grid/CellValue.h"

#include "widgets/WholeNumbers.h"

#include <QLocale>

#include <bit>
#include <cmath>
#include <utility>

namespace {

CellValue parseNumber(const QString& text)
{
    if (text.isEmpty())
        return {};
    bool valid = false;
    // Integers are tried first, since a double would round long ones beyond 2^53.
    if (const qint64 integer = text.toLongLong(&valid); valid)
        return integer;
    // Commas go wherever they stand: "1,234.5" gives 1234.5, and "1,5" gives 15. The second call
    // finds none, so it goes no deeper.
    if (text.contains(u','))
        return parseNumber(QString(text).remove(u','));
    if (const double real = text.toDouble(&valid); valid && std::isfinite(real))
        return real;
    return {};
}

template <typename Number>
int compareNumbers(Number left, Number right)
{
    // Gives -1, 0 or 1 without subtracting the numbers, which could overflow.
    return (left > right) - (left < right);
}

} // namespace

bool CellValue::isEmpty() const
{
    const auto* text = std::get_if<QString>(&m_value);
    return text ? text->isEmpty() : std::holds_alternative<std::monostate>(m_value);
}

QString CellValue::toText() &&
{
    if (auto* text = std::get_if<QString>(&m_value))
        return std::move(*text);
    return std::as_const(*this).toText();
}

QString CellValue::toText() const&
{
    if (const auto* text = std::get_if<QString>(&m_value))
        return *text;
    if (const auto* integer = std::get_if<qint64>(&m_value))
        return QString::number(*integer);
    if (const auto* real = std::get_if<double>(&m_value))
        return QString::number(*real, 'f', QLocale::FloatingPointShortest);
    if (const auto* ticked = std::get_if<bool>(&m_value))
        return *ticked ? "Y" : "N";
    return {};
}

CellValue CellValue::toNumber() const
{
    if (const auto* text = std::get_if<QString>(&m_value))
        return parseNumber(*text);
    if (const auto* ticked = std::get_if<bool>(&m_value))
        return *ticked ? 1 : 0;
    return isNumber() ? *this : CellValue();
}

qint64 CellValue::toInteger() const
{
    if (const auto* integer = std::get_if<qint64>(&m_value))
        return *integer;
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (const auto* real = std::get_if<double>(&m_value))
        return wholeOrNone(std::round(*real));
    const CellValue number = toNumber();
    // The number is an integer or a real by now, so this call ends in one of the branches above.
    return number.isNumber() ? number.toInteger() : 0;
}

double CellValue::toDouble() const
{
    if (const auto* integer = std::get_if<qint64>(&m_value))
        return static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(&m_value))
        return *real;
    const CellValue number = toNumber();
    return number.isNumber() ? number.toDouble() : 0;
}

bool CellValue::toBool() const
{
    const auto* text = std::get_if<QString>(&m_value);
    return (text && *text == u"Y") || toDouble() != 0;
}

QPixmap CellValue::toPicture() const
{
    const auto* picture = std::get_if<QPixmap>(&m_value);
    return picture ? *picture : QPixmap();
}

bool CellValue::isSameAs(const CellValue& other) const
{
    // The integer 1 and the real 1.0 are not the same here, though compare() gives 0 for them.
    if (m_value.index() != other.m_value.index())
        return false;
    return std::visit(
        [&other](const auto& value) {
            using Kind = std::decay_t<decltype(value)>;
            const Kind& theirs = std::get<Kind>(other.m_value);
            if constexpr (std::same_as<Kind, std::monostate>)
                return true;
            else if constexpr (std::same_as<Kind, QPixmap>)
                return false;
            else if constexpr (std::same_as<Kind, double>)
                return std::bit_cast<quint64>(value) == std::bit_cast<quint64>(theirs); // -0 is written otherwise
            else
                return value == theirs;
        },
        m_value);
}

int CellValue::compareOtherwise(const CellValue& other) const
{
    if (isInteger() && other.isInteger())
        return compareNumbers(std::get<qint64>(m_value), std::get<qint64>(other.m_value));
    if (isNumber() && other.isNumber())
        return compareNumbers(toDouble(), other.toDouble());
    // Mixed kinds land here: the text "10" comes before the integer 9, as "1" precedes "9". An
    // empty value gives an empty text, which sorts first.
    return toText().compare(other.toText());
}
