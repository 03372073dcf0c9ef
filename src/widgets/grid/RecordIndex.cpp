/*
 * Keeps each record's id and key by position, and beside them a table from key to index for quick
 * lookups. Whatever shifts positions has to bring the table along, so insert(), remove() and
 * move() adjust both. Empty keys never enter the table. Ids are counted up and not given twice,
 * even across clear(), so a reference to a record that is gone cannot match a newer one by its id.
 */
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
    // A key that passed to another record leads to that one. An empty key finds nothing here and
    // leaves the search to the id.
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
    // Two records may have the same key while the table names only one, so the entry goes only if
    // it is this record's.
    if (indexOf(ownKey) == record)
        m_indexOfKey.remove(ownKey);
    ownKey = key;
    if (!key.isEmpty())
        m_indexOfKey.insert(key, record);
}

void RecordIndex::remove(std::span<const int> records)
{
    if (records.empty())
        return;
    // With these entries gone first, the indices left in the table belong to records that stay, so
    // none turns into -1 below.
    for (const int record : records)
        setKey(record, {});
    // Only the records after the first one removed move. When they are few, as when the newest go, each is looked up.
    const int first = records.front();
    // With 1000 keyed records and the first removal at 990, 40 is below the table's size: ten
    // lookups at most.
    if (static_cast<qsizetype>(count() - first) * 4 < m_indexOfKey.size()) {
        std::size_t erased = 0;
        for (int record = first; record < count(); ++record) {
            if (erased < records.size() && records[erased] == record) {
                ++erased;
                continue;
            }
            const auto found = m_indexOfKey.find(m_identities[record].key);
            if (found != m_indexOfKey.end() && *found == record)
                *found = record - static_cast<int>(erased);
        }
    } else {
        for (int& record : m_indexOfKey)
            record = indexAfterErasing(record, records);
    }
    // This comes last, as the loop above reads the keys at their old indices. The indices have to
    // ascend without repeats.
    eraseElements(m_identities, records);
}

void RecordIndex::move(int from, int to)
{
    moveElement(m_identities, from, to);
    // Moving 1 to 4 shifts 2 to 4 down by one; records outside that range keep their index.
    for (int record = std::min(from, to); record <= std::max(from, to); ++record) {
        if (const QString& key = m_identities[record].key; !key.isEmpty())
            m_indexOfKey.insert(key, record);
    }
}

void RecordIndex::reserve(int count)
{
    if (count <= 0)
        return;
    m_identities.reserve(static_cast<size_t>(count));
    if (count > m_indexOfKey.capacity())
        m_indexOfKey.reserve(count);
}

void RecordIndex::clear()
{
    m_identities.clear();
    // Records that are cleared are mostly replaced by as many: the keys' table keeps its room, so that it is not grown
    // again step by step.
    const qsizetype room = m_indexOfKey.capacity();
    m_indexOfKey.clear();
    if (room > 0)
        m_indexOfKey.reserve(room);
}
