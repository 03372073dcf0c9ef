#include "widgets/grid/RecordIndex.h"

#include "widgets/grid/VectorEdits.h"

#include <algorithm>

RecordRef RecordIndex::refer(int record) const
{
    if (record < 0 || record >= count())
        return {};
    return {.id = m_identities[record].id, .key = m_identities[record].key, .lastIndex = record};
}

int RecordIndex::find(const RecordRef& ref) const
{
    if (ref.isNull())
        return -1;
    if (ref.lastIndex < count() && m_identities[ref.lastIndex].id == ref.id)
        return ref.lastIndex;
    if (const int record = indexOf(ref.key); record >= 0)
        return record;
    const auto found = std::ranges::find(m_identities, ref.id, &Identity::id);
    return found == m_identities.end() ? -1 : static_cast<int>(found - m_identities.begin());
}

void RecordIndex::insert(int at, int count)
{
    if (at < this->count()) {
        for (int& record : m_indexOfKey)
            record += record >= at ? count : 0;
    }
    m_identities.insert(m_identities.begin() + at, count, {});
    for (int record = at; record < at + count; ++record)
        m_identities[record].id = ++m_lastId;
}

void RecordIndex::setKey(int record, const QString& key)
{
    QString& ownKey = m_identities[record].key;
    if (ownKey == key)
        return;
    if (indexOf(ownKey) == record)
        m_indexOfKey.remove(ownKey);
    ownKey = key;
    if (!key.isEmpty())
        m_indexOfKey.insert(key, record);
}

void RecordIndex::remove(std::span<const int> records)
{
    for (const int record : records)
        setKey(record, {});
    eraseElements(m_identities, records);
    for (int& record : m_indexOfKey)
        record = indexAfterErasing(record, records);
}

void RecordIndex::move(int from, int to)
{
    moveElement(m_identities, from, to);
    for (int record = std::min(from, to); record <= std::max(from, to); ++record) {
        if (const QString& key = m_identities[record].key; !key.isEmpty())
            m_indexOfKey.insert(key, record);
    }
}

void RecordIndex::clear()
{
    m_identities.clear();
    m_indexOfKey.clear();
}
