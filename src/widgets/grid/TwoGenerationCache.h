#pragma once

#include <QHash>

#include <utility>

/// Keeps the values used since it last filled up, and those of the time before, which are forgotten at the next
/// filling up unless used again. So what is in use survives the turnover of the rest, without counting uses.
template <typename Key, typename Value>
class TwoGenerationCache {
public:
    explicit TwoGenerationCache(qsizetype capacity)
        : m_capacity(capacity)
    {
    }

    /// Null when the key is in neither generation. The pointer lasts until the next insert().
    Value* find(const Key& key)
    {
        if (const auto found = m_current.find(key); found != m_current.end())
            return &*found;
        const auto older = m_older.find(key);
        if (older == m_older.end())
            return nullptr;
        Value value = std::move(*older);
        m_older.erase(older);
        return &insert(key, std::move(value));
    }

    Value& insert(const Key& key, Value value)
    {
        ++m_changes;
        if (m_current.size() >= m_capacity)
            m_older = std::exchange(m_current, {});
        // QHash::insert() would copy the value, a line's coverage and all.
        return *m_current.emplace(key, std::move(value));
    }

    void clear()
    {
        ++m_changes;
        m_current.clear();
        m_older.clear();
    }

    /// Grows at each insert(), a find() that brings a value back from the time before included, and clear(): the
    /// pointers that find() gave stay good while it stays the same.
    quint64 changes() const { return m_changes; }

private:
    qsizetype m_capacity;
    quint64 m_changes = 0;
    QHash<Key, Value> m_current;
    QHash<Key, Value> m_older;
};
