/*
 * Turns the values that handlers have at hand into the text of reply fields, and builds rows from
 * them.
 */
#include "standin/frame/Reply.h"

namespace standin {

Field::Field(QString value)
    : text(std::move(value))
{
}

// Without this overload a string literal would convert to bool and read "Y".
Field::Field(const char* value)
    : text(value)
{
}

Field::Field(bool flag)
    : text(flag ? "Y" : "N")
{
}

Field::Field(double number)
    : text(QString::number(number, 'g', 10))
{
}

// The check keeps an invalid time from becoming a lone space.
Field::Field(const QDateTime& time)
    : text(time.isValid() ? time.date().toString(Qt::ISODate) + ' ' + time.time().toString(Qt::ISODate) : QString())
{
}

Field::Field(QDate date)
    : text(date.toString("yyyyMMdd"))
{
}

QString compactTime(const QDateTime& time)
{
    return time.toString("yyyyMMddHHmmss");
}

Row sparseRow(qsizetype width, std::initializer_list<std::pair<qsizetype, Field>> fields)
{
    Row row(width);
    // Indexes must lie below the width, as the row does not grow.
    for (const auto& [index, field] : fields)
        row[index] = field;
    return row;
}

} // namespace standin
