#pragma once

#include "standin/frame/Reply.h"

#include <QHash>
#include <QString>

#include <deque>
#include <utility>

namespace standin {

/// Records in the order they were added, found by their member `code`. References to them stay valid.
template <typename Record>
class Table {
public:
    Table() = default;
    Q_DISABLE_COPY_MOVE(Table)

    Record& add(Record record)
    {
        Record& added = m_records.emplace_back(std::move(record));
        m_byCode.insert(added.code, &added);
        return added;
    }

    Record* find(const QString& code) { return m_byCode.value(code); }

    /// Refuses the request when there is no such record.
    Record& at(const QString& code)
    {
        if (Record* record = find(code))
            return *record;
        throw Refusal{"정보를 찾을 수 없습니다: " + code};
    }

    qsizetype size() const { return std::ssize(m_records); }
    Record& operator[](qsizetype index) { return m_records[index]; }
    auto begin() { return m_records.begin(); }
    auto end() { return m_records.end(); }

private:
    std::deque<Record> m_records;
    QHash<QString, Record*> m_byCode;
};

/// A code such as "S000012": the prefix and the serial number in so many digits.
inline QString serialCode(const QString& prefix, qsizetype serial, int digits)
{
    return prefix + QString::number(serial).rightJustified(digits, '0');
}

} // namespace standin
