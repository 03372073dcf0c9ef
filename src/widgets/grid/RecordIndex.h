#pragma once

#include <QHash>
#include <QString>

#include <span>
#include <vector>

/// Points at a record while others come and go. Once the record is gone it points at the one that took over its key.
struct RecordRef {
    quint64 id = 0;
    QString key;
    int lastIndex = -1;

    bool isNull() const { return id == 0; }
};

/// Finds a grid's records again, by key or by reference, however their indices shift.
class RecordIndex {
public:
    int count() const { return static_cast<int>(m_identities.size()); }

    /// -1 when no record has the key.
    int indexOf(const QString& key) const { return m_indexOfKey.value(key, -1); }

    /// A null reference when there is no such record.
    RecordRef refer(int record) const;

    /// -1 when the record is gone.
    int find(const RecordRef& ref) const;

    /// What tells this record from every other that the grid ever held, or 0 when there is no such record.
    quint64 idOf(int record) const { return record >= 0 && record < count() ? m_identities[record].id : 0; }

    void insert(int at, int count);
    /// Room for so many records in all.
    void reserve(int count);
    void setKey(int record, const QString& key);
    void remove(std::span<const int> records);
    void move(int from, int to);
    void clear();

private:
    struct Identity {
        quint64 id = 0;
        QString key;
    };

    std::vector<Identity> m_identities;
    QHash<QString, int> m_indexOfKey;
    quint64 m_lastId = 0;
};
