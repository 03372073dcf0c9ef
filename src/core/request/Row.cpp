/*
 * Builds rows as one text plus the offset at which each field ends, and reads or replaces fields
 * through those offsets. Row::view slices between neighbouring ends, so they must ascend and stay
 * within the text; fromTextAndEnds takes them as given.
 */
#include "core/request/Row.h"

#include <QVarLengthArray>

#include <stdexcept>

Row Row::fromText(QString text)
{
    // Fields are a few characters long: one plain pass beats a search call for each.
    QVarLengthArray<quint32, 128> ends;
    const char16_t* characters = QStringView(text).utf16();
    const auto length = static_cast<quint32>(text.size());
    for (quint32 i = 0; i < length; ++i) {
        if (characters[i] == GS_SEP.unicode())
            ends.append(i);
    }
    // A final separator closes the last field and opens no new one. An empty text still gets an
    // end at 0, so it is one empty field.
    if (!text.endsWith(GS_SEP))
        ends.append(length);

    Row row;
    row.m_text = std::move(text);
    // A text decoded from UTF-8 keeps room for as many characters as it had bytes, and a row lives as long as its
    // order.
    row.m_text.squeeze();
    row.m_ends = QList<quint32>(ends.cbegin(), ends.cend());
    return row;
}

Row Row::fromFields(const QStringList& fields)
{
    Row row;
    row.m_ends.reserve(fields.size());
    for (const QString& value : fields) {
        // The end is taken before the separator goes in: "ab" and "c" end at 2 and 4. A separator
        // inside a value splits nothing, as no search follows.
        row.m_ends.append(static_cast<quint32>(row.m_text.append(value).size()));
        row.m_text.append(GS_SEP);
    }
    return row;
}

Row Row::fromMembers(const QStringList& fields)
{
    Row row = fromFields(fields);
    row.m_keyed = true;
    return row;
}

Row Row::fromTextAndEnds(QString text, QList<quint32> ends, bool keyed)
{
    Row row;
    row.m_text = std::move(text);
    row.m_ends = std::move(ends);
    row.m_keyed = keyed;
    return row;
}

QString Row::operator[](FieldIndex field) const
{
    requireFields(field.position + 1);
    return value(field);
}

void Row::requireFields(qsizetype count) const
{
    // The empty piece after a final separator is readable though size() does not count it.
    const qsizetype readable = size() + (m_text.endsWith(GS_SEP) ? 1 : 0);
    if (count > readable)
        throw std::out_of_range(QString("The row has %1 fields, not %2").arg(size()).arg(count).toStdString());
}

Row Row::with(FieldIndex field, const QString& value) const
{
    QStringList values = fields();
    values.resize(std::max(values.size(), field.position + 1));
    values[field.position] = value;
    // Later ends shift with the new value's length, so the row is rebuilt; fromFields leaves it
    // unkeyed, hence the copied flag.
    Row changed = fromFields(values);
    changed.m_keyed = m_keyed;
    return changed;
}

QStringList Row::fields() const
{
    QStringList values;
    values.reserve(size());
    for (qsizetype position = 0; position < size(); ++position)
        values.append(value(position));
    return values;
}
