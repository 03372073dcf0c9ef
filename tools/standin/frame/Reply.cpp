#include "standin/frame/Reply.h"

namespace standin {

Field::Field(QString value)
    : text(std::move(value))
{
}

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

Field::Field(const QDateTime& time)
{
    // Much faster than a format string, which matters in a load of 20,000 orders.
    if (time.isValid()) {
        const QTime clock = time.time();
        const int digits = clock.hour() * 10000 + clock.minute() * 100 + clock.second();
        text = Field(time.date()).text + QString::number(digits).rightJustified(6, '0');
    }
}

Field::Field(QDate date)
{
    if (date.isValid())
        text = QString::number(date.year() * 10000 + date.month() * 100 + date.day());
}

Row sparseRow(qsizetype width, std::initializer_list<std::pair<qsizetype, Field>> fields)
{
    Row row(width);
    for (const auto& [index, field] : fields)
        row[index] = field;
    return row;
}

} // namespace standin
