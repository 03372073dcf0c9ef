#pragma once

#include <QStringList>

#include <concepts>

/// One request parameter: a text or an integer.
class Param {
public:
    Param(const QString& text)
        : m_text(text)
    {
    }
    Param(const char* text)
        : m_text(text)
    {
    }
    template <class Integer>
    requires(std::integral<Integer> && sizeof(Integer) >= sizeof(int)) Param(Integer number)
        : m_text(QString::number(number))
    {
    }

    const QString& text() const { return m_text; }

private:
    QString m_text;
};

/// The parameters of a request, in order: `Params{orderNo, USER_INFO.ID, "", 3}`.
class Params {
public:
    Params() = default;
    Params(std::initializer_list<Param> values);

    Params& add(const Param& value);
    Params& append(const Params& more);

    qsizetype count() const { return m_values.size(); }
    Params withoutLast() const;

    /// Each value followed by the separator. A separator inside a value is written as "|", so it shifts no field.
    QString text() const;

private:
    QStringList m_values;
};
