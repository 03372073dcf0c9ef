#pragma once

#include <QStringList>

#include <initializer_list>
#include <map>

/// A reply row of the given number of fields, filled from each table in turn, so that a later one overrides an earlier.
inline QStringList rowWith(qsizetype size, std::initializer_list<std::map<int, QString>> tables)
{
    QStringList row(size);
    for (const auto& table : tables) {
        for (const auto& [index, value] : table)
            row[index] = value;
    }
    return row;
}
