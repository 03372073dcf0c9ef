/*
 * Keeps values in order and joins them into one text in which GS_SEP ends each value, the last
 * included.
 */
#include "core/request/Params.h"

#include "core/text/Strings.h"

Params::Params(std::initializer_list<Param> values)
{
    for (const Param& value : values)
        add(value);
}

Params& Params::add(const Param& value)
{
    m_values.append(value.text());
    return *this;
}

Params& Params::append(const Params& more)
{
    m_values.append(more.m_values);
    return *this;
}

Params Params::withoutLast() const
{
    Params shorter = *this;
    if (!shorter.m_values.isEmpty())
        shorter.m_values.removeLast();
    return shorter;
}

QString Params::text() const
{
    QString text;
    // Works on a copy, as replace changes it in place; a GS_SEP left inside would split the value
    // in two.
    for (QString value : m_values)
        text.append(value.replace(GS_SEP, u'|')).append(GS_SEP);
    return text;
}
