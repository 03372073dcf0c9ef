/*
 * GoogleTest picks these overloads by the value's type, so a test must include them to get
 * readable output.
 */
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <ostream>

// Lets GoogleTest show Qt's values in a failure.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Bytes other than unreserved and listed characters appear as %XX.
inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toPercentEncoding(" \"{}[]:,=&/").toStdString() << '"';
}

inline void PrintTo(const QDateTime& time, std::ostream* out)
{
    *out << time.toString(Qt::ISODateWithMs).toStdString();
}
