#pragma once

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

/// Records in the order in which they were added, each also found by its key in constant time.
/// Keys are compared without regard to case; of records with equal keys the first is found.
template <class Record>
class KeyedList {
public:
    Record& add(const QString& key, Record record = {})
    {
        m_keys.append(key);
        remember(size());
        return m_records.emplace_back(std::move(record));
    }

    /// Looks the key up once: lists that grow by thousands of records at a time spend most of it here.
    Record& findOrAdd(const QString& key)
    {
        const qsizetype known = m_indexes.size();
        int& index = m_indexes[key.toCaseFolded()];
        if (m_indexes.size() == known)
            return m_records[index];
        index = size();
        m_keys.append(key);
        return m_records.emplace_back();
    }

    /// Takes linear time. False when the key is absent.
    bool remove(const QString& key)
    {
        const int index = indexOf(key);
        if (index < 0)
            return false;
        m_records.erase(m_records.begin() + index);
        m_keys.removeAt(index);
        m_indexes.clear();
        for (int i = 0; i < size(); ++i)
            remember(i);
        return true;
    }

    /// Keeps the room of the keys' table for the records that mostly follow.
    void clear()
    {
        m_records.clear();
        m_keys.clear();
        const qsizetype room = m_indexes.capacity();
        m_indexes.clear();
        if (room > 0)
            m_indexes.reserve(room);
    }

    /// -1 when the key is absent.
    int indexOf(QStringView key) const
    {
        // Keys are mostly short codes of plain letters and digits, looked up for every row of a load: those are folded
        // on the stack instead of into a new text. Other keys fold as the stored ones did.
        constexpr qsizetype Short = 32;
        if (key.size() > Short || !std::ranges::all_of(key, [](QChar c) { return c.unicode() < 0x80; }))
            return m_indexes.value(key.toString().toCaseFolded(), -1);
        std::array<QChar, Short> folded;
        std::ranges::transform(key, folded.begin(),
                               [](QChar c) { return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c; });
        return m_indexes.value(QString::fromRawData(folded.data(), key.size()), -1);
    }
    int indexOf(const QString& key) const { return indexOf(QStringView(key)); }
    bool contains(const QString& key) const { return indexOf(key) >= 0; }

    /// nullptr when the key is absent. The pointer holds until the list next grows or shrinks.
    Record* find(QStringView key) { return const_cast<Record*>(std::as_const(*this).find(key)); }
    Record* find(const QString& key) { return find(QStringView(key)); }
    const Record* find(QStringView key) const
    {
        const int index = indexOf(key);
        return index < 0 ? nullptr : &m_records[index];
    }
    const Record* find(const QString& key) const { return find(QStringView(key)); }

    const QStringList& keys() const { return m_keys; }
    int size() const { return static_cast<int>(m_records.size()); }
    bool empty() const { return m_records.empty(); }

    Record& operator[](int index) { return m_records.at(index); }
    const Record& operator[](int index) const { return m_records.at(index); }

    auto begin() { return m_records.begin(); }
    auto end() { return m_records.end(); }
    auto begin() const { return m_records.begin(); }
    auto end() const { return m_records.end(); }

private:
    void remember(int index)
    {
        const QString key = m_keys.at(index).toCaseFolded();
        if (!m_indexes.contains(key))
            m_indexes.insert(key, index);
    }

    std::vector<Record> m_records;
    QStringList m_keys;
    QHash<QString, int> m_indexes;
};
