#pragma once

#include "standin/frame/Script.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace standin {

/// What a test has arranged, by request id or path. Entries for one use come first, in the order they were added.
template <typename Entry>
class ScriptBook {
public:
    void add(const QString& key, const Entry& entry, Repeat repeat)
    {
        if (repeat == Repeat::Once)
            m_once[key].append(entry);
        else
            m_always[key] = entry;
    }

    std::optional<Entry> take(const QString& key)
    {
        if (const auto queue = m_once.find(key); queue != m_once.end() && !queue->isEmpty())
            return queue->takeFirst();
        return m_always.value(key);
    }

    void clear() { *this = {}; }

private:
    QHash<QString, QList<Entry>> m_once;
    QHash<QString, std::optional<Entry>> m_always;
};

} // namespace standin
