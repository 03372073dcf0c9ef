#pragma once

#include <QPixmap>
#include <QString>

#include <concepts>
#include <optional>
#include <variant>

/// What a grid cell holds: nothing, a text, an integer, a real number, a tick or a picture.
/// Servers send everything as text, so every conversion reads texts too.
class CellValue {
public:
    CellValue() = default;
    CellValue(QString text) { m_value.emplace<QString>(std::move(text)); }
    CellValue(QStringView text) { m_value.emplace<QString>(text.toString()); }
    CellValue(const char* text) { m_value.emplace<QString>(text); }
    CellValue(QPixmap picture) { m_value.emplace<QPixmap>(std::move(picture)); }
    CellValue(double number) { m_value.emplace<double>(number); }
    CellValue(std::same_as<bool> auto ticked) { m_value.emplace<bool>(ticked); }

    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) CellValue(Integer number) { m_value.emplace<qint64>(number); }

    template <typename T>
    CellValue(const std::optional<T>& value)
        : CellValue(value ? CellValue(*value) : CellValue())
    {
    }

    /// True for no value and for an empty text.
    bool isEmpty() const;
    bool isInteger() const { return std::holds_alternative<qint64>(m_value); }
    /// Null when the value is no integer.
    const qint64* integer() const { return std::get_if<qint64>(&m_value); }
    bool isNumber() const { return isInteger() || std::holds_alternative<double>(m_value); }

    /// A tick is "Y" or "N"; a number has no separators.
    QString toText() const&;
    /// The same, taking a text out of the value instead of copying it.
    QString toText() &&;

    /// The value as an integer or a real number, or empty when it is neither. A text may hold thousands separators.
    CellValue toNumber() const;

    /// 0 when the value is no number.
    qint64 toInteger() const;
    double toDouble() const;

    /// True for a tick, for "Y" and for a number other than 0.
    bool toBool() const;
    QPixmap toPicture() const;

    /// The value as the given text, number or picture type.
    template <typename T>
    T to() const
    {
        if constexpr (std::same_as<T, bool>)
            return toBool();
        else if constexpr (std::integral<T>)
            return static_cast<T>(toInteger());
        else if constexpr (std::floating_point<T>)
            return toDouble();
        else if constexpr (std::derived_from<T, QString>)
            return toText();
        else if constexpr (std::same_as<T, QPixmap>)
            return toPicture();
        else if constexpr (std::same_as<T, CellValue>)
            return *this;
        else
            return isEmpty() ? T() : T(to<typename T::value_type>());
    }

    /// Of the same kind and equal, so that it compares with every other value as this one does. Pictures never are.
    bool isSameAs(const CellValue& other) const;

    /// Negative, zero or positive. Empty values come first; two numbers compare as numbers, all else as texts.
    int compare(const CellValue& other) const
    {
        // Integers, the common sort values, are compared here: sorting and finding rows compare them many times.
        const qint64* left = integer();
        const qint64* right = other.integer();
        return left && right ? (*left > *right) - (*left < *right) : compareOtherwise(other);
    }

private:
    int compareOtherwise(const CellValue& other) const;

    std::variant<std::monostate, QString, qint64, double, bool, QPixmap> m_value;
};
