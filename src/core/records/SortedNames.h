/*
 * Sorts on insertion, so readers get the list without further work.
 */
#pragma once

#include <QStringList>

#include <algorithm>

/// Texts in sorted order, each once.
class SortedNames {
public:
    void add(const QString& name)
    {
        // The first name not less than the new one; if equal, it is a duplicate.
        const auto place = std::lower_bound(m_names.cbegin(), m_names.cend(), name);
        if (place == m_names.cend() || *place != name)
            m_names.insert(place, name);
    }

    void clear() { m_names.clear(); }

    const QStringList& names() const { return m_names; }

private:
    QStringList m_names;
};
